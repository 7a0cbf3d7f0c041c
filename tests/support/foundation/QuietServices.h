// Game-root services whose set-up does nothing, for tests that need the root's ticks and saving but not
// its scene content (canvases, music, clock).
#pragma once

#include <functional>
#include <memory>

#include "foundation/game/AudioHandler.h"

namespace quor::test {

template <class Service>
class Quiet : public Service {
  public:
    void Initial() override {}
};

// The music service without its first track: for tests that have no audio record clips to play.
using QuietAudioHandler = Quiet<Quor::AudioHandler>;

// Sets a maker (of OwnServiceMakers or FakeFoundationToBattle) to make Quiet<Service>; clearing the maker
// puts the real one back.
template <class Service>
void MakeQuiet(std::function<std::unique_ptr<Service>()>& maker) {
    maker = [] { return std::unique_ptr<Service>(std::make_unique<Quiet<Service>>()); };
}

}  // namespace quor::test
