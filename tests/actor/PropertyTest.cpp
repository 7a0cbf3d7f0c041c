// The combat unit's ten combined properties: terms folded into bounded stored totals, locks and live armour
// values read first, bans by control, force and keyword flags, and the team's body layer and bar colour.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "actor/components/ActorHandler_State.h"
#include "actor/components/ActorHandler_StateLock.h"
#include "data/armor_effects/Data_ArmorEffect_ActorProperty.h"
#include "data/armor_effects/Data_ArmorEffect_StateLock.h"
#include "data/formulas/Container_Formula.h"
#include "data/items/Slot_Handler_Armor.h"
#include "data/records/NotImplementedError.h"
#include "tests/actor/ActorFixture.h"
#include "tests/support/CaseNames.h"

namespace {

using actortest::TestUnit;
using Quor::ActorHelper;
using Quor::Controller_Base;
using Quor::Data::Container_Formula;
using Quor::Data::PropertyHelper;
using Code = PropertyHelper::PropertyType;
using Terms = std::tuple<float&, float&, std::vector<float>&>;

// One row per property, naming its fields the way the loadout rebuild and property states write them.
struct PropertyCase {
    std::string name;
    // Slot of the base value the fixture's unit reports for this property. The tests further down
    // write the same slots directly: 0 is maximum health, 1 attack, 2 defence.
    int baseIndex;  // in TestUnit::bases
    // Hands back references rather than values, so one test body can write the differently named
    // fields of whichever property the row is about.
    std::function<Terms(Controller_Base&)> terms;
    // The update folds the terms into the stored total and has to be called after the terms
    // change; the getter does not fold stored terms by itself.
    void (Controller_Base::*update)();
    float (Controller_Base::*total)() const;
    // The code a lock must carry to override this total. Live entries use a different code, 额外攻击力
    // for instance, while locks name the total itself.
    Code lockCode;
    // base, plus, plus-then-multiple term, multiples → the stored total
    float base, plus, plusThenMultiple;
    // An empty list multiplies by 1.
    std::vector<float> multiples;
    // Expected after bounding, so it can differ from the plain arithmetic of the terms, as in the
    // rows that meet a limit.
    float stored;
    // a fixed lock's formula value → the value read
    float lockFormula, lockRead;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// PropertyCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const PropertyCase& c, std::ostream* os) {
    *os << c.name;
}

// Token pasting turns one word into three member names: attack becomes m_attack_plus,
// m_attack_plusThenMultiple and m_list_attack_multiple. The returned tuple refers to the unit's
// own fields, so it must not outlive the unit.
#define QUOR_TERMS(field)                                                                              \
    [](Controller_Base& u) {                                                                           \
        return Terms(u.m_##field##_plus, u.m_##field##_plusThenMultiple, u.m_list_##field##_multiple); \
    }

// Rows are positional and follow the field order of PropertyCase, so a swapped pair of floats
// still compiles. The fold is (base + plus) × plusThenMultiple × the product of multiples, then
// the property's bounds. CritPower, for example, gives (0.5 + 0.1) × 1 × 0.5 = 0.3, and
// AttackSpeed gives (1 + 0.5) × 1 × 0.8 = 1.2.
const std::vector<PropertyCase> kProperties = {
    // (2 + 0.5) × 1 = 2.5 → banker's 2; a lock of 3.5 reads 4.
    {"MaxHealth",
     0,
     QUOR_TERMS(maxHealth),
     &Controller_Base::Update_MaxHealth_Total,
     &Controller_Base::MaxHealth_Total,
     Code::生命值上限,
     2,
     0.5f,
     1,
     {},
     2,
     3.5f,
     4},
    // (10 + 5) × 1.2 × 2 × 0.5 = 18; a lock of −3 reads 0.
    {"Attack",
     1,
     QUOR_TERMS(attack),
     &Controller_Base::Update_Attack_Total,
     &Controller_Base::Attack_Total,
     Code::总攻击力,
     10,
     5,
     1.2f,
     {2, 0.5f},
     18,
     -3,
     0},
    // Negative terms stop at 0.
    {"Defence",
     2,
     QUOR_TERMS(defence),
     &Controller_Base::Update_Defence_Total,
     &Controller_Base::Defence_Total,
     Code::总防御力,
     10,
     -30,
     1,
     {},
     0,
     55,
     55},
    // 1.4 stores 1; a lock of 1.5 reads 1.
    {"Crit",
     3,
     QUOR_TERMS(crit),
     &Controller_Base::Update_Crit_Total,
     &Controller_Base::Crit_Total,
     Code::总暴击率,
     0.7f,
     0,
     2,
     {},
     1,
     1.5f,
     1},
    // Crit power stores at least 0 but locks at least 1.
    {"CritPower",
     4,
     QUOR_TERMS(critPower),
     &Controller_Base::Update_CritPower_Total,
     &Controller_Base::CritPower_Total,
     Code::总暴击增幅,
     0.5f,
     0.1f,
     1,
     {0.5f},
     0.3f,
     0.5f,
     1},
    {"AttackSpeed",
     5,
     QUOR_TERMS(attackSpeed),
     &Controller_Base::Update_AttackSpeed_Total,
     &Controller_Base::AttackSpeed_Total,
     Code::总攻击速度,
     1,
     0.5f,
     1,
     {0.8f},
     1.2f,
     -1,
     0},
    // 0.9 stores 0.7; a lock of −1 reads −0.7.
    {"CDReduction",
     6,
     QUOR_TERMS(cdReduction),
     &Controller_Base::Update_CDReduction_Total,
     &Controller_Base::CDReduction_Total,
     Code::总冷却缩减,
     0.5f,
     0.4f,
     1,
     {},
     0.7f,
     -1,
     -0.7f},
    {"ChantReduction",
     7,
     QUOR_TERMS(chantReduction),
     &Controller_Base::Update_ChantReduction_Total,
     &Controller_Base::ChantReduction_Total,
     Code::总吟唱缩减,
     0.2f,
     -0.5f,
     1,
     {},
     0,
     0.25f,
     0.25f},
    // Toughness has no lower bound: −3 stays −3; a lock of 1.5 reads 1.
    {"Toughness",
     8,
     QUOR_TERMS(toughness),
     &Controller_Base::Update_Toughness_Total,
     &Controller_Base::Toughness_Total,
     Code::总韧性,
     0,
     -3,
     1,
     {},
     -3,
     1.5f,
     1},
    // Unlocked, the total is scaled by the base speed (1 for a unit other than the player).
    {"MotionSpeed",
     9,
     QUOR_TERMS(motionSpeed),
     &Controller_Base::Update_MotionSpeed_Total,
     &Controller_Base::MotionSpeed_Total,
     Code::总移动速度,
     1,
     0.5f,
     2,
     {},
     3,
     2,
     2},
};

#undef QUOR_TERMS

// ActorTest is itself a fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring a second testing::Test base. GoogleTest builds a new fixture for each
// row, so no terms or locks carry over between rows.
class PropertyTableTest : public actortest::ActorTest, public ::testing::WithParamInterface<PropertyCase> {};

// Takes one property through its whole cycle: terms to stored total, a lock over that total, then
// the reset. Each stage relies on the state the one before it left on the unit.
TEST_P(PropertyTableTest, TermsFoldIntoTheBoundedTotalAndAFixedLockReadsItsClampedValue) {
    const PropertyCase& c = GetParam();
    TestUnit* unit = MakeUnit("unit");
    unit->bases[c.baseIndex] = c.base;
    // The binding copies the tuple, but its elements are references, so the assignments below land
    // in the unit's fields, and the checks after the reset read those fields again.
    auto [plus, plusThenMultiple, multiples] = c.terms(*unit);
    plus = c.plus;
    plusThenMultiple = c.plusThenMultiple;
    multiples = c.multiples;
    (unit->*c.update)();
    EXPECT_FLOAT_EQ((unit->*c.total)(), c.stored) << "stored total";

    Quor::Data::Slot_Handler_Armor piece;
    piece.m_owner = unit;
    // m_dynamicValue keeps its default here, which makes this a fixed lock: its formula gives one
    // value instead of being followed at each read.
    Quor::Data::Data_ArmorEffect_StateLock lock;
    lock.m_propertyType = c.lockCode;
    lock.m_container_formula = Container_Formula::Simple(c.lockFormula);
    // No update follows the registration: the getter looks at locks before it falls back to the
    // stored total.
    unit->m_actorHandler_stateLock->Register(&piece, &lock);
    // The lock's clamp is separate from the bounds of the stored total. CritPower shows the
    // difference: 0.3 may be stored, yet a lock of 0.5 reads 1.
    EXPECT_FLOAT_EQ((unit->*c.total)(), c.lockRead) << "locked";

    // Puts the terms back to the values that change nothing, 0 for a sum and 1 for a factor, and
    // drops the lock. It does not fold again, so the total keeps its earlier result until the next
    // update.
    unit->Initial_PropertyValue();
    EXPECT_FLOAT_EQ(plus, 0);
    EXPECT_FLOAT_EQ(plusThenMultiple, 1);
    EXPECT_TRUE(multiples.empty());
    EXPECT_FLOAT_EQ((unit->*c.total)(), c.stored) << "the lock is gone, the stored total stays";
}

// The row names become part of the test names, so they must be unique and use just letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(TenProperties, PropertyTableTest, ::testing::ValuesIn(kProperties),
                         quor::test::ByName());

// ---- Live values and locks computed from armour formulas ----

// A formula that reads one of the wearer's properties (armour evaluator, operand type 7).
Container_Formula WearerReads(Code code, float times = 1) {
    // Builds a single formula of two items, the property read and then a factor. WearerReads(总攻击力,
    // 0.5) on a wearer whose attack reads 40 yields 20.
    Container_Formula formula;
    // Simple mode stands for one plain number, as Container_Formula::Simple makes it; the item
    // list below needs it switched off.
    formula.m_simpleMode = false;
    Container_Formula::Formula f;
    Container_Formula::Formula::Item read;
    read.m_valueType = Container_Formula::Formula::Item::ValueType::装备穿戴者属性值;
    read.m_propertyType = code;
    f.m_list_item.push_back(read);
    Container_Formula::Formula::Item scale;
    scale.m_valueType = Container_Formula::Formula::Item::ValueType::纯数值;
    // The symbol sits on the item it brings in, so this one multiplies the value read before it.
    scale.m_calculateSymbol = Quor::Data::FormulaHelper::CalculateSymbol::Multiply;
    scale.m_float = times;
    f.m_list_item.push_back(scale);
    formula.m_list_formula.push_back(f);
    return formula;
}

using ActorPropertyTest = actortest::ActorTest;

// Update_Attack_Total is not called in this test. Once a live entry exists, the read folds the
// current terms together with the entries, so the stored total plays no part in the result.
TEST_F(ActorPropertyTest, ALiveValueFoldsItsEntriesInOrderOfKindAndIsNotBounded) {
    TestUnit* unit = MakeUnit("unit");
    unit->bases[1] = 10;
    unit->m_attack_plus = 5;
    unit->m_attack_plusThenMultiple = 1.5f;
    unit->m_list_attack_multiple = {2};
    Quor::Data::Slot_Handler_Armor piece;
    piece.m_owner = unit;
    // Makes entries that differ in kind and value alone. The unit receives pointers to them, so
    // the three results are kept in named locals that outlast the reads.
    auto effect = [](PropertyHelper::AccumulationType kind, float value) {
        Quor::Data::Data_ArmorEffect_ActorProperty e;
        e.m_propertyType = Code::额外攻击力;
        e.m_accmulationType = kind;
        e.m_dynamicValue = true;
        e.m_container_formula = Container_Formula::Simple(value);
        return e;
    };
    const auto add = effect(PropertyHelper::AccumulationType::始终相加, 5);
    const auto addThenMultiply = effect(PropertyHelper::AccumulationType::先相加后相乘, 0.5f);
    const auto multiply = effect(PropertyHelper::AccumulationType::始终相乘, -0.25f);
    // The multiplying entry is registered first on purpose of the order check: folded in order of
    // registration, it would scale the terms before the 5 was added, and the result would not be
    // −20.
    unit->Add_PropertyValue_Dynamic(&piece, &multiply);
    unit->Add_PropertyValue_Dynamic(&piece, &add);
    unit->Add_PropertyValue_Dynamic(&piece, &addThenMultiply);
    // (10 + 5 + 5) × (1.5 + 0.5) × 2 × −0.25 = −20: a live value keeps its sign.
    EXPECT_FLOAT_EQ(unit->Attack_Total(), -20);
    // Starts at 1 so that the 0 below proves the call writes its output even when it finds no
    // entry and returns false.
    float value = 1;
    EXPECT_FALSE(unit->Get_PropertyValue_Dynamic(Code::额外防御力, value));
    EXPECT_FLOAT_EQ(value, 0);
}

// Two kinds of self-reference are covered, a live entry and a dynamic lock that both read the
// attack total they take part in. Each is left out while its own formula is being evaluated, which
// is what ends the recursion.
TEST_F(ActorPropertyTest, AFormulaThatReadsItsOwnPropertySeesTheStoredTotalInsteadOfRecursing) {
    TestUnit* unit = MakeUnit("unit");
    unit->bases[1] = 40;
    // The stored total has to be 40 before the live entry is added, because the inner read falls
    // back to it.
    unit->Update_Attack_Total();
    Quor::Data::Slot_Handler_Armor piece;
    piece.m_owner = unit;

    Quor::Data::Data_ArmorEffect_ActorProperty live;
    live.m_propertyType = Code::额外攻击力;
    live.m_accmulationType = PropertyHelper::AccumulationType::始终相加;
    // Registered under 额外攻击力 but reading 总攻击力, the entry feeds the very total it asks for.
    live.m_container_formula = WearerReads(Code::总攻击力, 0.5f);
    unit->Add_PropertyValue_Dynamic(&piece, &live);
    EXPECT_FLOAT_EQ(unit->Attack_Total(), 60) << "40 + 0.5 × the stored 40";

    Quor::Data::Data_ArmorEffect_StateLock lock;
    lock.m_propertyType = Code::总攻击力;
    lock.m_dynamicValue = true;
    // The layers peel off one at a time: the lock's formula reads attack without the lock, that
    // read folds the live entry, and the entry reads the stored 40. So 2 × (40 + 0.5 × 40) = 120.
    lock.m_container_formula = WearerReads(Code::总攻击力, 2);
    unit->m_actorHandler_stateLock->Register(&piece, &lock);
    EXPECT_FLOAT_EQ(unit->Attack_Total(), 120) << "2 × the unlocked read, which is the live 60";
}

// Both locks carry the same code and stay registered together, so the change from 7 to 30 comes
// from precedence and not from removing the fixed one.
TEST_F(ActorPropertyTest, ADynamicLockFollowsItsFormulaAndWinsOverAFixedOne) {
    TestUnit* unit = MakeUnit("unit");
    Quor::Data::Slot_Handler_Armor piece;
    piece.m_owner = unit;
    unit->bases[2] = 10;
    // Stores defence 10, which the dynamic lock below turns into 3 × 10 = 30.
    unit->Update_Defence_Total();
    Quor::Data::Data_ArmorEffect_StateLock fixed;
    fixed.m_propertyType = Code::总攻击力;
    fixed.m_container_formula = Container_Formula::Simple(7);
    Quor::Data::Data_ArmorEffect_StateLock dynamic;
    dynamic.m_propertyType = Code::总攻击力;
    dynamic.m_dynamicValue = true;
    dynamic.m_container_formula = WearerReads(Code::总防御力, 3);
    unit->m_actorHandler_stateLock->Register(&piece, &fixed);
    EXPECT_FLOAT_EQ(unit->Attack_Total(), 7);
    unit->m_actorHandler_stateLock->Register(&piece, &dynamic);
    EXPECT_FLOAT_EQ(unit->Attack_Total(), 30);
    unit->m_defence_plus = 5;
    // Refreshes the stored defence to 10 + 5 = 15. Nothing is done to the lock or to attack, yet
    // the next attack read gives 3 × 15 = 45.
    unit->Update_Defence_Total();
    EXPECT_FLOAT_EQ(unit->Attack_Total(), 45) << "read again at every read";
}

// The two mistakes surface at different moments: a fixed lock with an unsuitable code is refused
// while it is registered, but a live entry with one is accepted and throws when its value is asked
// for.
TEST_F(ActorPropertyTest, LocksOfCodesOutsideTheTableAndLiveValuesOfOtherCodesAreDataErrors) {
    TestUnit* unit = MakeUnit("unit");
    Quor::Data::Slot_Handler_Armor piece;
    piece.m_owner = unit;
    Quor::Data::Data_ArmorEffect_StateLock lock;
    lock.m_propertyType = Code::基础攻击力;
    lock.m_container_formula = Container_Formula::Simple(1);
    // Written out instead of using EXPECT_THROW because the message is compared too. FAIL covers
    // the path on which nothing is thrown.
    try {
        unit->m_actorHandler_stateLock->Register(&piece, &lock);
        FAIL() << "a fixed lock of 基础攻击力 was registered";
    } catch (const Quor::Data::NotImplementedError& e) {
        EXPECT_STREQ(e.what(),
                     "<ValueClamp> error,reason:property type cannot match,the type is 基础攻击力.");
    }
    Quor::Data::Data_ArmorEffect_ActorProperty live;
    live.m_propertyType = Code::总攻击力;
    unit->Add_PropertyValue_Dynamic(&piece, &live);
    float value = 0;
    EXPECT_THROW(unit->Get_PropertyValue_Dynamic(Code::总攻击力, value), Quor::Data::NotImplementedError);
}

// ---- Bans ----

struct BanCase {
    // One combination of the three flag sets that decide a ban, with the four answers expected for
    // it.
    std::string name;
    Controller_Base::BanType bans;
    Controller_Base::ForceBanType forceBans;
    Quor::Enum_State::KeywordType keywords;
    // The rows fill these by position: normal attack, skill, the unit's own motion, then motion
    // forced on it.
    bool normalAtk, skill, positiveMotion, negativeMotion;
};

void PrintTo(const BanCase& c, std::ostream* os) {
    *os << c.name;
}

using Ban = Controller_Base::BanType;
using Force = Controller_Base::ForceBanType;
using Keyword = Quor::Enum_State::KeywordType;

// The rows pin down precedence. Super armour (霸体) cancels a stun completely, while invincibility
// (无敌) gives back just the positive motion. Force bans ignore both keywords: the hook still bans
// all four actions under super armour, and the training lock still bans positive motion on an
// invincible unit. Negative motion is banned in the hook row alone.
const std::vector<BanCase> kBans = {
    {"Free", Ban{}, Force{}, Keyword{}, false, false, false, false},
    {"Stunned", Ban::眩晕, Force{}, Keyword{}, true, true, true, false},
    {"StunnedWithSuperArmour", Ban::眩晕, Force{}, Keyword::霸体, false, false, false, false},
    {"StunnedAndInvincible", Ban::眩晕, Force{}, Keyword::无敌, true, true, false, false},
    {"Rooted", Ban::禁锢, Force{}, Keyword{}, false, false, true, false},
    {"Disarmed", Ban::缴械, Force{}, Keyword{}, true, false, false, false},
    {"Silenced", Ban::沉默, Force{}, Keyword{}, false, true, false, false},
    {"HookedWithSuperArmour", Ban{}, Force::抓钩, Keyword::霸体, true, true, true, true},
    {"TrainingMotionLock", Ban{}, Force::训练场锁主动位移, Keyword::无敌, false, false, true, false},
};

class BanTest : public actortest::ActorTest, public ::testing::WithParamInterface<BanCase> {};

// The flags are written straight onto the unit and its state component, without running any state
// or skill, so a row tests the combining rule by itself.
TEST_P(BanTest, ControlForceAndKeywordFlagsDecideWhatIsBanned) {
    const BanCase& c = GetParam();
    TestUnit* unit = MakeUnit("unit");
    unit->set_AllBan(c.bans);
    unit->set_AllForceBan(c.forceBans);
    unit->m_actorHandler_state->m_keywordType = c.keywords;
    EXPECT_EQ(unit->Ban_NormalAtk(), c.normalAtk);
    EXPECT_EQ(unit->Ban_Skill(), c.skill);
    EXPECT_EQ(unit->Ban_PositiveMotion(), c.positiveMotion);
    EXPECT_EQ(unit->Ban_NegativeMotion(), c.negativeMotion);
}

INSTANTIATE_TEST_SUITE_P(Flags, BanTest, ::testing::ValuesIn(kBans), quor::test::ByName());

// Activation has to leave nothing behind from before it, so the unit is first loaded with flags
// that would show up afterwards.
TEST_F(ActorPropertyTest, ActivationClearsEveryBanAndFillsHealthAndEnergyFromTheTotals) {
    TestUnit* unit = MakeUnit("unit");
    unit->set_AllBan(Ban::眩晕);
    unit->set_AllForceBan(Force::免死亡 | Force::训练场锁生命值 | Force::抓钩);
    // No update is called after this, so the 250 seen below also proves that activation folds the
    // totals before it fills health from them.
    unit->bases[0] = 250;
    unit->maxEnergy = 80;
    unit->Active({3, 4});
    EXPECT_TRUE(unit->Alive());
    EXPECT_EQ(unit->AllBan(), Ban{});
    EXPECT_EQ(unit->AllForceBan(), Force{});
    EXPECT_EQ(unit->CurrentTeam(), ActorHelper::ActorTeam::TeamB);
    EXPECT_FLOAT_EQ(unit->MaxHealth_Begin(), 250);
    EXPECT_FLOAT_EQ(unit->CurrentHealth(), 250);
    EXPECT_FLOAT_EQ(unit->CurrentEnergy(), 80);
    EXPECT_FLOAT_EQ(unit->Position().x, 3);
    EXPECT_FLOAT_EQ(unit->Position().y, 4);
    // Activation enters the unit in the battle's list of live actors, and set_Alive(false) below
    // takes it out again.
    EXPECT_EQ(actorSeams.battle.liveActors, std::vector<Controller_Base*>{unit});

    unit->set_Alive(false);
    EXPECT_FLOAT_EQ(unit->CurrentHealth(), 0) << "leaving play empties health";
    EXPECT_TRUE(actorSeams.battle.liveActors.empty());
}

TEST_F(ActorPropertyTest, AliveUnitsTickTheirEightComponentsInTheirFixedOrderOnTheBattleTick) {
    TestUnit* unit = MakeUnit("unit");
    std::vector<std::string> ticks;
    auto& hub = *unit->m_actorHandler_event;
    // The callables keep a reference to ticks and a pointer to the name. String literals last for
    // the whole program, and ticks lives until the test body ends.
    auto record = [&ticks](const char* name) {
        return Quor::Tools::Listener<>::Callable([&ticks, name] { ticks.push_back(name); });
    };
    // Subscribed in another order than they are raised.
    hub._onTick_armor.AddListener_Persistent(record("armor"));
    hub._onTick_state.AddListener_Persistent(record("state"));
    hub._onTick_motion.AddListener_Persistent(record("motion"));
    hub._onTick_generater.AddListener_Persistent(record("generater"));
    hub._onTick_skill.AddListener_Persistent(record("skill"));
    hub._onTick_immunity.AddListener_Persistent(record("immunity"));
    hub._onTick_characteristic.AddListener_Persistent(record("characteristic"));
    hub._onTick_fsm.AddListener_Persistent(record("fsm"));
    Frames(1);
    // The listeners are already in place here, so the silence comes from the unit not being
    // active.
    EXPECT_TRUE(ticks.empty()) << "not alive: no tick";
    unit->Active({0, 0});
    Frames(1);
    EXPECT_EQ(ticks, (std::vector<std::string>{"motion", "immunity", "skill", "fsm", "characteristic",
                                               "state", "generater", "armor"}));
    // The unit is still alive, so what stops the ticks is that recycling the hub drops its
    // listeners, persistent ones included.
    unit->m_actorHandler_event->ToRecycle();
    ticks.clear();
    Frames(1);
    EXPECT_TRUE(ticks.empty());
}

}  // namespace
