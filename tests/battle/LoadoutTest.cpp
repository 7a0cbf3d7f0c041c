// The loadouts and the rebuild of the player's unit from them: which loadout each kind points at, the level
// setters, the skill slots with their pooled copies, and the rebuild's results for armour pieces (random
// properties, effects by class, the special operations), which never pile up over rebuilds.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "actor/components/ActorHandler_Armor.h"
#include "actor/components/ActorHandler_ExecuteTransfer.h"
#include "actor/components/ActorHandler_GeneraterTransfer.h"
#include "actor/components/ActorHandler_Immunity.h"
#include "actor/components/ActorHandler_SkillTransfer.h"
#include "actor/components/ActorHandler_StateLock.h"
#include "actor/components/ArmorTimer.h"
#include "actor/components/DoubleClickDash.h"
#include "actor/components/Pool_Characteristic.h"
#include "actor/events/ActorHandler_Event.h"
#include "actor/events/ExecuteInfo.h"
#include "actor/kinds/Controller_LocalPlayer.h"
#include "battle/loadout/BattleHandler.h"
#include "battle/loadout/BattleInfo_Base.h"
#include "combat/seams/ActorToCombatImpl.h"
#include "combat/setup/CombatSetup.h"
#include "combat/skills/SkillPool.h"
#include "data/items/Slot_Handler_Armor.h"
#include "data/records/Data_Config_PlayerActor.h"
#include "data/records/NotImplementedError.h"
#include "data/rules/PropertyHelper.h"
#include "data/rules/ValueChanger.h"
#include "data/stores/Config_Inventory.h"
#include "engine/assets/AssetPackage.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "tests/actor/ActorFixture.h"
#include "tests/support/engine/PackageBuilder.h"

namespace {

using Json = nlohmann::json;
using Quor::BattleInfo_Base;
using Quor::BattleInfo_Main;
using Quor::BattleInfoType;
using Quor::Controller_LocalPlayer;
using SkillType = Quor::Data_Skill_Base::SkillType;
using Quality = Quor::Data::Enum_ItemQuality::Enum;
using ArmorProp = Quor::Data::Enum_ArmorProp::Enum;

// Writes a formula container in its simple mode, so the effect's amount is a plain constant and
// the expected results below can be worked out by hand.
Json Fixed(float value) {
    return {{"m_simpleMode", true}, {"m_simpleValue", value}};
}
// The accumulation picks where the value lands on the unit. With 0 it joins a flat sum, with 1 it
// raises a factor that starts at 1 (0.5 gives 1.5), and with 2 it becomes a factor of its own in a
// list (0.2 gives 1.2).
Json ActorProperty(int code, int accumulation, float value) {
    return {{"$type", "Data_ArmorEffect_ActorProperty"},
            {"m_propertyType", code},
            {"m_accmulationType", accumulation},
            {"m_container_formula", Fixed(value)}};
}
// Change types: Set 0, Plus 1, Multiple 2. Operations: dash count 0, dash time 1, defence cap 2.
Json Special(int operation, int change, float value) {
    // The change works on the unit's start value, and the unit's limit is applied to the outcome.
    // Plus 0.5 on a defence cap of 0.7 makes 1.2, which ends as 1.
    return {{"$type", "Data_ArmorEffect_SpecialOperation"},
            {"m_operationType", operation},
            {"m_valueChangeType", change},
            {"m_container_formula", Fixed(value)}};
}
// Both lists hold effect locations, so a name here must match one written with Effect(). The
// highest list counts for an orange piece. With the override flag set it replaces the all-quality
// list, otherwise it is added to it.
Json Armor(const std::vector<std::string>& allQuality, const std::vector<std::string>& highest,
           bool highestOverrides) {
    return {{"$type", "Data_Armor"},
            {"m_name", "甲"},
            {"m_container_armorEffect_allQuality", {{"m_list_data_armorEffect", allQuality}}},
            {"m_container_armorEffect_highest", {{"m_list_data_armorEffect", highest}}},
            {"m_highestOverrideAllQuality", highestOverrides}};
}
// The record carries no id: two entries can share this content and differ just by the location
// they are stored under.
Json CommonSkill() {
    return {{"$type", "Data_Skill_Common"}, {"m_name", "火球"}, {"m_skillType", 0}, {"m_range", 3}};
}

// A test writes its records through builder_, opens them with OpenPackage(), puts pieces straight
// into main_'s slot array and calls UpdateProperty_LocalPlayer(). The results are then read from
// player_. Filling a slot by itself changes nothing on the unit.
class LoadoutTest : public actortest::ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        Quor::CombatSetup::Register();
        UseDefaultPackage();  // the player's template and record
        player_ = Controller_LocalPlayer::Instance();
        // The result is dropped on purpose: the call reaches the config record while the package
        // holding it is still the default. OpenPackage() later swaps in a package that has just
        // the test's own records.
        Quor::Data::Data_Config_PlayerActor::Instance();
        // Read after UseDefaultPackage(), so TearDown() puts back the package that call installed
        // and not whatever was there before it.
        previousDefault_ = engine::AssetPackage::Default();
    }
    // The order matters. The loadout goes first, while the player and the test's package still
    // exist. The default is then pointed away from package_, which is destroyed with the fixture
    // after this method, and the registry holding a raw pointer to it is reset.
    void TearDown() override {
        main_.reset();
        engine::AssetPackage::SetDefault(previousDefault_);
        Quor::Config_Inventory::ResetRegistries();
        ActorTest::TearDown();
    }

    // The test's own records (armour types, effects, skills) become the default package.
    void OpenPackage() {
        // Called once per test, after the last record has been written to the builder.
        package_ = builder_.Open();
        engine::AssetPackage::SetDefault(package_.get());
        Quor::Config_Inventory::Registries registries;
        // The lambda keeps a raw pointer and so doesn't own the package. That holds because
        // TearDown() resets the registries before package_ is destroyed.
        engine::AssetPackage* package = package_.get();
        // Turns the piece's numeric id into the decimal location that ArmorType() writes, so id
        // 501 loads the entry "501". Changing the format in one place breaks the lookup in the
        // other.
        registries.armor = [package](std::int64_t id) -> std::shared_ptr<const Quor::Data::Data_Armor> {
            return package->Load<Quor::Data::Data_Armor>(std::to_string(id));
        };
        Quor::Config_Inventory::SetRegistries(registries);
    }
    // The location is the name by which an armour type's lists refer to this effect.
    void Effect(const std::string& location, const Json& json) { builder_.Data(location, json); }
    // The id serves both as the location, which the armour registry looks up, and as the file name
    // inside the package.
    void ArmorType(std::int64_t id, const Json& json) {
        builder_.Entry(std::to_string(id), "data", "armor/" + std::to_string(id) + ".json", {},
                       json.dump().c_str());
    }
    // With no props given, a piece contributes nothing but its type's effects, which keeps the
    // expected sums simple. The returned piece has to be placed in a slot and followed by a
    // rebuild before it counts.
    std::shared_ptr<Quor::Data::Slot_Handler_Armor> Piece(std::int64_t armorId, Quality quality,
                                                          std::map<ArmorProp, float> props = {}) {
        auto piece = std::make_shared<Quor::Data::Slot_Handler_Armor>();
        piece->m_armorId = armorId;
        piece->m_quality = quality;
        piece->m_sortedDict_armorProp = std::move(props);
        piece->m_owner = player_;
        return piece;
    }

    // Not owned: this is the shared player instance, fetched again in each SetUp().
    Controller_LocalPlayer* player_ = nullptr;
    // Held by pointer so a test can destroy the loadout early and watch what it gives back.
    std::unique_ptr<BattleInfo_Main> main_ = std::make_unique<BattleInfo_Main>();
    quor::test::PackageBuilder builder_;
    // Declared after builder_, so it is destroyed before the builder it was opened from.
    std::unique_ptr<engine::AssetPackage> package_;

  private:
    engine::AssetPackage* previousDefault_ = nullptr;
};

// ---- The battle service ----

TEST_F(LoadoutTest, EachKindPointsTheCurrentLoadoutAtItsOwnAndAnUnknownKindIsRefused) {
    Quor::BattleHandler handler;
    // Addresses are compared, since two loadouts could hold equal values and still be different
    // objects.
    EXPECT_EQ(&handler.CurrentInfo(), handler.m_mainInfo.get());
    EXPECT_EQ(handler.m_skillTestInfo->PlayerLevel(), 50);
    EXPECT_EQ(handler.TutorialStageLevel(), 10);
    // Main comes last because a new handler already points at it. In this order every pass is a
    // real switch, and the last one proves that the way back works too.
    const struct {
        BattleInfoType type;
        const BattleInfo_Base* info;
    } cases[] = {{BattleInfoType::SkillTest, handler.m_skillTestInfo.get()},
                 {BattleInfoType::Tutorial, handler.m_tutorialInfo.get()},
                 {BattleInfoType::Main, handler.m_mainInfo.get()}};
    for (const auto& c : cases) {
        handler.set_CurrentInfoType(c.type);
        EXPECT_EQ(handler.CurrentInfoType(), c.type);
        EXPECT_EQ(&handler.CurrentInfo(), c.info);
    }
    // Starts from a kind other than the initial Main, so a refusal that fell back to the initial
    // kind would show up in the last check.
    handler.set_CurrentInfoType(BattleInfoType::Tutorial);
    EXPECT_THROW(handler.set_CurrentInfoType(static_cast<BattleInfoType>(3)),
                 Quor::Data::NotImplementedError);
    EXPECT_EQ(handler.CurrentInfoType(), BattleInfoType::Tutorial) << "a refused kind changes nothing";
}

TEST_F(LoadoutTest, LevelSettersKeepAtLeastOneAndOnlyTheMainOneRaisesTheLevelEvent) {
    int raised = 0;
    Quor::GameManager::EventHandler()._onValueChanged_playerLevel.AddListener_Persistent([&] { ++raised; });
    Quor::BattleHandler handler;
    // Zero and a negative level are both stored as 1, while 10 passes through unchanged.
    const struct { int value, stored; } levels[] = {{0, 1}, {-5, 1}, {10, 10}};
    for (const auto& l : levels) {
        handler.m_mainInfo->set_PlayerLevel(l.value);
        handler.m_skillTestInfo->set_PlayerLevel(l.value);
        handler.m_tutorialInfo->set_PlayerLevel(l.value);
        EXPECT_EQ(handler.m_mainInfo->PlayerLevel(), l.stored);
        EXPECT_EQ(handler.m_skillTestInfo->PlayerLevel(), l.stored);
        EXPECT_EQ(handler.m_tutorialInfo->PlayerLevel(), l.stored);
    }
    // Nine setter calls ran, three of them on the main loadout. A total of 3 therefore fits one
    // event per main call, including the second one, which stores 1 over an existing 1.
    EXPECT_EQ(raised, 3);
}

// ---- Skill slots ----

TEST_F(LoadoutTest, ASkillMovesBetweenSlotsAndEveryPooledCopyGoesBackExactlyOnce) {
    // The location joins the skill type's name and the id, the same pair the pool is asked about
    // below.
    builder_.Entry("玩家技能_9101", "data", "skills/9101.json", {}, CommonSkill().dump().c_str());
    builder_.Entry("玩家技能_9102", "data", "skills/9102.json", {}, CommonSkill().dump().c_str());
    OpenPackage();
    auto idle = [](std::int64_t id) { return Quor::SkillPool::IdleCount(SkillType::玩家技能, id); };
    // Slots are filled in two steps: this assigns the id, and Update_DataSkill() then brings the
    // slot's pooled copy in line with it.
    main_->Update_SkillId(1, 9101);
    main_->Update_SkillId(4, 9102);
    main_->Update_DataSkill(1);
    main_->Update_DataSkill(4);
    // The baseline is taken while one copy of each skill is out. An equal count later means one
    // copy is still out, and one more means it came back once.
    const int idle1 = idle(9101), idle2 = idle(9102);
    ASSERT_NE(main_->DataSkill(1), nullptr);

    main_->Update_SkillId(4, 9102);  // already there: nothing moves
    // A skill can sit in one slot at a time, so assigning it to slot 2 leaves slot 4 with -1, the
    // empty id.
    main_->Update_SkillId(2, 9102);  // slot 4 gives it up
    EXPECT_EQ(main_->SkillId(4), -1);
    EXPECT_EQ(main_->SkillId(2), 9102);
    // Slot 4 is refreshed first, so its copy is back in the pool before slot 2 asks for one: plus
    // one, minus one, no net change. The other way round, the pool could have to make a second
    // copy and the count would differ.
    main_->Update_DataSkill(4);
    main_->Update_DataSkill(2);
    EXPECT_EQ(main_->DataSkill(4), nullptr);
    EXPECT_EQ(idle(9102), idle2) << "slot 4's copy came back and slot 2 took it";

    main_->UpdateProperty_LocalPlayer();  // refreshes all five
    // A refresh that took a new copy without returning the old one, or returned one without taking
    // it again, would move these counts.
    EXPECT_EQ(idle(9101), idle1);
    EXPECT_EQ(idle(9102), idle2);
    main_.reset();
    // Destroying the loadout returns what its slots hold. A copy returned twice would give idle1 +
    // 2.
    EXPECT_EQ(idle(9101), idle1 + 1);
    EXPECT_EQ(idle(9102), idle2 + 1);
}

// ---- The rebuild ----

TEST_F(LoadoutTest, TheRebuildAddsPropertiesAndEffectsByClassAndTheSpecialOperationsWithTheirLimits) {
    // Attack: fixed +5 (始终相加), ×(1 + 0.2) (始终相乘); an unknown code is ignored.
    Effect("atk_plus", ActorProperty(21, 0, 5));
    Effect("atk_mult", ActorProperty(21, 2, 0.2f));
    Effect("hp_ptm", ActorProperty(6, 1, 0.5f));
    // The large value makes a leak obvious in whichever sum it might reach.
    Effect("ignored", ActorProperty(1, 0, 99));
    Effect("dash_plus", Special(0, 1, 1));
    // Large enough to pass the limit from the start value of 0.7, so the clamp itself is tested.
    Effect("cap_plus", Special(2, 1, 0.5f));
    Effect("time_set", Special(1, 0, 0.01f));
    Effect("orange_atk", ActorProperty(21, 0, 100));
    // 501 and 502 share dash_plus, which shows that the same effect counts once per piece. 501 and
    // 503 differ in the override flag, which matters once the pieces are orange.
    ArmorType(501, Armor({"atk_plus", "atk_mult", "ignored", "dash_plus"}, {"orange_atk"}, false));
    ArmorType(502, Armor({"hp_ptm", "dash_plus", "cap_plus", "time_set"}, {}, false));
    ArmorType(503, Armor({"atk_plus"}, {"orange_atk"}, true));
    OpenPackage();
    // The flat attack is 8: 3 from the piece's own property and 5 from atk_plus. The piece is
    // white, so orange_atk stays out.
    main_->m_array_slotHandler_armor[0] =
        Piece(501, Quality::白色, {{ArmorProp::攻击力, 3}, {ArmorProp::移动速度, 0.1f}});
    main_->m_array_slotHandler_armor[3] = Piece(502, Quality::蓝色, {{ArmorProp::冷却缩减, 0.05f}});

    main_->UpdateProperty_LocalPlayer();

    EXPECT_FLOAT_EQ(player_->m_attack_plus, 8);
    // The exact comparison works because 1 + 0.2f rounds to the same float as 1.2f. It also proves
    // that the list holds a single factor.
    EXPECT_EQ(player_->m_list_attack_multiple, std::vector<float>{1.2f});
    EXPECT_FLOAT_EQ(player_->m_maxHealth_plusThenMultiple, 1.5f);
    EXPECT_FLOAT_EQ(player_->m_maxHealth_plus, 0) << "code 1 is not an extra-property code";
    EXPECT_FLOAT_EQ(player_->m_motionSpeed_plus, 0.1f);
    EXPECT_FLOAT_EQ(player_->m_cdReduction_plus, 0.05f) << "cooldown is the piece's 8th, the unit's 7th";
    EXPECT_FLOAT_EQ(player_->Defence_UpLimit(), 1) << "0.7 + 0.5 held at its limit";
    EXPECT_EQ(player_->m_doubleClickDash->DashMaxCount(), 6) << "4 + 1 + 1";
    // The charges left follow the new maximum, so the rebuilt unit starts with all six.
    EXPECT_EQ(player_->m_doubleClickDash->DashLeftCount(), 6);
    EXPECT_FLOAT_EQ(player_->m_doubleClickDash->DashTime(), 0.1f) << "set to 0.01, held at 0.1";
    // Kept as a baseline for the second rebuild; the parts that make up these totals are checked
    // above.
    const float attack = player_->Attack_Total(), health = player_->MaxHealth_Total();

    // Rebuilding again gives the same, and an orange piece brings its highest list too (or only it).
    main_->UpdateProperty_LocalPlayer();
    // If the rebuild didn't start from fresh values, the second pass would leave a flat attack of
    // 16, two factors of 1.2 and 8 dash charges.
    EXPECT_FLOAT_EQ(player_->Attack_Total(), attack);
    EXPECT_FLOAT_EQ(player_->MaxHealth_Total(), health);
    EXPECT_EQ(player_->m_list_attack_multiple.size(), 1u);
    EXPECT_EQ(player_->m_doubleClickDash->DashMaxCount(), 6);

    // The new pieces carry no properties of their own, and 502 leaves its slot. Its cap, dash time
    // and second dash charge must vanish with it.
    main_->m_array_slotHandler_armor[0] = Piece(501, Quality::橙色);
    main_->m_array_slotHandler_armor[3] = Piece(503, Quality::橙色);
    main_->UpdateProperty_LocalPlayer();
    EXPECT_FLOAT_EQ(player_->m_attack_plus, 5 + 100 + 100) << "501 both lists, 503 only its highest";
    EXPECT_FLOAT_EQ(player_->Defence_UpLimit(), 0.7f) << "no cap effect: the start value";
    // The start value of 4 plus the one dash_plus from 501; 503 has none.
    EXPECT_EQ(player_->m_doubleClickDash->DashMaxCount(), 5);
    // With time_set gone the value comes from the config record again and not from the 0.1 left by
    // the earlier rebuild.
    EXPECT_FLOAT_EQ(player_->m_doubleClickDash->DashTime(),
                    Quor::Data::Data_Config_PlayerActor::Instance().m_dash_doubleClick_time);
}

TEST_F(LoadoutTest, ADashCountEffectIsHeldAtOneCharge) {
    Effect("dash_mult", Special(0, 2, 0.25f));
    ArmorType(504, Armor({"dash_mult"}, {}, false));
    OpenPackage();
    main_->m_array_slotHandler_armor[5] = Piece(504, Quality::白色);
    main_->UpdateProperty_LocalPlayer();
    EXPECT_EQ(player_->m_doubleClickDash->DashMaxCount(), 1) << "4 × 0.25 = 1, its limit";
    // Checks the registration apart from its result: the effect is filed once under the dash count
    // operation.
    EXPECT_EQ(player_->m_actorHandler_armor
                  ->Get_SpecialOperations(
                      Quor::Data::Data_ArmorEffect_SpecialOperation::OperationType::双击冲刺次数)
                  .size(),
              1u);
}

// ---- Every effect class ----

Json Custom(float value) {
    // Value type 2 takes the number from m_customValue, so Custom(4) as a cooldown gives a timer
    // of 4.
    return {{"m_valueType", 2}, {"m_customValue", value}};
}

// Persistent listeners are left out of the count. Callers compare with a baseline, as the unit may
// have listeners that come from no armour.
int PlayerListeners(Controller_LocalPlayer& player, bool execute) {
    return execute ? player.m_actorHandler_event->_onEvent_execute.NonPersistentActionCount()
                   : player.m_actorHandler_event->_onEvent_valueChange.NonPersistentActionCount();
}

// The pool's list is static and shared, so entries that don't come from the local player are
// skipped.
int PlayerTraitEntries() {
    int count = 0;
    for (const auto& item : Quor::Pool_Characteristic::m_list_item())
        count += item->m_fromLocalPlayer ? 1 : 0;
    return count;
}

// Each class registers what its row says, once however often the unit is rebuilt, and the value-change
// reaction answers its own event code only, queueing its formula's value for the event's owner.
TEST_F(LoadoutTest, EveryEffectClassRegistersItsOwnPartAndNeverPilesUpOverRebuilds) {
    using PropertyType = Quor::Data::PropertyHelper::PropertyType;
    using OperationType = Quor::Data::Data_ArmorEffect_SpecialOperation::OperationType;
    using VC = Quor::ExecuteInfo::ValueChangeType;
    // The code the Event_ValueChange row has to answer; its trigger also sends a different one as
    // a counter-check.
    constexpr VC kOverflow = VC::自身生命的溢出值;
    // A skill transfer asks the combat layer which skills its filter takes.
    Quor::ActorToCombatImpl combat;
    // Installed for this test's scope. It is declared after the object it points to, so it is
    // removed before that object is destroyed.
    Quor::ScopedSeam<Quor::ActorToCombat> combatSeam{&combat};
    // The GroupCharacteristic row refers to this record and the next by location, so both must be
    // written before the package is opened.
    builder_.Data("check_all", {{"$type", "Data_Check_Target"}});
    builder_.Data("trait", {{"$type", "Data_Characteristic_TimeExecute"}});

    // For each row the unit is rebuilt, the trigger runs if there is one, and check then reads the
    // outcome. The name also forms the effect's location and is compared in the listener counts at
    // the end, so renaming a row means changing those comparisons.
    struct Row {
        std::string name;
        Json effect;
        std::function<void(Controller_LocalPlayer&)> trigger;  // may be empty
        std::function<void(Controller_LocalPlayer&)> check;
    };
    // The position of a row decides its armour id, counting up from 601.
    const std::vector<Row> rows = {
        {"SkillTransfer",
         {{"$type", "Data_ArmorEffect_SkillTransfer"},
          {"m_propertyType_common", 1},
          {"m_changeType", 1},
          {"m_container_formula", Fixed(2)}},
         {},
         [](Controller_LocalPlayer& p) { EXPECT_FALSE(p.m_actorHandler_skillTransfer->Empty()); }},
        {"ExecuteTransfer",
         {{"$type", "Data_ArmorEffect_ExecuteTransfer"}, {"m_transferType", 1}, {"m_dashTransfer", 1}},
         {},
         [](Controller_LocalPlayer& p) {
             EXPECT_EQ(p.m_actorHandler_executeTransfer->DashTransfer_Current,
                       Quor::ActorHandler_ExecuteTransfer::DashTransfer::ToTeleport);
         }},
        {"GeneraterTransfer",
         {{"$type", "Data_ArmorEffect_GeneraterTransfer"}, {"m_transferType", 1}, {"m_lifeType", 1}},
         {},
         [](Controller_LocalPlayer& p) {
             // One entry after two rebuilds; a leftover from the first would make it two.
             EXPECT_EQ(p.m_actorHandler_generaterTransfer->m_list_lifeTransfer.size(), 1u);
         }},
        {"ActorProperty",
         ActorProperty(21, 0, 5),
         {},
         [](Controller_LocalPlayer& p) { EXPECT_FLOAT_EQ(p.m_attack_plus, 5); }},
        {"StateLock",
         {{"$type", "Data_ArmorEffect_StateLock"},
          {"m_propertyType", static_cast<int>(PropertyType::剩余生命值)},
          {"m_container_formula", Fixed(50)}},
         {},
         [](Controller_LocalPlayer& p) {
             // Starts at 0, so the 50 below can come just from the lookup.
             float locked = 0;
             EXPECT_TRUE(p.m_actorHandler_stateLock->TryGetValue(PropertyType::剩余生命值, locked));
             EXPECT_FLOAT_EQ(locked, 50);
         }},
        {"TimeExecute",
         {{"$type", "Data_ArmorEffect_TimeExecute"}, {"m_commonValue_cdTime", Custom(4)}},
         {},
         [](Controller_LocalPlayer& p) {
             // Stops this lambda before the next line indexes an empty list; the loop over the
             // rows goes on.
             ASSERT_EQ(p.m_actorHandler_armor->m_list_armorTimer.size(), 1u);
             EXPECT_FLOAT_EQ(p.m_actorHandler_armor->m_list_armorTimer[0]->m_cdTime, 4);
         }},
        {"Event_ValueChange",
         {{"$type", "Data_ArmorEffect_Event_ValueChange"},
          {"m_commonValue_cdTime", Custom(5)},
          {"m_eventGroup_valueChange", {{"m_enum", 202}}},
          {"m_container_randomFormula",
           {{"m_commonValue", Custom(1)},
            {"m_list_randomItem",
             {{{"m_priority", 1}, {"m_valueChangeType", 1}, {"m_container_formula", Fixed(3)}}}}}}},
         [](Controller_LocalPlayer& p) {
             const Quor::ExecuteInfo::Info info;
             auto& event = p.m_actorHandler_event->_onEvent_valueChange;
             // The foreign code is sent first, while the gate is still open. Sent after a matching
             // event it would be blocked by the cooldown, and a missing code check would go
             // unnoticed.
             event.Invoke(Quor::ExecuteInfo::InvokeParams_ValueChange(VC::自身能量的溢出值, &p, info));
             event.Invoke(Quor::ExecuteInfo::InvokeParams_ValueChange(kOverflow, &p, info));
             // No frame runs between the calls, so the cooldown of 5 can't have passed and this
             // event must be dropped.
             event.Invoke(Quor::ExecuteInfo::InvokeParams_ValueChange(kOverflow, &p, info));  // gate closed
         },
         [](Controller_LocalPlayer& p) {
             EXPECT_EQ(p.m_actorHandler_armor->m_list_armorTimer.size(), 1u);
             float value = 10;
             // Applies the queued changes to the value: one reaction of plus 3 turns 10 into 13,
             // and a second would make it 16.
             Quor::Data::ValueChanger::CalculateQueue(value);
             EXPECT_FLOAT_EQ(value, 13) << "one reaction: the other code is ignored and the gate holds";
         }},
        {"Event_Execute",
         {{"$type", "Data_ArmorEffect_Event_Execute"},
          {"m_commonValue_cdTime", Custom(1)},
          {"m_eventGroup_execute", {{"m_enum", 202}}}},
         {},
         [](Controller_LocalPlayer& p) { EXPECT_EQ(p.m_actorHandler_armor->m_list_armorTimer.size(), 1u); }},
        {"GroupCharacteristic",
         {{"$type", "Data_ArmorEffect_GroupCharacteristic"},
          {"m_data_check_target", "check_all"},
          {"m_data_characteristic", "trait"}},
         {},
         [](Controller_LocalPlayer&) { EXPECT_EQ(PlayerTraitEntries(), 1); }},
        // Outside a battle the run is held back: a rebuild in the menus makes nothing.
        {"Spawn",
         {{"$type", "Data_ArmorEffect_Spawn"}},
         {},
         [](Controller_LocalPlayer& p) { EXPECT_TRUE(p.m_actorHandler_armor->m_list_armorTimer.empty()); }},
        {"Immunity",
         {{"$type", "Data_ArmorEffect_Immunity"},
          {"m_immunityType", 1},
          {"m_commonValue_cdTime", Custom(0)},
          {"m_commonValue_count", Custom(0)}},
         {},
         [](Controller_LocalPlayer& p) { EXPECT_EQ(p.m_actorHandler_immunity->ItemCount(), 1); }},
        {"SpecialOperation",
         Special(2, 1, 0.1f),
         {},
         [](Controller_LocalPlayer& p) {
             EXPECT_EQ(p.m_actorHandler_armor->Get_SpecialOperations(OperationType::防御力减免上限).size(),
                       1u);
             // 0.7 + 0.1 stays below the limit of 1, so the effect's own amount is visible here
             // and not the clamp.
             EXPECT_FLOAT_EQ(p.Defence_UpLimit(), 0.8f);
         }},
    };
    // Incremented before use in both loops, so the first row gets 601. The second loop starts from
    // 600 again to pair each row with its own type.
    std::int64_t armorId = 600;
    for (const Row& row : rows) {
        Effect("effect_" + row.name, row.effect);
        ArmorType(++armorId, Armor({"effect_" + row.name}, {}, false));
    }
    OpenPackage();
    // A rebuild with empty armour slots gives the listener counts that every row is measured
    // against.
    main_->UpdateProperty_LocalPlayer();
    const int valueListeners = PlayerListeners(*player_, false),
              executeListeners = PlayerListeners(*player_, true);

    armorId = 600;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Every row uses the same slot, so each piece pushes out the one before and the rebuild
        // must also undo that piece's registrations.
        main_->m_array_slotHandler_armor[2] = Piece(++armorId, Quality::白色);
        main_->UpdateProperty_LocalPlayer();
        // The second rebuild with the same piece is the actual test for piling up: anything not
        // removed first would now be there twice.
        main_->UpdateProperty_LocalPlayer();
        // The queue is static. Clearing it before the trigger leaves the check with the trigger's
        // changes alone, and clearing it again afterwards keeps them out of the next row.
        Quor::Data::ValueChanger::ClearQueue();
        if (row.trigger) row.trigger(*player_);
        row.check(*player_);
        Quor::Data::ValueChanger::ClearQueue();
        // This also proves removal: the row after Event_ValueChange expects the plain baseline
        // again.
        EXPECT_EQ(PlayerListeners(*player_, false),
                  valueListeners + (row.name == "Event_ValueChange" ? 1 : 0));
        EXPECT_EQ(PlayerListeners(*player_, true), executeListeners + (row.name == "Event_Execute" ? 1 : 0));
        EXPECT_EQ(PlayerTraitEntries(), row.name == "GroupCharacteristic" ? 1 : 0);
    }
    // Empties the slot and rebuilds, taking the last row's effect off the shared player while the
    // seam and the package are still in place.
    main_->m_array_slotHandler_armor[2].reset();
    main_->UpdateProperty_LocalPlayer();
}

}  // namespace
