// The icons on a unit's body in a free-test battle on the game's own wiring and package: which control is
// the main one (its countdown and the body's ring) and the order of the row beside it as controls come and
// go; the protective icons spaced around the body and turning with the shared angle; every icon back in its
// pool exactly once over many lives of pooled monsters; the control panel clear of the health bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "actor/body/ActorBody.h"
#include "actor/components/ActorHandler_State.h"
#include "actor/events/ActorHandler_Event.h"
#include "actor/kinds/Controller_LocalPlayer.h"
#include "actor/kinds/Controller_Monster.h"
#include "actor/records/ActorSetup.h"
#include "battle/hud/StateItem.h"
#include "battle/spawn/SpawnHandler.h"
#include "combat/states/StateManager_OnlyCount.h"
#include "combat/states/StateManager_OnlyTime.h"
#include "data/rules/ValueChanger.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/text/Text.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Image.h"
#include "foundation/game/GameManager.h"
#include "foundation/render/CameraHelper.h"
#include "foundation/services/BattleHelper.h"
#include "foundation/tools/BundlePool.h"
#include "foundation/tools/EnumNames.h"
#include "tests/battle/GameBattleFixture.h"
#include "tests/foundation/startup/StartupFixture.h"
#include "tests/support/Scratch.h"

namespace {

using Quor::Controller_Base;
using Timed = Quor::Enum_State::OnlyTimeType;
using Stack = Quor::Enum_State::OnlyCountType;
using Keyword = Quor::Enum_State::KeywordType;
using Names = std::vector<std::string>;
using ChangeType = Quor::Data::ValueChanger::ChangeType;

// The name of the picture's sprite without the 7-character "(Clone)" ending that an instantiated
// copy carries, so the tests can compare with the plain authored name. A picture without a sprite
// gives an empty name, which shows up as a mismatch instead of a crash.
std::string SpriteName(const engine::ui::Image& image) {
    std::string name = image.sprite() ? image.sprite()->name() : "";
    if (name.ends_with("(Clone)")) name.resize(name.size() - 7);
    return name;
}

// A fresh save: the tutorial the game root starts is stopped, and each test plays a free-test battle.
class BodyIconTest : public battletest::GameBattleTest {
  protected:
    // The base SetUp has to run first: it loads the "Game" scene and stops the tutorial, so that
    // the free-test battle can start. The frame after Start comes before the player is fetched and
    // checked.
    void SetUp() override {
        GameBattleTest::SetUp();
        Quor::BattleHelper::Start(Quor::BattleScene::训练测试, 1);
        Frames(1);
        player_ = Quor::Controller_LocalPlayer::Instance();
        ASSERT_NE(player_, nullptr);
        ASSERT_TRUE(player_->Alive());
    }

    // A control the unit puts on itself (a taunt or charm then has the unit as its source).
    static void Gain(Controller_Base& unit, Timed kind, float seconds) {
        // The unit is passed to Add as the source as well as being the owner of the state. Set is
        // used with the full duration, so each gain names its seconds outright.
        Quor::ExecuteInfo::Info info(Quor::ExecuteInfo::Info::ExecuteType::FromCommonSkill);
        Quor::StateManager_OnlyTime::Of(unit)->Add(&unit, info, kind, ChangeType::Set, seconds);
    }
    // Takes the kind away at once, however much of its time is left. The cleanup loops also call
    // it for kinds that have already ended.
    static void End(Controller_Base& unit, Timed kind) {
        Quor::StateManager_OnlyTime::Of(unit)->RemoveAll(kind);
    }
    static void Gain(Controller_Base& unit, Stack kind) {
        Quor::ExecuteInfo::Info info(Quor::ExecuteInfo::Info::ExecuteType::FromCommonSkill);
        // Plus 3 raises the count of the kind, so a second gain of the same kind adds to what is
        // there. The matching End drops the whole count, not one gain's worth.
        Quor::StateManager_OnlyCount::Of(unit)->Add(&unit, info, kind, ChangeType::Plus, 3);
    }
    static void End(Controller_Base& unit, Stack kind) {
        Quor::StateManager_OnlyCount::Of(unit)->RemoveAll(kind);
    }

    // The active icons of type T under a panel, in sibling order.
    template <class T>
    static std::vector<T*> Icons(engine::Transform* panel) {
        // Walks the direct children only. A null panel gives an empty list, and sibling order is
        // kept because the tests read it as the order of the row.
        std::vector<T*> icons;
        for (int i = 0; panel != nullptr && i < panel->childCount(); ++i) {
            engine::GameObject* child = panel->GetChild(i)->gameObject();
            // A child that is switched off is not on show, so it must not count as an icon of the
            // unit.
            if (!child->activeSelf()) continue;
            if (auto* icon = child->GetComponent<T>()) icons.push_back(icon);
        }
        return icons;
    }
    static Names ControlNames(engine::Transform* panel) {
        Names names;
        for (auto* icon : Icons<Quor::StateItem_Control>(panel))
            names.push_back(SpriteName(*icon->m_image_icon));
        return names;
    }
    // The main place may hold one icon at most. The expectation does not end the test, so a second
    // icon is reported and the first is still compared; an empty place gives "".
    static std::string Main(Controller_Base& unit) {
        const Names main = ControlNames(unit.m_actorBody->m_trans_panel_control_main);
        EXPECT_LE(main.size(), 1u);
        return main.empty() ? "" : main.front();
    }
    static Names Others(Controller_Base& unit) {
        return ControlNames(unit.m_actorBody->m_trans_panel_control_others);
    }
    // Only a fully opaque group counts as shown; a half-faded panel reads as hidden.
    static bool PanelShown(Controller_Base& unit) {
        return unit.m_actorBody->m_group_panel_control->alpha() == 1;
    }

    // The number of objects waiting in the pool of this location. A pool that has not been made
    // yet counts as zero idle objects.
    static int Idle(const std::string& location) {
        const Quor::Tools::PoolChild* pool = Quor::Tools::BundlePool::Find(location);
        return pool != nullptr ? pool->IdleCount() : 0;
    }

    Controller_Base* player_ = nullptr;
};

// Each case gains its controls, lets half a second pass, ends some, lets another half second pass
// and then reads the main place, the row and the countdown. The same player serves every case, so
// each one has to clean up fully.
TEST_F(BodyIconTest, TheFirstControlIsMainWithItsCountdownAndTheOthersFollowInOrder) {
    struct Case {
        const char* name;
        std::initializer_list<Timed> gained;  // each for 3 s, in this order
        std::initializer_list<Timed> ended;   // half a second later
        const char* main;                     // "" for none
        Names others;
    };
    // The expected order is not simply the order of gaining: 禁锢, 沉默, 缴械 come out exactly reversed.
    // Taunt and charm have no fixed rank between them either, since in these cases the later of
    // the two goes ahead. Taunt then charm under a stun gives the row 魅惑, 嘲讽, while charm then
    // taunt makes the taunt the main one.
    const Case cases[] = {
        {"a stun alone", {Timed::眩晕}, {}, "眩晕", {}},
        {"sorted by keyword", {Timed::禁锢, Timed::沉默, Timed::缴械}, {}, "缴械", {"沉默", "禁锢"}},
        {"a later stun takes the main place", {Timed::禁锢, Timed::眩晕}, {}, "眩晕", {"禁锢"}},
        {"a charm goes before the taunt",
         {Timed::眩晕, Timed::嘲讽, Timed::魅惑},
         {},
         "眩晕",
         {"魅惑", "嘲讽"}},
        {"a charm into the middle of the row",
         {Timed::眩晕, Timed::嘲讽, Timed::缴械, Timed::沉默, Timed::魅惑},
         {},
         "眩晕",
         {"魅惑", "嘲讽", "缴械", "沉默"}},
        {"a taunt while charmed sorts first", {Timed::魅惑, Timed::嘲讽}, {}, "嘲讽", {"魅惑"}},
        {"the main one ends: the next counts down",
         {Timed::眩晕, Timed::缴械, Timed::禁锢},
         {Timed::眩晕},
         "缴械",
         {"禁锢"}},
        {"one of the row ends",
         {Timed::眩晕, Timed::缴械, Timed::沉默, Timed::禁锢},
         {Timed::沉默},
         "眩晕",
         {"缴械", "禁锢"}},
        {"all end", {Timed::眩晕, Timed::沉默}, {Timed::眩晕, Timed::沉默}, "", {}},
    };
    Quor::ActorBody& body = *player_->m_actorBody;
    for (const Case& c : cases) {
        // No frame runs between the gains, so all controls of a case have the same time left and
        // the countdown does not depend on which one is main.
        for (Timed kind : c.gained) Gain(*player_, kind, 3);
        Frames(30);
        for (Timed kind : c.ended) End(*player_, kind);
        // Together with the 30 frames before, this makes 60 frames of 1/60 s, one second in all.
        // The countdown checks below rely on that sum, so changing either wait changes the
        // expected 2.0 and 2/3.
        Frames(30);
        EXPECT_EQ(Main(*player_), c.main) << c.name;
        EXPECT_EQ(Others(*player_), c.others) << c.name;
        // The panel has to follow the main place: shown when a main control is expected, hidden
        // when the expected name is empty.
        EXPECT_EQ(PanelShown(*player_), *c.main != '\0') << c.name;
        if (*c.main != '\0') {
            // A second of the three has gone.
            auto* main = Icons<Quor::StateItem_Control>(body.m_trans_panel_control_main).front();
            // 3 s gained less 1 s gone leaves 2 s, written with one decimal.
            EXPECT_EQ(main->m_text_time->text(), "2.0") << c.name;
            EXPECT_TRUE(main->m_text_time->gameObject()->activeSelf()) << c.name;
            // The ring shows the share of time left, 2 / 3. The tolerance of 0.01 is 0.03 s of the
            // three seconds, less than two frames.
            EXPECT_NEAR(body.m_image_mainControlCD->fillAmount(), 2.0f / 3, 0.01f) << c.name;
        }
        // Only the main icon counts down in writing; an icon that moves from the main place into
        // the row must have its time switched off.
        for (auto* other : Icons<Quor::StateItem_Control>(body.m_trans_panel_control_others))
            EXPECT_FALSE(other->m_text_time->gameObject()->activeSelf()) << c.name << ": a row icon's time";

        // Ends every gained kind, including those ended above. The checks that follow run without
        // a frame in between, so the icons and the panel must be gone as soon as the states are.
        for (Timed kind : c.gained) End(*player_, kind);
        EXPECT_EQ(Main(*player_), "") << c.name << ", all ended";
        EXPECT_TRUE(Others(*player_).empty()) << c.name << ", all ended";
        EXPECT_FALSE(PanelShown(*player_)) << c.name << ", all ended";
        // The handler's own list is checked besides the transforms: an entry left there would
        // carry over into the next case even with nothing on show.
        EXPECT_TRUE(player_->m_actorHandler_state->ControlItems().empty()) << c.name;
    }
}

// The steps build on each other: every case starts with the icons the one before left, and its
// list names all icons expected by then, not only the new ones.
TEST_F(BodyIconTest, ProtectiveIconsStandEvenlyAroundTheBodyAndTurnTogether) {
    constexpr float kPi = 3.14159265f;
    engine::Transform* panel = player_->m_actorBody->m_trans_panel_bodyRotate;
    // The turn of each icon (degrees counter-clockwise from straight up) and its distance from the centre.
    const auto turns = [&](const char* step, const Names& expected) {
        const auto icons = Icons<Quor::StateItem_BodyRotate>(panel);
        Names names;
        std::vector<float> degrees;
        for (auto* icon : icons) {
            names.push_back(SpriteName(*icon->m_image_icon));
            // The position is relative to the panel's centre. With x negated and given first,
            // atan2 measures from straight up and counter-clockwise: (0, 1) gives 0, (-1, 0) gives
            // 90, and (1, 0) gives -90, which the added 360 turns into 270.
            const engine::Vector2 at = icon->m_recT->anchoredPosition();
            EXPECT_NEAR(std::hypot(at.x, at.y), Quor::ActorHandler_State::kBodyRotateRadius, 1e-4f) << step;
            degrees.push_back(std::fmod(std::atan2(-at.x, at.y) * 180 / kPi + 360, 360.0f));
        }
        // Names are compared in sibling order, so this also fixes which icon each angle in the
        // returned list belongs to.
        EXPECT_EQ(names, expected) << step;
        return degrees;
    };
    // The counter-clockwise way from a to b, between 0 and 360. The added 720 keeps the value
    // positive across the wrap: from 350 to 20 is 20 - 350 + 720 = 390, so 30.
    const auto apart = [](float a, float b) { return std::fmod(b - a + 720, 360.0f); };

    struct Case {
        const char* step;
        std::initializer_list<Stack> gained;
        std::initializer_list<Stack> ended;
        Names icons;
        float spacing;  // degrees from one icon to the next
    };
    // The spacing is 360 divided by the number of icons. A lone icon has no neighbour, so its 0 is
    // never compared.
    const Case cases[] = {
        {"a barrier circles alone", {Stack::屏障}, {}, {"屏障"}, 0},
        {"two stand opposite", {Stack::净化}, {}, {"屏障", "净化"}, 180},
        {"three stand a third apart", {Stack::抵御}, {}, {"屏障", "净化", "抵御"}, 120},
        {"the middle one ends", {}, {Stack::净化}, {"屏障", "抵御"}, 180},
        {"a second barrier gain adds no icon", {Stack::屏障}, {}, {"屏障", "抵御"}, 180},
    };
    for (const Case& c : cases) {
        for (Stack kind : c.gained) Gain(*player_, kind);
        for (Stack kind : c.ended) End(*player_, kind);
        // One frame after the changes, the icons must already stand at their new spacing.
        Frames(1);
        const std::vector<float> before = turns(c.step, c.icons);
        // Compares neighbours only. The gap from the last icon back to the first follows from the
        // others: with three icons, two gaps of 120 leave 120.
        for (std::size_t i = 1; i < before.size(); ++i)
            EXPECT_NEAR(apart(before[i - 1], before[i]), c.spacing, 0.01f) << c.step;
        // The first icon follows the shared angle (at most the degree of one frame behind it).
        const float behind =
            std::fmod(Quor::ActorHandler_State::BodyRotateAngle() - before.front() + 540, 360.0f) - 180;
        // The shift by 540 and back by 180 brings the difference into -180 to 180, so a shared
        // angle of 0.2 with an icon at 359.7 gives 0.5, not -359.5. The accepted range is -0.01 to
        // 1.01: the icon may lag by one frame's turn but not run ahead.
        EXPECT_NEAR(behind, 0.5f, 0.51f) << c.step;
        // Half a second later all have turned by 30 degrees.
        Frames(30);
        // Reads the same icons again with nothing gained or ended between, so index i means the
        // same icon in both lists.
        const std::vector<float> after = turns(c.step, c.icons);
        // 30 frames at one degree a frame. Comparing each icon with its own earlier angle shows
        // that all turn at the same speed and none jumps.
        for (std::size_t i = 0; i < after.size(); ++i)
            EXPECT_NEAR(apart(before[i], after[i]), 30, 0.01f) << c.step << ", icon " << i;
    }
    // These two are what the last step left. The barrier was gained twice, and one End still has
    // to take its single icon away.
    End(*player_, Stack::屏障);
    End(*player_, Stack::抵御);
    EXPECT_TRUE(Icons<Quor::StateItem_BodyRotate>(panel).empty());
    EXPECT_TRUE(player_->m_actorHandler_state->BodyRotateItems().empty());
}

// The test collects the identity of every icon object it sees and, after each recycling, expects
// exactly that many idle in the pools. An icon that was lost would make the pool too small, one
// returned twice too large.
TEST_F(BodyIconTest, EveryIconGoesBackToItsPoolOnceOverManyLivesOfAPooledMonster) {
    const auto* monsters = Quor::ActorSetup::m_list_allMonster();
    ASSERT_TRUE(monsters != nullptr && !monsters->empty());
    // Set up before the first life so that a complaint of the pool in any life is caught by the
    // check at the end.
    engine::LogCapture log;
    // Instance ids, not pointers or counts: an icon reused in a later life adds nothing, so the
    // size of a set is the number of different objects.
    std::set<int> controls, protectives;  // every icon object seen on a body
    const auto seen = [&](Controller_Base& unit) {
        Quor::ActorBody& body = *unit.m_actorBody;
        for (auto* panel : {body.m_trans_panel_control_main, body.m_trans_panel_control_others})
            for (auto* icon : Icons<Quor::StateItem_Control>(panel))
                controls.insert(icon->gameObject()->GetInstanceID());
        for (auto* icon : Icons<Quor::StateItem_BodyRotate>(body.m_trans_panel_bodyRotate))
            protectives.insert(icon->gameObject()->GetInstanceID());
    };
    // Each life: controls and keywords gained, some ended, one protective icon held without its state, then
    // the monster is recycled holding the rest; the next life starts with none.
    const std::initializer_list<Timed> mixes[] = {{Timed::眩晕, Timed::嘲讽, Timed::魅惑},
                                                  {Timed::禁锢},
                                                  {Timed::缴械, Timed::沉默, Timed::眩晕, Timed::禁锢},
                                                  {}};
    // Eight lives go through the four mixes twice, so the second round has to get by with the
    // icons the first one made.
    for (int life = 0; life < 8; ++life) {
        Quor::Controller_Monster* monster =
            Quor::GameManager::SpawnHandler().AddMonster_Custom(monsters->front(), nullptr, 3, 3);
        ASSERT_NE(monster, nullptr);
        Quor::ActorHandler_State& state = *monster->m_actorHandler_state;
        // These checks come before anything is gained, so whatever they find was left on the
        // pooled monster by an earlier life.
        EXPECT_TRUE(state.ControlItems().empty()) << "life " << life;
        EXPECT_TRUE(state.BodyRotateItems().empty()) << "life " << life;
        EXPECT_EQ(Main(*monster), "") << "life " << life;
        EXPECT_TRUE(Others(*monster).empty()) << "life " << life;
        EXPECT_TRUE(
            Icons<Quor::StateItem_BodyRotate>(monster->m_actorBody->m_trans_panel_bodyRotate).empty());
        EXPECT_FALSE(PanelShown(*monster)) << "life " << life;

        // The fourth mix is empty: such a life takes no control icon, and the pool must keep the
        // count it had.
        const auto& mix = mixes[life % 4];
        for (Timed kind : mix) Gain(*monster, kind, 5);
        Gain(*monster, Stack::屏障);
        Gain(*monster, Stack::抵御);
        // Adds the icon directly, with no count state behind it. No ending state can take it away
        // again, so the recycling itself has to give it back.
        state.AddStateItem_BodyRotate(Keyword::净化);
        Frames(2);
        // Has to come before the endings below: an icon given back by End is no longer on the body
        // and would be missing from the sets.
        seen(*monster);
        // Ends the first of several controls, so that the icons left are rearranged. A single
        // control is kept and is still held when the monster is recycled.
        if (mix.size() > 1) End(*monster, *mix.begin());
        End(*monster, Stack::抵御);
        Frames(2);
        // A second look, in case the rearranging took an icon from the pool that was not on the
        // body before.
        seen(*monster);
        monster->m_actorHandler_event->ToRecycle();
        Frames(1);
        // By the mixes, the first life holds three controls at once, so 3 idle are expected; the
        // second uses one of them and the number stays 3; the third needs four and raises it to 4,
        // where it remains.
        EXPECT_EQ(Idle("StateItem_Control"), static_cast<int>(controls.size())) << "life " << life;
        EXPECT_EQ(Idle("StateItem_BodyRotate"), static_cast<int>(protectives.size())) << "life " << life;
    }
    EXPECT_FALSE(log.Contains("already in the pool"));
    // Held at most four controls and three protective icons at once: no more were made.
    EXPECT_EQ(controls.size(), 4u);
    EXPECT_EQ(protectives.size(), 3u);
}

// The boxes are compared in world space, because the health bar and the icons sit under different
// panels and their local positions have no common origin.
TEST_F(BodyIconTest, TheControlPanelStandsClearOfTheHealthBarAndNumber) {
    // Three controls fill both places: one main icon and two in the row.
    for (Timed kind : {Timed::眩晕, Timed::缴械, Timed::沉默}) Gain(*player_, kind, 3);
    Frames(2);
    Quor::ActorBody& body = *player_->m_actorBody;
    struct Box {
        float left, bottom, right, top;
    };
    const auto box = [](engine::Transform* at) {
        const auto corners = at->GetWorldCorners();
        // Starts from the first corner instead of zeros; otherwise a box away from the origin
        // would be stretched to reach it.
        Box b{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
        for (const auto& c : corners) {
            b.left = std::min(b.left, c.x), b.right = std::max(b.right, c.x);
            b.bottom = std::min(b.bottom, c.y), b.top = std::max(b.top, c.y);
        }
        return b;
    };
    const auto overlap = [](const Box& a, const Box& b) {
        // The comparisons are strict, so boxes that only share an edge do not overlap: 0 to 2 and
        // 2 to 3 are clear of each other.
        return a.left < b.right && b.left < a.right && a.bottom < b.top && b.bottom < a.top;
    };
    const Box health = box(body.m_image_health->transform());
    const Box number = box(body.m_text_health->transform());
    std::vector<std::pair<std::string, Box>> parts = {{"ring", box(body.m_image_mainControlCD->transform())}};
    for (auto* panel : {body.m_trans_panel_control_main, body.m_trans_panel_control_others}) {
        for (auto* icon : Icons<Quor::StateItem_Control>(panel)) {
            parts.emplace_back(SpriteName(*icon->m_image_icon), box(icon->m_image_icon->transform()));
            // The time of a row icon is switched off but its box is taken all the same, so its
            // place must be clear too.
            parts.emplace_back(SpriteName(*icon->m_image_icon) + " time",
                               box(icon->m_text_time->transform()));
        }
    }
    // The ring plus a picture and a time for each of three icons: 1 + 3 × 2 = 7. Without this, a
    // missing icon would let the loop below pass with less to check.
    ASSERT_EQ(parts.size(), 7u);
    for (const auto& [name, part] : parts) {
        EXPECT_FALSE(overlap(part, health)) << name << " over the health bar";
        EXPECT_FALSE(overlap(part, number)) << name << " over the health number";
    }
}

// For a look by eye (not run by default): the player with a main control, two others and two protective
// icons, drawn headless into the scratch folder as "bodyicons.png".
class BodyIconShotTest : public BodyIconTest {
  protected:
    // The flag has to be set before the base SetUp, which reads it once to decide on the headless
    // engine.
    void SetUp() override {
        headless_ = true;
        BodyIconTest::SetUp();
    }
};

// GoogleTest skips names that begin with DISABLED_ unless disabled tests are asked for. It passes
// once the picture is saved; nothing compares its content.
TEST_F(BodyIconShotTest, DISABLED_AUnitWithControlsAndProtectiveIcons) {
    for (Timed kind : {Timed::眩晕, Timed::缴械, Timed::禁锢}) Gain(*player_, kind, 5);
    Gain(*player_, Stack::屏障);
    Gain(*player_, Stack::抵御);
    // 100 frames are about 1.7 s of the 5 s, so the controls are still on the body in the picture.
    Frames(100);  // the gains' floating words have gone
    ASSERT_TRUE(engine_->SaveScreenshot(quor::test::ScratchFile("bodyicons.png")));
}

}  // namespace
