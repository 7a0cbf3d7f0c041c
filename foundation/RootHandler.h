// The canvas roots: the three screen canvases, the world canvas and its panels, found once in "Game".
//
// One instance, owned by `GameManager` and made on first access. Placeholder: finding the canvases and
// world panels by name and handing them to the screens and the battlefield is filled in with the
// start-up scene work; until then Initial finds nothing.
#pragma once

namespace Quor {

class RootHandler {
public:
    RootHandler() = default;
    virtual ~RootHandler() = default;
    RootHandler(const RootHandler&) = delete;
    RootHandler& operator=(const RootHandler&) = delete;

    // First step of the game root's wake: finds the canvases and world panels.
    virtual void Initial() {}
};

}  // namespace Quor
