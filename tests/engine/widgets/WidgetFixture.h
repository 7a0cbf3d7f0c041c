// Helpers for widget tests: the UI test engine (one overlay canvas in pixels) plus taps and drags.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/Sprite.h"
#include "tests/support/engine/UiTestFixture.h"

namespace widgettest {

using namespace engine;
using namespace engine::ui;
using UiImage = engine::ui::Image;  // engine::PixelBuffer is the pixel picture

class WidgetTest : public quor::test::UiTest {
  protected:
    // Press and lift at one point: a tap.
    void Tap(Vector2 p) {
        Down(p);
        Up(p);
    }
    // Press at `from`, move to `to` in `steps` frames, then lift there.
    void Drag(Vector2 from, Vector2 to, int steps = 4) {
        Down(from);
        for (int i = 1; i <= steps; ++i)
            Move(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Up(to);
    }
    static std::shared_ptr<Sprite> MakeSprite(const char* name) {
        return std::make_shared<Sprite>(nullptr, Rect{0, 0, 4, 4}, Vector2{0.5f, 0.5f}, Vector4{}, name);
    }
};

// Records every value a typed event delivers.
template <class T>
struct Recorder {
    std::vector<T> values;
    auto operator()() {
        return [this](T v) { values.push_back(v); };
    }
};

}  // namespace widgettest
