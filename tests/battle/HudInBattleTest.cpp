// The battle HUD in the game's own tutorial battle, with the real player, states and buttons: the player's
// bans and control states switch its skill buttons off and on again as they begin and end, and the state
// icons stand in the row of their polarity in the order they were gained.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "actor/events/ExecuteInfo.h"
#include "actor/kinds/Controller_LocalPlayer.h"
#include "battle/hud/Slot_Battle.h"
#include "battle/hud/Slot_Battle_Handler.h"
#include "battle/hud/StateItem.h"
#include "battle/hud/UH_Battle.h"
#include "battle/seams/BattleToScreens.h"
#include "combat/states/StateManager_OnlyTime.h"
#include "data/rules/ValueChanger.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/canvas/Image.h"
#include "foundation/game/GameManager.h"
#include "foundation/render/CameraHelper.h"
#include "foundation/services/BattleHelper.h"
#include "tests/battle/GameBattleFixture.h"
#include "tests/foundation/startup/StartupFixture.h"

namespace {

using Kind = Quor::Enum_State::OnlyTimeType;

// A fresh save: the game root starts the tutorial battle, whose loadout is a normal attack and four active
// skills.
class HudInBattleTest : public battletest::GameBattleTest {
  protected:
    void SetUp() override {
        keepTutorial_ = true;
        GameBattleTest::SetUp();
        Frames(1);
        ASSERT_EQ(Quor::BattleHelper::BattleScene(), Quor::BattleScene::新手引导);
        player_ = Quor::Controller_LocalPlayer::Existing();
        ASSERT_NE(player_, nullptr);
    }

    Quor::StateManager_OnlyTime& Timed() { return *Quor::StateManager_OnlyTime::Of(*player_); }
    // A state the player puts on itself (a taunt or charm then has the player as its source).
    void Gain(Kind kind) {
        Quor::ExecuteInfo::Info info(Quor::ExecuteInfo::Info::ExecuteType::FromCommonSkill);
        Timed().Add(player_, info, kind, Quor::Data::ValueChanger::ChangeType::Plus, 30);
    }
    // Whether the normal attack's button and every active skill's button may be used ("mixed" when the
    // skills differ).
    std::string Buttons() {
        std::string normal, skills;
        for (Quor::Slot_Battle* slot : Quor::UH_Battle::Instance().m_array_slot_battle) {
            const std::string usable = slot->Interact() ? "on" : "off";
            if (dynamic_cast<Quor::Slot_Battle_Handler_NormalAtk*>(slot->SlotHandler()) != nullptr) {
                normal = usable;
            } else if (dynamic_cast<Quor::Slot_Battle_Handler_Common*>(slot->SlotHandler()) != nullptr) {
                skills = skills.empty() || skills == usable ? usable : "mixed";
            }
        }
        return normal + "/" + skills;
    }
    // The pictures of a row's icons, in sibling order.
    static std::vector<std::string> Row(engine::Transform* row) {
        std::vector<std::string> names;
        for (int i = 0; i < row->childCount(); ++i) {
            engine::Transform* child = row->GetChild(i);
            auto* icon = child->gameObject()->GetComponent<Quor::StateItem_Player>();
            if (icon == nullptr || !child->gameObject()->activeSelf()) continue;
            std::string name = icon->m_image_icon->sprite() ? icon->m_image_icon->sprite()->name() : "?";
            if (name.ends_with("(Clone)")) name.resize(name.size() - 7);
            names.push_back(name);
        }
        return names;
    }

    Quor::Controller_LocalPlayer* player_ = nullptr;
};

TEST_F(HudInBattleTest, BansAndControlsSwitchTheButtonsOffWhileTheyLast) {
    struct Case {
        const char* name;
        std::initializer_list<Kind> gained;
        std::initializer_list<Kind> ended;  // of those gained, before the buttons are looked at
        const char* buttons;                // normal attack / active skills
    };
    ASSERT_EQ(Buttons(), "on/on");
    for (const Case& c :
         {Case{"stun", {Kind::眩晕}, {}, "off/off"}, Case{"disarm", {Kind::缴械}, {}, "off/on"},
          Case{"silence", {Kind::沉默}, {}, "on/off"}, Case{"taunt", {Kind::嘲讽}, {}, "off/off"},
          Case{"disarm and silence", {Kind::缴械, Kind::沉默}, {}, "off/off"},
          Case{"silence ends under disarm", {Kind::缴械, Kind::沉默}, {Kind::沉默}, "off/on"}}) {
        for (Kind kind : c.gained) Gain(kind);
        for (Kind kind : c.ended) Timed().RemoveAll(kind);
        EXPECT_EQ(Buttons(), c.buttons) << c.name;
        for (Kind kind : c.gained) Timed().RemoveAll(kind);
        EXPECT_EQ(Buttons(), "on/on") << c.name << ", all ended";
    }
}

TEST_F(HudInBattleTest, StateIconsStandInTheRowOfTheirPolarityInTheOrderTheyWereGained) {
    Quor::UH_Battle& hud = Quor::UH_Battle::Instance();
    engine::Transform* positive = hud.m_trans_panel_stateItem_positive_localPlayer;
    engine::Transform* negative = hud.m_trans_panel_stateItem_negative_localPlayer;
    using Names = std::vector<std::string>;
    struct Case {
        const char* step;
        Names positive, negative;
    };
    const auto check = [&](const Case& c) {
        EXPECT_EQ(Row(positive), c.positive) << c.step;
        EXPECT_EQ(Row(negative), c.negative) << c.step;
    };
    Gain(Kind::缴械);
    Gain(Kind::沉默);
    Gain(Kind::眩晕);
    check({"gained", {}, {"缴械", "沉默", "眩晕"}});
    Gain(Kind::缴械);  // a longer gain of a shown state keeps its place
    check({"gained again", {}, {"缴械", "沉默", "眩晕"}});
    Timed().RemoveAll(Kind::缴械);
    check({"the first one ended", {}, {"沉默", "眩晕"}});
    Gain(Kind::禁锢);
    Gain(Kind::缴械);
    check({"newest last", {}, {"沉默", "眩晕", "禁锢", "缴械"}});
}

}  // namespace
