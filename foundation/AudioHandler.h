// The background-music service: one looping music source under the game root, with fades and resume points.
//
// One instance, owned by `GameManager` and made on first access. Placeholder: making the music source
// under the game root's object, the track switches with their fades and the music settings are filled in
// with the start-up scene work; until then it plays nothing.
#pragma once

namespace Quor {

class AudioHandler {
public:
    AudioHandler() = default;
    virtual ~AudioHandler() = default;
    AudioHandler(const AudioHandler&) = delete;
    AudioHandler& operator=(const AudioHandler&) = delete;

    // Set-up when the scene "Game" wakes (after the save stores are loaded).
    virtual void Initial() {}
};

}  // namespace Quor
