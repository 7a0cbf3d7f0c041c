// The state icons' texts and outline colours: "∞" for no limit, whole seconds, an empty count for none; the
// three polarity colours; a polarity outside the three is refused.
#include <gtest/gtest.h>

#include <string>

#include "battle/hud/Slot_Battle.h"
#include "battle/hud/StateItem.h"
#include "data/records/NotImplementedError.h"
#include "engine/core/GameObject.h"
#include "engine/text/Text.h"
#include "foundation/assets/BundleHelper.h"
#include "tests/actor/ActorFixture.h"

namespace {

using Quor::StateHandler_Base;
using Quor::StateItem_Icon;

// Puts one icon, made from the "StateItem_Player" template, under the test world and checks what
// it shows with no battle running. SetUp registers the HUD template types before it instantiates
// the template, then keeps the icon component for the text checks. The colour checks mostly go
// through a static lookup and need the icon only for its root.
class StateIconTest : public actortest::ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        UseDefaultPackage();
        Quor::Slot_Battle::RegisterHudTemplateTypes();
        engine::GameObject* object = Quor::BundleHelper::Instantiate_Sync("StateItem_Player");
        // A fatal failure in SetUp keeps the test body from running, so the tests use icon_
        // without a null check.
        ASSERT_NE(object, nullptr);
        object->transform()->SetParent(world_->transform(), false);
        icon_ = object->GetComponent<Quor::StateItem_Player>();
        ASSERT_NE(icon_, nullptr);
    }
    Quor::StateItem_Player* icon_ = nullptr;
};

TEST_F(StateIconTest, TimeAndCountTexts) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Seconds round to the nearest whole number: 9.6 gives "10", where cutting off would give "9".
    // Zero and negative times both mean no limit.
    for (const Case& c : {Case{0, "∞"}, Case{-1, "∞"}, Case{2.4f, "2"}, Case{9.6f, "10"}}) {
        icon_->set_DuringTimer(c.seconds);
        EXPECT_EQ(icon_->m_text_time->text(), c.text) << c.seconds;
    }
    icon_->set_Count(0);
    EXPECT_EQ(icon_->m_text_count->text(), "");
    icon_->set_Count(3);
    EXPECT_EQ(icon_->m_text_count->text(), "3");
}

TEST_F(StateIconTest, OutlineColourByPolarity) {
    using P = StateHandler_Base::StateProperty;
    struct Case {
        P property;
        int r, g, b;
    };
    for (const Case& c :
         {Case{P::增益, 22, 254, 197}, Case{P::负面, 255, 19, 75}, Case{P::特殊, 255, 198, 0}}) {
        // Channels run from 0 to 1, so they are scaled by 255 to compare with the table.
        const engine::Color color = StateItem_Icon::PropertyColor(c.property);
        EXPECT_NEAR(color.r * 255, c.r, 1e-3) << c.r;
        EXPECT_NEAR(color.g * 255, c.g, 1e-3) << c.g;
        EXPECT_NEAR(color.b * 255, c.b, 1e-3) << c.b;
        EXPECT_EQ(color.a, 1);
    }
    EXPECT_THROW(StateItem_Icon::PropertyColor(static_cast<P>(3)), Quor::Data::NotImplementedError);
    EXPECT_THROW(icon_->Get_Root(static_cast<P>(3)), Quor::Data::NotImplementedError);
}

}  // namespace
