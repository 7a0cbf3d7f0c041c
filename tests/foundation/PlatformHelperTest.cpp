// Tests of PlatformHelper's first-touch position over an input state.
#include <gtest/gtest.h>

#include <stdexcept>

#include "foundation/tools/PlatformHelper.h"

namespace {

using Quor::Tools::PlatformHelper;

// Presses two pointers, starts a frame and checks that the position returned is that of touch 0,
// the pointer pressed first. An input state without touches must raise std::out_of_range.
TEST(PlatformHelperTest, TouchPositionIsTheFirstTouch) {
    engine::InputState input;
    input.PointerDown(3, {120.0f, 450.0f});
    input.PointerDown(5, {800.0f, 90.0f});
    input.BeginFrame();
    // An ASSERT, because the lines below read touch 0 and need it to exist.
    ASSERT_GE(input.touchCount(), 1);
    const engine::Vector2 position = PlatformHelper::TouchPosition(input);
    EXPECT_EQ(position.x, input.GetTouch(0).position.x);
    EXPECT_EQ(position.y, input.GetTouch(0).position.y);
    EXPECT_EQ(position.x, 120.0f);
    EXPECT_EQ(position.y, 450.0f);
}

TEST(PlatformHelperTest, NoTouchIsACallerError) {
    const engine::InputState input;
    EXPECT_THROW(PlatformHelper::TouchPosition(input), std::out_of_range);
}

}  // namespace
