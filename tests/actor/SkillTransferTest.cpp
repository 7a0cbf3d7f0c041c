// Skill transfers over real skill copies: Plus, then Multiple, then Set whatever the registration order, the
// skill setters' clamps and the value limits, filters and properties that change nothing, the chant
// transfer's tag swap, the area multiples read by area shapes, one armour transfer per piece, copies derived
// again (also for handlers made after the transfer) and given back to the pool once over many lives.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "actor/components/ActorHandler_ExecuteTransfer.h"
#include "actor/components/ActorHandler_Skill.h"
#include "actor/components/ActorHandler_SkillTransfer.h"
#include "actor/events/ActorHandler_Event.h"
#include "actor/records/Data_Characteristic_SkillTransfer.h"
#include "combat/indicators/Data_Indicator_Circle.h"
#include "combat/seams/ActorToCombatImpl.h"
#include "combat/seams/CombatToBattle.h"
#include "combat/setup/CombatSetup.h"
#include "combat/skills/Data_Skill_Base.h"
#include "combat/skills/SkillFilter.h"
#include "combat/skills/SkillHandler_Base.h"
#include "combat/skills/SkillPool.h"
#include "data/armor_effects/Data_ArmorEffect_SkillTransfer.h"
#include "data/items/Slot_Handler_Armor.h"
#include "data/seams/DataToUi.h"
#include "engine/assets/AssetPackage.h"
#include "engine/core/Log.h"
#include "foundation/tools/Listener.h"
#include "tests/actor/ActorFixture.h"
#include "tests/support/data/SeamFakes.h"
#include "tests/support/engine/PackageBuilder.h"

namespace {

using Json = nlohmann::json;
using Quor::ActorHandler_SkillTransfer;
using Quor::Controller_Base;
using Quor::Data_Characteristic_SkillTransfer;
using Quor::Data_Skill_Base;
using Quor::SkillHelper;
using ChangeType = Quor::Data::ValueChanger::ChangeType;
using ChantTransfer = Quor::ActorHandler_ExecuteTransfer::ChantTransfer;
using SkillType = Data_Skill_Base::SkillType;
using Tag = SkillHelper::SkillTag;

// A battle without anyone in it: both lists stay empty, so code that walks the units or the
// generated objects finds nothing. The lists are members because the interface returns references,
// which must stay valid after the call.
struct NoActors : Quor::CombatToBattle {
    const std::vector<Controller_Base*>& AllActors() override { return none; }
    const std::vector<Quor::GeneraterHandler_Custom*>& AllGeneraters() override { return generaters; }
    std::vector<Controller_Base*> none;
    std::vector<Quor::GeneraterHandler_Custom*> generaters;
};

// One change of a transfer: its kind and amount, on the property numbers of the three skill classes.
struct Change {
    ChangeType type;
    // Read according to the kind: on a cooldown of 10, Plus -2 gives 8, Multiple 0.5 gives 5 and
    // Set 3 gives 3.
    float amount;
};

// Builds a record whose formula yields the constant amount. The three numbers are separate
// numberings, one per skill class: the cooldown is 7 for a common skill but 5 for a normal attack
// or a halo. Register takes the record by reference and Unregister names it again, so the caller
// keeps the returned pointer while the transfer is filed.
std::shared_ptr<Data_Characteristic_SkillTransfer> Trait(
    Change change, std::int32_t normalAtk, std::int32_t common, std::int32_t halo,
    std::shared_ptr<Quor::SkillFilter> filter = nullptr) {
    auto record = std::make_shared<Data_Characteristic_SkillTransfer>();
    record->m_changeType = change.type;
    record->m_container_formula.m_simpleMode = true;
    record->m_container_formula.m_simpleValue = change.amount;
    record->m_propertyType_normalAtk = normalAtk;
    record->m_propertyType_common = common;
    record->m_propertyType_halo = halo;
    // Without a filter the field keeps its default, and the transfer then reaches common skills,
    // normal attacks and halos alike.
    if (filter) record->m_skillFilter = Quor::Data::InlineObject(std::move(filter));
    return record;
}

// The kind check has to be switched on as well as given a kind; the tag check is left as it is by
// default.
std::shared_ptr<Quor::SkillFilter> KindFilter(Quor::SkillFilter::SkillType kind) {
    auto filter = std::make_shared<Quor::SkillFilter>();
    filter->m_useFilter_skillType = true;
    filter->m_skillType = kind;
    return filter;
}

// Skills in a package of their own ("怪物技能_<id>", named by id), the real combat seam, and units whose
// skill holder files handlers of pool copies.
class SkillTransferTest : public actortest::ActorTest {
  protected:
    // The order matters: the default package is saved before it is replaced, and the entries go
    // into the builder before Open, because the package made there is what the tests load from.
    void SetUp() override {
        ActorTest::SetUp();
        Quor::CombatSetup::Register();
        previousDefault_ = engine::AssetPackage::Default();
        // Common skill: cooldown 10, energy 20, health 5 / 0.2, first cooldown 2, chant 1, range 3.
        Skill(9101, "Data_Skill_Common",
              {{"m_time_CD", 10},
               {"m_consume_energy", 20},
               {"m_consume_health_fixed", 5},
               {"m_consume_health_percent", 0.2},
               {"m_time_startCD", 2},
               {"m_time_chant", 1},
               {"m_range", 3},
               {"m_skillTag", static_cast<int>(Tag::伤害) | static_cast<int>(Tag::吟唱)}});
        Skill(9102, "Data_Skill_NormalAtk", {{"m_time_CD", 1}, {"m_consume_energy", 5}, {"m_range", 2}});
        Skill(9103, "Data_Skill_Halo", {{"m_time_CD", 2}, {"m_consume_energy", 4}, {"m_range", 6}});
        // Ids 9110 to 9139 are thirty identical skills with a cooldown of 10. Tests that look at
        // the pool's idle count take an id no other test here uses (9114, 9115), so copies from
        // elsewhere cannot change their numbers.
        for (std::int64_t id = 9110; id < 9140; ++id) Skill(id, "Data_Skill_Common", {{"m_time_CD", 10}});
        package_ = builder_.Open();
        engine::AssetPackage::SetDefault(package_.get());
    }
    // The default is a raw pointer to package_, which is destroyed with the fixture after this
    // call, so the earlier default has to be back in place by then.
    void TearDown() override {
        engine::AssetPackage::SetDefault(previousDefault_);
        ActorTest::TearDown();
    }

    // Adds one skill entry. The entry name has to follow the same pattern that Asset builds, and
    // the class is chosen by the "$type" field. The fields are taken by value, so the two added
    // here do not touch the caller's object.
    void Skill(std::int64_t id, const char* type, Json fields) {
        fields["$type"] = type;
        fields["m_skillType"] = 1;
        const std::string content = fields.dump();
        builder_.Entry("怪物技能_" + std::to_string(id), "data", "skills/" + std::to_string(id) + ".json",
                       {"怪物技能"}, content.c_str());
    }
    // Makes a unit and starts its life at once. A test that begins several lives of one unit uses
    // MakeUnit and calls Active itself.
    actortest::TestUnit* Unit(const std::string& name) {
        actortest::TestUnit* unit = MakeUnit(name);
        unit->Active({0, 0});
        return unit;
    }
    // The unit's handler of a pool copy of skill `id`, filed by its holder.
    Quor::SkillHandler_Base& Handler(Controller_Base& unit, std::int64_t id) {
        // Takes one copy out of the pool and hands it to the unit's holder. Transfers filed before
        // or after this call both show in the handler's skill data.
        auto& handler = unit.m_actorHandler_skill->Create_SkillHandler(
            Quor::SkillPool::Get(SkillType::怪物技能, id), nullptr);
        return *handler.AsSkillHandler();
    }
    // Ask again after each Register or Unregister instead of keeping the reference, since the
    // handler may hold another copy by then.
    const Data_Skill_Base& CopyOf(Quor::SkillHandler_Base& handler) { return *handler.Data_Skill(); }
    // The shared, const record that the copies start from; tests read it for the untouched values.
    std::shared_ptr<const Data_Skill_Base> Asset(std::int64_t id) {
        return package_->Load<Data_Skill_Base>("怪物技能_" + std::to_string(id));
    }
    // The number of copies of this skill resting in the pool, not counting those a handler or a
    // test still holds.
    int Idle(std::int64_t id) { return Quor::SkillPool::IdleCount(SkillType::怪物技能, id); }

    quor::test::PackageBuilder builder_;
    std::unique_ptr<engine::AssetPackage> package_;
    Quor::ActorToCombatImpl combat_;
    quor::test::FakeDataToUi ui_;
    // Keeps the records of the table test alive to the end of the test, because the transfers are
    // registered by reference inside a loop.
    std::vector<std::shared_ptr<Data_Characteristic_SkillTransfer>> records_;

  private:
    // Each seam points at a member declared before it. Members are destroyed in reverse order, so
    // the seams go first and never point at a destroyed object; keep that order when adding one.
    Quor::ScopedSeam<Quor::DataToUi> m_ui{&ui_};
    Quor::ScopedSeam<Quor::ActorToCombat> m_combat{&combat_};
    NoActors m_battle;
    Quor::ScopedSeam<Quor::CombatToBattle> m_battleSeam{&m_battle};
    engine::AssetPackage* previousDefault_ = nullptr;
};

// ---- The order of application, the clamps and the value limits ----

using Getter = float (Data_Skill_Base::*)() const;

struct ApplyCase {
    std::string name;
    std::int64_t skill;
    // 0 is a real property here, the range, and does not mean "none". Only the number for the
    // class of the case's skill counts: "normal attack range" also names common property 9, which
    // must have no influence.
    std::int32_t normalAtk, common, halo;  // the property each transfer names per class
    std::vector<Change> changes;           // in registration order
    // The getter that reads the one value under test, so that a single loop serves all the
    // properties.
    Getter value;
    float expected;
};

// From a cooldown of 10, Plus -2, Multiple 0.5 and Set 3 run as 8, 4, 3. Applied as registered,
// the second case would go 3, 1.5, -0.5 and end at the 0.1 minimum, and the third would give 10 x
// 0.5 - 2 = 3 instead of 4. Clamps act on the result: 10 x 0.001 = 0.01 becomes 0.1, and fixed
// health 5 - 9 = -4 becomes 0.
TEST_F(SkillTransferTest, PlusThenMultipleThenSetWithTheSettersClamps) {
    const std::vector<ApplyCase> cases = {
        {"plus, multiple, set",
         9101,
         0,
         7,
         0,
         {{ChangeType::Plus, -2}, {ChangeType::Multiple, 0.5f}, {ChangeType::Set, 3}},
         &Data_Skill_Base::Time_CD,
         3},
        {"set, multiple, plus",
         9101,
         0,
         7,
         0,
         {{ChangeType::Set, 3}, {ChangeType::Multiple, 0.5f}, {ChangeType::Plus, -2}},
         &Data_Skill_Base::Time_CD,
         3},
        {"multiple before plus in registration: plus still first",
         9101,
         0,
         7,
         0,
         {{ChangeType::Multiple, 0.5f}, {ChangeType::Plus, -2}},
         &Data_Skill_Base::Time_CD,
         4},
        {"two multiples",
         9101,
         0,
         7,
         0,
         {{ChangeType::Multiple, 0.5f}, {ChangeType::Multiple, 0.5f}},
         &Data_Skill_Base::Time_CD,
         2.5f},
        {"cooldown at least 0.1",
         9101,
         0,
         7,
         0,
         {{ChangeType::Multiple, 0.001f}},
         &Data_Skill_Base::Time_CD,
         0.1f},
        {"energy at most 100",
         9101,
         0,
         3,
         0,
         {{ChangeType::Set, 150}},
         &Data_Skill_Base::Consume_Energy,
         100},
        {"health percent at most 1",
         9101,
         0,
         5,
         0,
         {{ChangeType::Set, 1.5f}},
         &Data_Skill_Base::Consume_Health_Percent,
         1},
        {"fixed health at least 0",
         9101,
         0,
         4,
         0,
         {{ChangeType::Plus, -9}},
         &Data_Skill_Base::Consume_Health_Fixed,
         0},
        {"first cooldown", 9101, 0, 8, 0, {{ChangeType::Plus, 1}}, &Data_Skill_Base::Time_StartCD, 3},
        {"chant", 9101, 0, 9, 0, {{ChangeType::Multiple, 0.5f}}, &Data_Skill_Base::Time_Chant, 0.5f},
        {"range", 9101, 0, 0, 0, {{ChangeType::Plus, 1}}, &Data_Skill_Base::Range, 4},
        {"the area property changes nothing in a copy",
         9101,
         0,
         1,
         0,
         {{ChangeType::Set, 9}},
         &Data_Skill_Base::Range,
         3},
        {"the base cooldown changes nothing",
         9101,
         0,
         6,
         0,
         {{ChangeType::Set, 9}},
         &Data_Skill_Base::Time_CD,
         10},
        {"an unknown change type changes nothing",
         9101,
         0,
         7,
         0,
         {{static_cast<ChangeType>(7), 1}},
         &Data_Skill_Base::Time_CD,
         10},
        {"normal attack interval",
         9102,
         5,
         7,
         0,
         {{ChangeType::Multiple, 0.5f}},
         &Data_Skill_Base::Time_CD,
         0.5f},
        {"normal attack energy gain",
         9102,
         3,
         0,
         0,
         {{ChangeType::Plus, 2}},
         &Data_Skill_Base::Consume_Energy,
         7},
        {"normal attack range", 9102, 0, 9, 0, {{ChangeType::Plus, 1}}, &Data_Skill_Base::Range, 3},
        {"halo upkeep", 9103, 0, 0, 3, {{ChangeType::Plus, 1}}, &Data_Skill_Base::Consume_Energy, 5},
        {"halo period", 9103, 0, 0, 5, {{ChangeType::Set, 0}}, &Data_Skill_Base::Time_CD, 0.1f},
        {"halo range", 9103, 0, 7, 0, {{ChangeType::Plus, 1}}, &Data_Skill_Base::Range, 7},
    };
    actortest::TestUnit* unit = Unit("u");
    // All cases share this one component, so each has to leave it empty for the next.
    ActorHandler_SkillTransfer& transfers = *unit->m_actorHandler_skillTransfer;
    for (const ApplyCase& c : cases) {
        SCOPED_TRACE(c.name);
        for (const Change& change : c.changes) {
            records_.push_back(Trait(change, c.normalAtk, c.common, c.halo));
            transfers.Register(unit, nullptr, *records_.back());
        }
        // A copy without a handler is enough here, since the transfer is applied to it by hand.
        // Many cases reuse skill 9101 and count from its original values, so a copy changed by one
        // case must not carry its changes into the next.
        std::shared_ptr<Data_Skill_Base> copy = Quor::SkillPool::Get(SkillType::怪物技能, c.skill);
        transfers.Transfer_SkillProperty(*copy);
        EXPECT_FLOAT_EQ(((*copy).*c.value)(), c.expected);
        Quor::SkillPool::Recycle(copy);
        // Without this the transfers of the earlier cases would stack on those of the next one.
        transfers.ClearData();
    }
    EXPECT_FLOAT_EQ(Asset(9101)->Time_CD(), 10) << "the shared asset is never written";
}

TEST_F(SkillTransferTest, AValueLimitBoundsEachApplicationFromTheValueBeforeIt) {
    actortest::TestUnit* unit = Unit("u");
    Quor::SkillHandler_Base& handler = Handler(*unit, 9110);
    auto record = Trait({ChangeType::Plus, 5}, 0, 7, 0);
    record->m_valueLimit.m_maxLimit = true;
    // Makes the maximum an offset from the value before the change: the cap is 10 + 2 = 12. As an
    // absolute maximum, 2 would bring the cooldown down to 2.
    record->m_valueLimit.m_maxValueBaseOnOriginValue = true;
    record->m_valueLimit.m_maxValue = 2;
    // The handler already exists, so registering alone has to change its data; nothing here calls
    // Transfer_SkillProperty.
    unit->m_actorHandler_skillTransfer->Register(unit, nullptr, *record);
    EXPECT_FLOAT_EQ(CopyOf(handler).Time_CD(), 12) << "10 + 5, at most 2 above 10";
    // Ends the unit's life while the local record still exists.
    unit->m_actorHandler_event->ToRecycle();
}

// ---- Filters ----

TEST_F(SkillTransferTest, OnlySkillsThatPassTheFilterChange) {
    actortest::TestUnit* unit = Unit("u");
    Quor::SkillHandler_Base& common = Handler(*unit, 9101);
    Quor::SkillHandler_Base& attack = Handler(*unit, 9102);
    // Both transfers name property 0, the range, for each class, so only the filters decide who
    // changes. The attack goes from 2 to 3; had the second filter let it through as well, it would
    // be 13.
    auto onlyAttacks =
        Trait({ChangeType::Plus, 1}, 0, 0, 0, KindFilter(Quor::SkillFilter::SkillType::普通攻击));
    auto tagged = std::make_shared<Quor::SkillFilter>();
    tagged->m_useFilter_tag = true;
    // Skill 9101 carries the tags 伤害 and 吟唱, and the normal attack is given no tag, so selecting
    // 恢复 rejects both.
    tagged->m_selectedTag = Tag::恢复;
    auto onlyHeals = Trait({ChangeType::Plus, 10}, 0, 0, 0, tagged);
    unit->m_actorHandler_skillTransfer->Register(unit, nullptr, *onlyAttacks);
    unit->m_actorHandler_skillTransfer->Register(unit, nullptr, *onlyHeals);
    EXPECT_FLOAT_EQ(CopyOf(attack).Range(), 3);
    EXPECT_FLOAT_EQ(CopyOf(common).Range(), 3) << "unchanged: neither filter passes it";
    unit->m_actorHandler_event->ToRecycle();
}

// ---- Unregistering ----

TEST_F(SkillTransferTest, UnregisteringTheLastTransferRestoresTheAssetsValues) {
    actortest::TestUnit* unit = Unit("u");
    // A second unit in whose name one transfer is filed. Both transfers still sit on the first
    // unit and change that unit's skills; the creator is given again to unregister.
    actortest::TestUnit* creator = Unit("c");
    Quor::SkillHandler_Base& handler = Handler(*unit, 9111);
    auto shorter = Trait({ChangeType::Multiple, 0.5f}, 0, 7, 0);
    auto longer = Trait({ChangeType::Plus, 3}, 0, 7, 0);
    ActorHandler_SkillTransfer& transfers = *unit->m_actorHandler_skillTransfer;
    transfers.Register(creator, nullptr, *shorter);
    transfers.Register(unit, nullptr, *longer);
    // (10 + 3) x 0.5 = 6.5. In the order of registration it would be 10 x 0.5 + 3 = 8.
    EXPECT_FLOAT_EQ(CopyOf(handler).Time_CD(), 6.5f);
    // The same creator and record as before. If this were filed a second time, the cooldown would
    // be 13 x 0.5 x 0.5 = 3.25.
    transfers.Register(creator, nullptr, *shorter);
    EXPECT_FLOAT_EQ(CopyOf(handler).Time_CD(), 6.5f) << "filed again, applied once";
    // Removing the earlier registration leaves the later one in force: 10 + 3 = 13, with no trace
    // of the halving.
    transfers.Unregister(creator, *shorter);
    EXPECT_FLOAT_EQ(CopyOf(handler).Time_CD(), 13);
    transfers.Unregister(unit, *longer);
    EXPECT_FLOAT_EQ(CopyOf(handler).Time_CD(), Asset(9111)->Time_CD());
    EXPECT_TRUE(transfers.Empty());
    // The list is already empty here, so this has to pass without any effect on the handler's
    // data.
    transfers.Unregister(unit, *longer);
    EXPECT_FLOAT_EQ(CopyOf(handler).Time_CD(), 10) << "unregistering what is not filed changes nothing";
    unit->m_actorHandler_event->ToRecycle();
}

// ---- The chant transfer ----

struct TagCase {
    std::string name;
    ChantTransfer transfer;
    // Whole tag masks, compared for equality, so a tag that has no part in the swap (伤害, 控制) has
    // to come through unchanged.
    Tag before, after;
};

// The target tag is set only where the opposite tag was present, and that opposite tag is cleared.
// 伤害 | 吟唱 turned to instant becomes 伤害 | 瞬发, while 伤害 alone stays as it is and gains no tag.
// ToChant mirrors this.
TEST_F(SkillTransferTest, TheChantTransferSwapsTheChantAndInstantTags) {
    const std::vector<TagCase> cases = {
        {"to instant, both tags", ChantTransfer::ToInstant, Tag::吟唱 | Tag::瞬发, Tag::瞬发},
        {"to instant, chanted", ChantTransfer::ToInstant, Tag::伤害 | Tag::吟唱, Tag::伤害 | Tag::瞬发},
        {"to instant, already instant", ChantTransfer::ToInstant, Tag::瞬发, Tag::瞬发},
        {"to instant, neither", ChantTransfer::ToInstant, Tag::伤害, Tag::伤害},
        {"to chant, instant", ChantTransfer::ToChant, Tag::控制 | Tag::瞬发, Tag::控制 | Tag::吟唱},
        {"to chant, both tags", ChantTransfer::ToChant, Tag::吟唱 | Tag::瞬发, Tag::吟唱},
        {"to chant, chanted", ChantTransfer::ToChant, Tag::吟唱, Tag::吟唱},
        {"none", ChantTransfer::None, Tag::吟唱 | Tag::瞬发, Tag::吟唱 | Tag::瞬发},
    };
    actortest::TestUnit* unit = Unit("u");
    for (const TagCase& c : cases) {
        SCOPED_TRACE(c.name);
        // No transfer is registered in this test, so the swap has to happen even when there is no
        // property to change.
        unit->m_actorHandler_executeTransfer->ChantTransfer_Current = c.transfer;
        std::shared_ptr<Data_Skill_Base> copy = Quor::SkillPool::Get(SkillType::怪物技能, 9112);
        // Overwrites the mask on a private copy, so neither the shared asset nor the tags left by
        // the previous case play a part.
        copy->m_skillTag = c.before;
        unit->m_actorHandler_skillTransfer->Transfer_SkillProperty(*copy);
        EXPECT_EQ(copy->m_skillTag, c.after);
        Quor::SkillPool::Recycle(copy);
    }
}

// ---- The area multiples ----

TEST_F(SkillTransferTest, TheNormalAttackMultipleWidensOnlyNormalAttackAreasMarkedAsChangedByEffects) {
    actortest::TestUnit* unit = Unit("u");
    // Property 1 is the area. It is not written into a skill copy but kept on the component as one
    // multiple per class, which starts at 1: 1 x 1.5 = 1.5.
    auto wider =
        Trait({ChangeType::Multiple, 1.5f}, 1, 0, 0, KindFilter(Quor::SkillFilter::SkillType::普通攻击));
    // Names the area property for both classes, so only the filter confines this transfer to
    // common skills. Plus 1 on a multiple of 1 gives 2.
    auto commonWider =
        Trait({ChangeType::Plus, 1}, 1, 1, 0, KindFilter(Quor::SkillFilter::SkillType::通用技能));
    ActorHandler_SkillTransfer& transfers = *unit->m_actorHandler_skillTransfer;
    transfers.Register(unit, nullptr, *wider);
    EXPECT_FLOAT_EQ(transfers.EffectRangeMultiple_NormalAtk, 1.5f);
    EXPECT_FLOAT_EQ(transfers.EffectRangeMultiple_Common, 1);

    Quor::Data_Indicator_Circle circle;
    circle.m_width = 2;
    // With this start point the unit's body radius is added to the width, which is why each
    // expected value below contains it.
    circle.m_startPoint = Quor::Data_Indicator_Circle::StartPoint::自身位置;
    const float radius = unit->BodyRadius();
    // The shared assets are enough here: the skill only tells which class's multiple applies, and
    // the multiple itself comes from the unit.
    const auto attack = Asset(9102);
    const auto skill = Asset(9101);
    EXPECT_FLOAT_EQ(circle.Get_Width(unit, attack.get(), nullptr, nullptr), 2 + radius) << "not marked";
    circle.m_changedByEffect = true;
    // 2 x 1.5 + radius; multiplying after the addition would give 3 + 1.5 x radius.
    EXPECT_FLOAT_EQ(circle.Get_Width(unit, attack.get(), nullptr, nullptr), 3 + radius)
        << "the multiple comes before the body radius";
    EXPECT_FLOAT_EQ(circle.Get_Width(unit, skill.get(), nullptr, nullptr), 2 + radius) << "a common skill";

    transfers.Register(unit, nullptr, *commonWider);
    EXPECT_FLOAT_EQ(transfers.EffectRangeMultiple_Common, 2);
    EXPECT_FLOAT_EQ(circle.Get_Width(unit, skill.get(), nullptr, nullptr), 4 + radius);
    // The circle is still marked as changed by effects, so the return to 2 + radius below comes
    // from the multiple being 1 again.
    transfers.ClearData();
    EXPECT_FLOAT_EQ(transfers.EffectRangeMultiple_NormalAtk, 1);
    EXPECT_FLOAT_EQ(circle.Get_Width(unit, attack.get(), nullptr, nullptr), 2 + radius);
}

// ---- Armour transfers ----

TEST_F(SkillTransferTest, ASecondTransferEffectOnOnePieceIsIgnored) {
    actortest::TestUnit* unit = Unit("u");
    Quor::Data::Slot_Handler_Armor piece, other;
    // Property 7 is the cooldown of a common skill. No filter is set, so the only thing that can
    // keep one of these effects out is the piece it is registered for.
    auto effect = [](ChangeType type, float amount) {
        auto e = std::make_shared<Quor::Data::Data_ArmorEffect_SkillTransfer>();
        e->m_changeType = type;
        e->m_propertyType_common = 7;
        e->m_container_formula.m_simpleValue = amount;
        return e;
    };
    auto half = effect(ChangeType::Multiple, 0.5f);
    auto set = effect(ChangeType::Set, 1);
    auto minus = effect(ChangeType::Plus, -2);
    ActorHandler_SkillTransfer& transfers = *unit->m_actorHandler_skillTransfer;
    transfers.Register(piece, *half);
    // Same piece as the line before, so this effect is refused and does not replace the first. Had
    // it counted, Set would run last and the cooldown would be 1.
    transfers.Register(piece, *set);
    // Another piece is free to add its own transfer, and its Plus still runs before the first
    // piece's Multiple.
    transfers.Register(other, *minus);
    std::shared_ptr<Data_Skill_Base> copy = Quor::SkillPool::Get(SkillType::怪物技能, 9113);
    transfers.Transfer_SkillProperty(*copy);
    EXPECT_FLOAT_EQ(copy->Time_CD(), 4) << "(10 - 2) x 0.5; the piece's second effect has no effect";
    Quor::SkillPool::Recycle(copy);
}

// ---- Handlers made later, and the pool over many lives ----

TEST_F(SkillTransferTest, AHandlerMadeAfterATraitTransferIsDerivedThroughIt) {
    actortest::TestUnit* elite = Unit("elite");
    // The record lives as long as the registration, as a package asset does.
    const auto trait = Trait({ChangeType::Multiple, 0.5f}, 0, 7, 0);
    elite->m_actorHandler_skillTransfer->Register(elite, nullptr, *trait);
    // Registration came first this time, when the unit had no such handler. The new handler has to
    // pick up the transfer by itself: 10 x 0.5 = 5.
    Quor::SkillHandler_Base& handler = Handler(*elite, 9114);
    EXPECT_FLOAT_EQ(CopyOf(handler).Time_CD(), 5) << "the elite's trait reaches the skill loaded after it";
    elite->m_actorHandler_event->ToRecycle();
    EXPECT_EQ(Idle(9114), 2) << "the copy it came with and the derived one, each once";
}

// A monster whose own trait transfer ends with it (its dispose listener unregisters it, as the trait
// component does) is disposed and taken again many times: the pool keeps each copy once.
TEST_F(SkillTransferTest, ManyLivesWithATraitTransferLeaveEachCopyInThePoolOnce) {
    // Declared outside the loop because each life registers this same record, and the dispose
    // listener refers to it.
    auto trait = Trait({ChangeType::Plus, -1}, 0, 7, 0);
    actortest::TestUnit* monster = MakeUnit("m");
    // Has to exist before the first life, as the check after the loop covers the warnings of all
    // twenty.
    engine::LogCapture warnings;
    for (int life = 0; life < 20; ++life) {
        SCOPED_TRACE(life);
        monster->Active({0, 0});
        Quor::SkillHandler_Base& handler = Handler(*monster, 9115);
        monster->m_actorHandler_skillTransfer->Register(monster, nullptr, *trait);
        // Added again in each life, since it is meant for that life's dispose only. It runs inside
        // ToRecycle, so removing the transfer and giving the copies back happen within one call,
        // which is the path this test is about.
        monster->m_actorHandler_event->_onDispose.AddListener_NonPersistent(Quor::Tools::Listener<>::Callable(
            [monster, &trait] { monster->m_actorHandler_skillTransfer->Unregister(monster, *trait); }));
        EXPECT_FLOAT_EQ(CopyOf(handler).Time_CD(), 9);
        monster->m_actorHandler_event->ToRecycle();
        // Two copies per life, the one handed to the handler and the derived one. The number must
        // hold in each life: a copy lost or made in excess, or one filed twice, would move it away
        // from 2.
        EXPECT_EQ(Idle(9115), 2);
    }
    EXPECT_EQ(warnings.Count(engine::LogLevel::Warning), 0) << "no copy was given back twice";
    // Takes out both idle copies at once. One object filed twice would come back as a and b alike,
    // and a value of 9 would mean that a copy kept the trait's change.
    std::shared_ptr<Data_Skill_Base> a = Quor::SkillPool::Get(SkillType::怪物技能, 9115);
    std::shared_ptr<Data_Skill_Base> b = Quor::SkillPool::Get(SkillType::怪物技能, 9115);
    EXPECT_NE(a, b);
    EXPECT_FLOAT_EQ(a->Time_CD(), 10) << "restored";
    EXPECT_FLOAT_EQ(b->Time_CD(), 10);
    Quor::SkillPool::Recycle(a);
    Quor::SkillPool::Recycle(b);
}

}  // namespace
