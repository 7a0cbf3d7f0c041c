// Formula evaluation: the fold rules, every operand type in each evaluator, conditions, absent units, errors,
// the random formula's draw, and formulas read from data.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/formulas/Container_Formula.h"
#include "data/formulas/Container_Formula_Simple.h"
#include "data/formulas/Container_RandomFormula.h"
#include "data/formulas/FormulaHelper.h"
#include "data/records/DataTypes.h"
#include "data/records/NotImplementedError.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Random.h"
#include "tests/data/FormulaFakes.h"
#include "tests/support/engine/PackageBuilder.h"

namespace rulestest {
namespace {

using Quor::Data::Container_Formula;
using Quor::Data::Container_Formula_Simple;
using Quor::Data::Container_RandomFormula;
using Quor::Data::FormulaHelper;
using Quor::Data::NotImplementedError;
using Quor::Data::PropertyHelper;
using Formula = Container_Formula::Formula;
using Item = Formula::Item;
using Type = Item::ValueType;
using Symbol = FormulaHelper::CalculateSymbol;
using Kind = IFormulaActor::StateAssetKind;

// ---- Building formulas ----

Item Constant(float value, Symbol symbol = Symbol::Plus) {
    // Stands for itself in every evaluator, since a plain number needs no unit, target or piece.
    // The other fields of the item keep their defaults.
    Item item;
    item.m_valueType = Type::纯数值;
    item.m_float = value;
    item.m_calculateSymbol = symbol;
    return item;
}

// Sets just the type and the symbol. The caller must fill in the fields its type reads, such as
// m_string for 状态记录层数 or m_int for 装备品质值.
Item Operand(Type type, Symbol symbol = Symbol::Plus) {
    Item item;
    item.m_valueType = type;
    item.m_calculateSymbol = symbol;
    return item;
}

// The symbol here says how the finished value of the formula folds into the running result. It is
// separate from the symbols of the items, which fold inside the formula.
Formula MakeFormula(std::vector<Item> items, Symbol symbol = Symbol::Plus, std::string judge = {}) {
    Formula formula;
    formula.m_list_item = std::move(items);
    formula.m_calculateSymbol = symbol;
    formula.m_data_judge_simple.Reset(std::move(judge));
    return formula;
}

Container_Formula MakeContainer(std::vector<Formula> formulas) {
    Container_Formula container;
    // A default container is in simple mode and would yield m_simpleValue without looking at the
    // list, so the mode has to be switched off before the formulas count.
    container.m_simpleMode = false;
    container.m_list_formula = std::move(formulas);
    return container;
}

// A data asset holding one container of each kind, to read them from JSON.
class FormulaHolder : public Quor::Data::SoDataBase {
  public:
    Container_Formula m_container_formula;
    Container_Formula_Simple m_container_formula_simple;
    Container_RandomFormula m_container_randomFormula;
    // The keys must match those of the "holder" entry that FormulaDataTest writes.
    // m_container_randomFormula has a capital F in the middle, unlike its two neighbours.
    void Read(engine::JsonReader& r) override {
        r.Field("m_container_formula", m_container_formula);
        r.Field("m_container_formula_simple", m_container_formula_simple);
        r.Field("m_container_randomFormula", m_container_randomFormula);
    }
};

// A fixture package holds the combat-layer assets that operands and conditions name.
class FormulaTest : public ::testing::Test {
  protected:
    // The type names must be registered before a test loads assets from the package. The work is
    // done here and not in a constructor, so that the virtual AddPackageEntries reaches the
    // override of a derived fixture.
    void SetUp() override {
        Quor::Data::RegisterDataTypes(registry_);
        RegisterFakes(registry_);
        registry_.Register<FormulaHolder>("Test_FormulaHolder");
        quor::test::PackageBuilder builder;
        // One class serves for steps, checks, judges and states alike, because FakeUnit looks its
        // answers up by location and never reads the contents of the asset.
        for (const char* location : {"step_a", "step_never", "check_a", "judge_true", "judge_false",
                                     "state_p", "state_v", "state_e"}) {
            builder.Data(location, {{"$type", "Test_CombatAsset"}});
        }
        // Has to come before Open, so that the entries of a derived fixture are part of the
        // package.
        AddPackageEntries(builder);
        package_ = builder.Open();
        package_->SetTypeRegistry(registry_);
        // The default is global and points at an object this fixture owns. TearDown resets it
        // before package_ is destroyed, so no later test meets a dangling default.
        engine::AssetPackage::SetDefault(package_.get());
        // A fixed seed makes the draws repeatable. RandomOperandIsDrawnAtEveryEvaluation seeds
        // with the same 1234 again to replay its first draw, so the two numbers must stay equal.
        engine::Random::InitState(1234);

        // Index 1 is the total attack. The three units get different values (target 50, source
        // 150, wearer 40), so the result of an attack operand tells which unit was read.
        target_.total[1] = 50;
        source_.total[1] = 150;
        wearer_.total[1] = 40;
        armor_.owner = &wearer_;
        info_.armor = &armor_;
        // Only the source holds judge answers, and a FakeUnit without an entry answers true. A
        // formula skipped for "judge_false" therefore proves that the source was the one asked.
        source_.judges = {{"judge_true", true}, {"judge_false", false}};
    }
    void TearDown() override { engine::AssetPackage::SetDefault(nullptr); }
    // Tests that read formulas from data add their own entries here.
    virtual void AddPackageEntries(quor::test::PackageBuilder&) {}

    // The result starts at -1 so that an evaluator which left it untouched would be noticed: a
    // container without formulas must give 0, not -1.
    float SourceTarget(const Container_Formula& container, IFormulaActor* target) {
        float result = -1;
        FormulaHelper::GetContainerResult(container, &source_, target, info_, result);
        return result;
    }
    // The overload without a target. The record is still passed, because the piece operands get
    // their armour from it.
    float SourceOnly(const Container_Formula& container) {
        float result = -1;
        FormulaHelper::GetContainerResult(container, &source_, info_, result);
        return result;
    }
    // This overload sees just the piece; it can reach a unit through the owner of the piece, but
    // has no source, target or record.
    float ArmorOnly(const Container_Formula& container) {
        float result = -1;
        FormulaHelper::GetContainerResult(container, armor_, result);
        return result;
    }

    // Members are destroyed in reverse order, so the registry declared first outlives the package
    // that was given it in SetUp.
    engine::TypeRegistry registry_;
    std::unique_ptr<engine::AssetPackage> package_;
    FakeUnit source_, target_, wearer_;
    FakeArmor armor_;
    FakeInfo info_;
};

// ---- Fold rules ----

struct CalculateCase {
    Symbol symbol;
    float origin, change, expected;
};

// The remainder takes the sign of the origin: -7 mod 3 is -1 and 7 mod -3 is 1. Fractions work as
// well, so 5.5 mod 2 is 1.5. A symbol outside the enum, such as 3 or 200, leaves the origin as it
// was.
TEST(FormulaFoldTest, SymbolsFoldByTruncatedRemainder) {
    const CalculateCase cases[] = {
        {Symbol::Plus, 3, 4, 7},           {Symbol::Multiply, 3, 4, 12},
        {Symbol::Mod, 10, 3, 1},           {Symbol::Mod, -7, 3, -1},
        {Symbol::Mod, 7, -3, 1},           {Symbol::Mod, 5.5f, 2, 1.5f},
        {static_cast<Symbol>(3), 3, 4, 3}, {static_cast<Symbol>(200), 3, 4, 3},
    };
    for (const CalculateCase& c : cases) {
        float value = c.origin;
        FormulaHelper::Calculate(c.symbol, value, c.change);
        EXPECT_FLOAT_EQ(value, c.expected)
            << static_cast<int>(c.symbol) << ": " << c.origin << ", " << c.change;
    }
    // A zero divisor gives not-a-number, not an exception. It stands outside the table because NaN
    // equals nothing, itself included, so the float comparison could not check it.
    float value = 5;
    FormulaHelper::Calculate(Symbol::Mod, value, 0);
    EXPECT_TRUE(std::isnan(value));
}

TEST(FormulaFoldTest, SymbolTexts) {
    EXPECT_EQ(FormulaHelper::ToString(Symbol::Plus), "+");
    EXPECT_EQ(FormulaHelper::ToString(Symbol::Multiply), "×");
    EXPECT_EQ(FormulaHelper::ToString(Symbol::Mod), "%");
    // Unlike Calculate, which ignores an unknown symbol, the text lookup refuses it.
    EXPECT_THROW(FormulaHelper::ToString(static_cast<Symbol>(3)), NotImplementedError);
}

struct ContainerCase {
    const char* name;
    std::vector<Formula> formulas;
    float expected;  // NaN: not-a-number expected
};

// Two folds are nested, and both start from 0: the items build the value of their formula, then
// that value folds into the result. For the items 2, 3, ×4, %6 the steps are 0 + 2 = 2, 2 + 3 = 5,
// 5 × 4 = 20, 20 mod 6 = 2. A leading Multiply therefore always starts as 0 × v.
TEST_F(FormulaTest, FormulasFoldIntoTheResultInListOrder) {
    const float nan = std::nanf("");
    const ContainerCase cases[] = {
        {"no formulas", {}, 0},
        {"a first formula under Multiply gives 0", {MakeFormula({Constant(7)}, Symbol::Multiply)}, 0},
        {"a first formula under Mod gives 0", {MakeFormula({Constant(7)}, Symbol::Mod)}, 0},
        {"0 mod 0 is not a number", {MakeFormula({}, Symbol::Mod)}, nan},
        {"(0 + (10 mod 3)) × 2",
         {MakeFormula({Constant(10), Constant(3, Symbol::Mod)}, Symbol::Plus),
          MakeFormula({Constant(2)}, Symbol::Multiply)},
         2},
        {"r mod v", {MakeFormula({Constant(10)}), MakeFormula({Constant(4)}, Symbol::Mod)}, 2},
        {"operands fold left to right from 0",
         {MakeFormula({Constant(2), Constant(3), Constant(4, Symbol::Multiply), Constant(6, Symbol::Mod)})},
         2},
        {"an item under Multiply first multiplies 0",
         {MakeFormula({Constant(5, Symbol::Multiply), Constant(1)})},
         1},
    };
    for (const ContainerCase& c : cases) {
        const Container_Formula container = MakeContainer(c.formulas);
        // The cases hold nothing but constants, so the three evaluators must agree on each. An
        // operand that reads a unit would not belong in this table.
        const float results[] = {SourceTarget(container, &target_), SourceOnly(container),
                                 ArmorOnly(container)};
        for (float result : results) {
            // NaN needs its own branch, as EXPECT_FLOAT_EQ fails even when both sides are NaN.
            if (std::isnan(c.expected)) {
                EXPECT_TRUE(std::isnan(result)) << c.name;
            } else {
                EXPECT_FLOAT_EQ(result, c.expected) << c.name;
            }
        }
    }
}

TEST_F(FormulaTest, SimpleModeYieldsItsConstant) {
    // The list would give 100, so a result of 4.5 shows that simple mode passes over the formulas
    // it still carries.
    Container_Formula container = MakeContainer({MakeFormula({Constant(100)})});
    container.m_simpleMode = true;
    container.m_simpleValue = 4.5f;
    EXPECT_FLOAT_EQ(SourceTarget(container, &target_), 4.5f);
    EXPECT_FLOAT_EQ(SourceOnly(container), 4.5f);
    EXPECT_FLOAT_EQ(ArmorOnly(container), 4.5f);
    EXPECT_FLOAT_EQ(SourceTarget(Container_Formula(), nullptr), 0.0f);
    // Simple mode reads no unit at all, not even the source.
    float result = -1;
    // A null source is accepted here because the constant is returned before a unit is needed.
    // With a formula list the same call throws std::invalid_argument, as
    // SourceEvaluatorReadsTheSourceAndRefusesUnknownTypes checks.
    FormulaHelper::GetContainerResult(Container_Formula(), nullptr, info_, result);
    EXPECT_FLOAT_EQ(result, 0.0f);
}

// ---- Every operand type ----

struct OperandCase {
    const char* name;
    std::function<Item()> item;
    // Starting from 10 keeps the outcomes apart: a value v that is multiplied in gives 10 × v, a
    // value of 0 gives 0, an operand that is skipped or finds nothing leaves 10, and a type that
    // adds straight in gives 10 + v.
    float expected;  // of the formula [纯数值 10 under Plus, the operand under Multiply]
};

TEST_F(FormulaTest, EveryOperandTypeFoldsIntoItsFormula) {
    // Three remembered targets, of which two pass the check and one fails, so that counting the
    // passing and the failing ones gives different numbers.
    FakeUnit hitA, hitB, missC;
    missC.checkPasses = false;
    source_.memoryTargets["step_a"] = {&hitA, &hitB, &missC};
    source_.memoryExecute["step_a"] = 12;
    // The key 100 has to be the code of 自身生命受到的伤害值, the event that the 事件触发值 case reads. FakeUnit
    // throws for a code without an entry.
    source_.memoryValues[100] = 3.3f;
    target_.notes["mark"] = 3;
    target_.skillTags = {1, 2, 2, 3};
    // Remaining times are found by kind, caster and asset together. Each entry has its own time,
    // so a lookup that mixed up two kinds would show in the sum.
    target_.stateTimes[{Kind::Property, &source_, "state_p"}] = 2.5f;
    target_.stateTimes[{Kind::Event_ValueChange, &source_, "state_v"}] = 1.5f;
    target_.stateTimes[{Kind::Event_Execute, &source_, "state_e"}] = 4;
    // A decoy: it has the right kind and asset for one of the last cases but the wrong caster. If
    // the caster were ignored, that case would give 10 + 9 = 19 instead of 10.
    target_.stateTimes[{Kind::Property, &target_, "state_e"}] = 9;  // cast by the target itself
    armor_.values[1] = 30;

    // m_boolean chooses the unit: false reads the target (10 × 50 = 500), true the source (10 ×
    // 150 = 1500).
    auto property = [](bool fromSource) {
        Item item = Operand(Type::角色属性值, Symbol::Multiply);
        item.m_propertyType = PropertyHelper::PropertyType::总攻击力;
        item.m_boolean = fromSource;
        return item;
    };
    // With a check set, m_boolean is the answer that gets counted: true counts the two targets
    // that pass (20), false the one that fails (10).
    auto counted = [](std::string check, bool counts) {
        Item item = Operand(Type::效果目标数量, Symbol::Multiply);
        item.m_data_execute.Reset("step_a");
        item.m_data_check_target.Reset(std::move(check));
        item.m_boolean = counts;
        return item;
    };
    auto state = [](Type type, const char* asset) {
        Item item = Operand(type, Symbol::Multiply);
        item.m_soData_state.Reset(asset);
        return item;
    };
    const OperandCase cases[] = {
        {"角色属性值 of the target", [&] { return property(false); }, 500},
        {"角色属性值 of the source", [&] { return property(true); }, 1500},
        {"纯数值", [] { return Constant(7.5f, Symbol::Multiply); }, 75},
        {"随机数 with equal bounds",
         [] {
             // With both bounds at 2 the draw can only be 2, which makes a random operand testable
             // by an exact value.
             Item item = Operand(Type::随机数, Symbol::Multiply);
             item.m_float = item.m_float2 = 2;
             return item;
         },
         20},
        {"状态记录层数 of the target",
         [] {
             Item item = Operand(Type::状态记录层数, Symbol::Multiply);
             item.m_string = "mark";
             return item;
         },
         30},
        {"状态记录层数 of an absent note",
         [] {
             // An absent note counts as 0 and is still multiplied in, so the whole formula becomes
             // 0; it is not passed over.
             Item item = Operand(Type::状态记录层数, Symbol::Multiply);
             item.m_string = "none";
             return item;
         },
         0},
        {"效果伤疗值 of the source's step",
         [] {
             Item item = Operand(Type::效果伤疗值, Symbol::Multiply);
             item.m_data_execute.Reset("step_a");
             return item;
         },
         120},
        {"效果伤疗值 of a step never run",
         [] {
             // FakeUnit answers 0 for a step it does not remember, stores that 0 and records the
             // location. The check after the loop relies on that record.
             Item item = Operand(Type::效果伤疗值, Symbol::Multiply);
             item.m_data_execute.Reset("step_never");
             return item;
         },
         0},
        {"效果目标数量, all targets", [&] { return counted("", false); }, 30},
        {"效果目标数量, targets passing the check", [&] { return counted("check_a", true); }, 20},
        {"效果目标数量, targets failing the check", [&] { return counted("check_a", false); }, 10},
        {"事件触发值 of the source",
         [] {
             Item item = Operand(Type::事件触发值, Symbol::Multiply);
             item.m_eventType.m_enum = Quor::Data::Enum_EventType_ValueChange::Enum::自身生命受到的伤害值;
             return item;
         },
         33},
        {"装备穿戴者属性值 of the record's piece",
         [] {
             // The wearer is reached through the record, its piece and the owner of the piece: 10
             // × 40 = 400.
             Item item = Operand(Type::装备穿戴者属性值, Symbol::Multiply);
             item.m_propertyType = PropertyHelper::PropertyType::总攻击力;
             return item;
         },
         400},
        {"装备品质值 of group 1",
         [] {
             Item item = Operand(Type::装备品质值, Symbol::Multiply);
             item.m_int = 1;
             return item;
         },
         300},
        // Types 9 to 12 add straight into the running value whatever their symbol.
        {"携带技能数量 adds under Multiply", [] { return Operand(Type::携带技能数量, Symbol::Multiply); },
         14},
        {"携带技能数量 with a filter",
         [] {
             // Mod makes the straight addition visible: 10 + 2 skills of tag 2 is 12, while a real
             // remainder would give 10 mod 2 = 0.
             Item item = Operand(Type::携带技能数量, Symbol::Mod);
             auto filter = std::make_shared<FakeSkillFilter>();
             filter->m_tag = 2;
             item.m_skillFilter = Quor::Data::InlineObject(filter);
             return item;
         },
         12},
        {"角色属性类状态剩余时间", [&] { return state(Type::角色属性类状态剩余时间, "state_p"); }, 12.5f},
        {"事件变值类状态剩余时间", [&] { return state(Type::事件变值类状态剩余时间, "state_v"); }, 11.5f},
        {"事件执行类状态剩余时间", [&] { return state(Type::事件执行类状态剩余时间, "state_e"); }, 14},
        {"a state asset of another kind finds nothing",
         [&] { return state(Type::角色属性类状态剩余时间, "state_v"); }, 10},
        {"a state cast by another unit finds nothing",
         [&] { return state(Type::角色属性类状态剩余时间, "state_e"); }, 10},
        {"a state without an asset finds nothing", [&] { return state(Type::事件执行类状态剩余时间, ""); },
         10},
    };
    for (const OperandCase& c : cases) {
        const Container_Formula container = MakeContainer({MakeFormula({Constant(10), c.item()})});
        EXPECT_FLOAT_EQ(SourceTarget(container, &target_), c.expected) << c.name;
    }
    // Exactly one entry is expected: the known "step_a" must not be recorded, and "step_never"
    // must be asked for just once.
    EXPECT_EQ(source_.storedEmptyMemories, std::vector<std::string>{"step_never"});
}

TEST_F(FormulaTest, RandomOperandIsDrawnAtEveryEvaluation) {
    Item item = Operand(Type::随机数);
    item.m_float = 1;
    item.m_float2 = 3;
    const Container_Formula container = MakeContainer({MakeFormula({item})});
    std::vector<float> draws;
    for (int i = 0; i < 50; ++i) {
        const float value = SourceTarget(container, &target_);
        ASSERT_GE(value, 1.0f);
        ASSERT_LE(value, 3.0f);
        draws.push_back(value);
    }
    // Different first and last values show that the evaluator draws anew on each call and does not
    // keep a number in the container.
    EXPECT_NE(draws.front(), draws.back());
    // Replays the first draw from the seed of SetUp. This holds only while nothing else draws
    // between SetUp and the first evaluation of this test.
    engine::Random::InitState(1234);
    EXPECT_FLOAT_EQ(SourceTarget(container, &target_), draws.front());
}

TEST_F(FormulaTest, WithoutATargetOnlyTargetReadsAreSkipped) {
    source_.memoryExecute["step_a"] = 12;
    source_.memoryValues[100] = 3;
    armor_.values[0] = 0.5f;
    std::vector<Item> items;
    // These types read the target while m_boolean is false, its default, so without a target they
    // must add nothing.
    for (Type type : {Type::角色属性值, Type::状态记录层数, Type::携带技能数量, Type::角色属性类状态剩余时间,
                      Type::事件变值类状态剩余时间, Type::事件执行类状态剩余时间}) {
        Item item = Operand(type);
        // Gives the state types a valid asset, so that the missing target, and not a missing
        // asset, is what they are skipped for.
        item.m_soData_state.Reset("state_p");
        items.push_back(item);
    }
    Item random = Operand(Type::随机数);
    random.m_float = random.m_float2 = 5;
    Item remembered = Operand(Type::效果伤疗值);
    remembered.m_data_execute.Reset("step_a");
    Item eventValue = Operand(Type::事件触发值);
    eventValue.m_eventType.m_enum = Quor::Data::Enum_EventType_ValueChange::Enum::自身生命受到的伤害值;
    // m_int is left at its default, which selects group 0, where the 0.5 was set above.
    Item quality = Operand(Type::装备品质值);
    items.insert(items.end(), {Constant(1), random, remembered, eventValue, quality});
    const Container_Formula container = MakeContainer({MakeFormula(items)});

    // The five operands that need no target still count: 1 + 5 + 12 + 3 + 0.5 = 21.5.
    EXPECT_FLOAT_EQ(SourceTarget(container, nullptr), 1 + 5 + 12 + 3 + 0.5f);
    // A destroyed unit must be treated like a null target, even though its plain fields could
    // still be read.
    target_.destroyed = true;
    EXPECT_FLOAT_EQ(SourceTarget(container, &target_), 1 + 5 + 12 + 3 + 0.5f);

    // The same reads with m_boolean take the source instead.
    Item own = Operand(Type::角色属性值);
    own.m_propertyType = PropertyHelper::PropertyType::总攻击力;
    own.m_boolean = true;
    EXPECT_FLOAT_EQ(SourceTarget(MakeContainer({MakeFormula({own})}), nullptr), 150);
}

TEST_F(FormulaTest, ConditionsSkipWholeFormulasOnlyWithATarget) {
    // The large 100 makes the skip plain to see: (5 + 100) × 2 = 210 when the condition is not
    // read, 5 × 2 = 10 when it drops the middle formula.
    const Container_Formula container =
        MakeContainer({MakeFormula({Constant(5)}), MakeFormula({Constant(100)}, Symbol::Plus, "judge_false"),
                       MakeFormula({Constant(2)}, Symbol::Multiply, "judge_true")});
    EXPECT_FLOAT_EQ(SourceTarget(container, &target_), 10);  // (5, skipped) × 2
    EXPECT_FLOAT_EQ(SourceOnly(container), 210);             // the source evaluator reads no condition
    EXPECT_FLOAT_EQ(ArmorOnly(container), 210);
}

TEST_F(FormulaTest, SourceEvaluatorReadsTheSourceAndRefusesUnknownTypes) {
    source_.notes["mark"] = 4;
    // Without a target the source takes its place, so the state has to sit on the source and be
    // cast by the source to be found: 4 + 1.5 = 5.5.
    source_.stateTimes[{Kind::Property, &source_, "state_p"}] = 1.5f;
    Item note = Operand(Type::状态记录层数);
    note.m_string = "mark";
    Item ownState = Operand(Type::角色属性类状态剩余时间);
    ownState.m_soData_state.Reset("state_p");
    EXPECT_FLOAT_EQ(SourceOnly(MakeContainer({MakeFormula({note, ownState})})), 5.5f);

    // 13 is the first number past the known types 0 to 12. The constant before it shows what
    // remains when an evaluator skips the unknown item.
    const Container_Formula unknown =
        MakeContainer({MakeFormula({Constant(1), Operand(static_cast<Type>(13))})});
    // Caught by hand because the exact message is part of what is checked, which EXPECT_THROW
    // cannot see.
    try {
        SourceOnly(unknown);
        FAIL() << "type 13 was accepted";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "<GetContainerResult> error,reason:value type cannot match,the type is 13.");
    }
    EXPECT_FLOAT_EQ(SourceTarget(unknown, &target_), 1);  // skipped
    EXPECT_FLOAT_EQ(ArmorOnly(unknown), 1);               // skipped

    float result = 0;
    // The container also holds the unknown type, which would raise std::runtime_error. Getting
    // std::invalid_argument shows that the null source is refused before the items are read.
    EXPECT_THROW(FormulaHelper::GetContainerResult(unknown, nullptr, info_, result), std::invalid_argument);
}

TEST_F(FormulaTest, ArmourEvaluatorsReadOnlyTheirTypes) {
    armor_.values[2] = 7;
    // Holds one item of each type from 0 to 13, filled so that a type read by mistake changes the
    // sum: the random operand, for one, would add exactly 1.
    std::vector<Item> everyType;
    for (int t = 0; t <= 13; ++t) {
        Item item = Operand(static_cast<Type>(t));
        item.m_propertyType = PropertyHelper::PropertyType::总攻击力;
        item.m_float = item.m_float2 = 1;
        item.m_int = 2;
        everyType.push_back(item);
    }
    // 纯数值 1 + the wearer's attack 40 + quality value 7.
    EXPECT_FLOAT_EQ(ArmorOnly(MakeContainer({MakeFormula(everyType)})), 48);
    // A piece nobody wears is no error: the wearer's 40 drops out and 1 + 7 = 8 remains.
    armor_.owner = nullptr;
    EXPECT_FLOAT_EQ(ArmorOnly(MakeContainer({MakeFormula(everyType)})), 8);

    // The piece still has no owner at this point, so the items give 1 + 7 = 8 here as well.
    Container_Formula_Simple simple;
    Container_Formula_Simple::Formula formula;
    for (int t = 0; t <= 13; ++t) {
        Container_Formula_Simple::Formula::Item item;
        item.m_valueType = static_cast<Type>(t);
        item.m_float = 1;
        item.m_int = 2;
        formula.m_list_item.push_back(item);
    }
    formula.m_calculateSymbol = Symbol::Multiply;
    simple.m_list_formula.push_back(formula);
    float factor = 2;  // folds onto the caller's value: 2 × (1 + 7)
    FormulaHelper::GetContainerResult(simple, armor_, factor);
    EXPECT_FLOAT_EQ(factor, 16);
    // This evaluator never resets the value to 0, in contrast to the Container_Formula ones, so an
    // empty container must hand the caller's number back as it came.
    float unchanged = 3.25f;
    FormulaHelper::GetContainerResult(Container_Formula_Simple(), armor_, unchanged);
    EXPECT_FLOAT_EQ(unchanged, 3.25f);
}

TEST_F(FormulaTest, DataErrorsPropagate) {
    Item eventValue = Operand(Type::事件触发值);
    // source_ has no memory for this event, so FakeUnit throws std::logic_error. The evaluator
    // must let it through and not turn it into a 0.
    eventValue.m_eventType.m_enum = Quor::Data::Enum_EventType_ValueChange::Enum::召唤数量上限;
    EXPECT_THROW(SourceTarget(MakeContainer({MakeFormula({eventValue})}), &target_), std::logic_error);

    // A formula that reads the armour piece, run by an effect that carries none.
    info_.armor = nullptr;
    // A missing piece is an error, whereas a piece without an owner merely adds nothing. Both
    // evaluators that take the record have to refuse it.
    for (Type type : {Type::装备穿戴者属性值, Type::装备品质值}) {
        const Container_Formula container = MakeContainer({MakeFormula({Operand(type)})});
        EXPECT_THROW(SourceTarget(container, &target_), std::runtime_error) << static_cast<int>(type);
        EXPECT_THROW(SourceOnly(container), std::runtime_error) << static_cast<int>(type);
    }
    // A remembered-result operand without its step.
    EXPECT_THROW(SourceOnly(MakeContainer({MakeFormula({Operand(Type::效果伤疗值)})})), std::runtime_error);
}

// ---- Random formulas ----

Container_RandomFormula RandomWithPriorities(std::vector<int> priorities, float chance) {
    // The chance is a fixed number, so the draws need neither a unit nor a piece. Each item's
    // formula is a constant equal to its weight.
    Container_RandomFormula container;
    container.m_commonValue.m_valueType = Quor::Tools::ValueHelper::ValueType::指定数值;
    container.m_commonValue.m_customValue = chance;
    for (int priority : priorities) {
        Container_RandomFormula::RandomItem item;
        item.m_priority = priority;
        item.m_container_formula = Container_Formula::Simple(static_cast<float>(priority));
        container.m_list_randomItem.push_back(item);
    }
    return container;
}

// The weights are taken off the draw in list order until the rest is below 0. A draw of 1 goes 1 -
// 1 = 0, 0 - 0 = 0, 0 - 2 = -2 and picks index 2. A draw of 3, the full total, ends at exactly 0
// and picks nothing.
TEST(RandomFormulaTest, DrawStopsWhenTheRestFallsBelowZero) {
    const Container_RandomFormula container = RandomWithPriorities({1, 0, 2}, 1);
    EXPECT_FLOAT_EQ(container.Get_TotalPriority(), 3);
    struct DrawCase {
        float draw;
        int item;  // index, −1 for none
    };
    const DrawCase cases[] = {{0, 0}, {0.99f, 0}, {1, 2}, {2.99f, 2}, {3, -1}};  // weight 0 never taken
    for (const DrawCase& c : cases) {
        const Container_RandomFormula::RandomItem* picked = container.ItemOfDraw(c.draw);
        // Compared by address: ItemOfDraw points into the container's own list, so a picked item
        // is valid only as long as the container lives.
        const Container_RandomFormula::RandomItem* expected =
            c.item < 0 ? nullptr : &container.m_list_randomItem[static_cast<size_t>(c.item)];
        EXPECT_EQ(picked, expected) << c.draw;
    }
}

TEST(RandomFormulaTest, FailsWithoutAPickedItem) {
    engine::Random::InitState(5);
    const Container_RandomFormula::RandomItem* picked = nullptr;
    // A named container, because picked points into it after the call. The later calls can use
    // temporaries, since they leave picked null.
    const Container_RandomFormula certain = RandomWithPriorities({1, 3}, 1);
    EXPECT_TRUE(certain.Get_Formula(nullptr, nullptr, picked));
    ASSERT_NE(picked, nullptr);

    EXPECT_FALSE(RandomWithPriorities({1, 3}, 0).Get_Formula(nullptr, nullptr, picked));
    EXPECT_EQ(picked, nullptr);  // cleared first

    // An empty list or weights that are all 0 pick nothing: no success is reported.
    EXPECT_FALSE(RandomWithPriorities({}, 1).Get_Formula(nullptr, nullptr, picked));
    EXPECT_EQ(picked, nullptr);
    EXPECT_FALSE(RandomWithPriorities({0, 0}, 5).Get_Formula(nullptr, nullptr, picked));
    EXPECT_EQ(picked, nullptr);
}

TEST(RandomFormulaTest, ChanceComesFromTheDesignerNumber) {
    engine::Random::InitState(11);
    FakeArmor armor;
    armor.values[1] = 1;  // a certain chance from quality-value group 1
    // The fixed chance is 0, so success below can come only from the quality value of the piece.
    Container_RandomFormula container = RandomWithPriorities({1}, 0);
    container.m_commonValue.m_valueType = Quor::Tools::ValueHelper::ValueType::装备品质值;
    container.m_commonValue.m_armorQuality = 1;
    const Container_RandomFormula::RandomItem* picked = nullptr;
    const IFormulaArmor* piece = &armor;
    EXPECT_TRUE(container.Get_Formula(nullptr, piece, picked));
    EXPECT_EQ(picked, &container.m_list_randomItem[0]);

    // Half a chance passes about half the time; weights 1 : 3 share the picks about 1 : 3.
    Container_RandomFormula half = RandomWithPriorities({1, 3}, 0.5f);
    int passed = 0, first = 0;
    for (int i = 0; i < 4000; ++i) {
        if (!half.Get_Formula(nullptr, nullptr, picked)) continue;
        ++passed;
        if (picked == &half.m_list_randomItem[0]) ++first;
    }
    EXPECT_NEAR(passed, 2000, 150);
    EXPECT_NEAR(static_cast<double>(first) / passed, 0.25, 0.04);
}

// ---- Reading from data ----

class FormulaDataTest : public FormulaTest {
  protected:
    // SetUp calls this before it opens the package. Enum fields are written as numbers, so
    // renumbering one of those enums breaks this data.
    void AddPackageEntries(quor::test::PackageBuilder& builder) override {
        const nlohmann::json item_property = {
            {"m_valueType", 0}, {"m_calculateSymbol", 0}, {"m_propertyType", 22}, {"m_boolean", true}};
        // The filter carries no "$type": its class follows from the field, which is why
        // "SkillFilter" must be in the registry.
        const nlohmann::json item_skills = {{"m_valueType", 9}, {"m_skillFilter", {{"m_tag", 2}}}};
        const nlohmann::json item_count = {{"m_valueType", 5},
                                           {"m_data_execute", "step_a"},
                                           {"m_data_check_target", "check_a"},
                                           {"m_boolean", true}};
        builder.Data(
            "holder",
            {{"$type", "Test_FormulaHolder"},
             {"m_container_formula",
              {{"m_simpleMode", false},
               {"m_list_formula",
                {{{"m_list_item", {item_property, item_skills, item_count}}, {"m_calculateSymbol", 0}},
                 {{"m_list_item", {{{"m_valueType", 1}, {"m_float", 100}}}},
                  {"m_calculateSymbol", 0},
                  {"m_data_judge_simple", "judge_false"}}}}}},
             {"m_container_formula_simple",
              {{"m_list_formula",
                {{{"m_calculateSymbol", 1}, {"m_list_item", {{{"m_valueType", 8}, {"m_int", 1}}}}}}}}},
             {"m_container_randomFormula",
              {{"m_commonValue", {{"m_valueType", 2}, {"m_customValue", 1}}},
               {"m_list_randomItem",
                {{{"m_priority", 3},
                  {"m_valueChangeType", 2},
                  {"m_valueLimit", {{"m_maxLimit", true}, {"m_maxValue", 9}}},
                  {"m_container_formula", {{"m_simpleValue", 1.5}}}}}}}}});
    }
};

TEST_F(FormulaDataTest, ContainersReadFromData) {
    // The references inside the holder name assets of the same package, and "judge_false" gets its
    // answer from source_.judges. Were the second formula not skipped, the result would be 253.
    auto holder = package_->Load<FormulaHolder>("holder");
    FakeUnit hit;
    source_.memoryTargets["step_a"] = {&hit};
    target_.skillTags = {2, 2, 5};
    // 150 (source attack) + 2 skills of tag 2 + 1 target passing the check; the second formula's condition
    // fails.
    EXPECT_FLOAT_EQ(SourceTarget(holder->m_container_formula, &target_), 153);

    // Symbol 1 is Multiply and the item reads group 1, so the caller's 2.5 becomes 2.5 × 4 = 10.
    armor_.values[1] = 4;
    float factor = 2.5f;
    FormulaHelper::GetContainerResult(holder->m_container_formula_simple, armor_, factor);
    EXPECT_FLOAT_EQ(factor, 10);

    const Container_RandomFormula& random = holder->m_container_randomFormula;
    const Container_RandomFormula::RandomItem* picked = nullptr;
    // The chance of 1 and a single weighted item leave no room for luck. ASSERT is needed because
    // picked is dereferenced next.
    ASSERT_TRUE(random.Get_Formula(nullptr, nullptr, picked));
    EXPECT_EQ(picked->m_valueChangeType, Quor::Data::ValueChanger::ChangeType::Multiple);
    EXPECT_TRUE(picked->m_valueLimit.m_maxLimit);
    EXPECT_FLOAT_EQ(picked->m_valueLimit.m_maxValue, 9);
    EXPECT_TRUE(picked->m_container_formula.m_simpleMode);  // absent fields keep their defaults
    EXPECT_FLOAT_EQ(picked->m_container_formula.m_simpleValue, 1.5f);
}

TEST(FormulaReadTest, AnUnregisteredCombatClassIsAnErrorNamingTheField) {
    // A registry of its own, without RegisterFakes, so the holder is known but the class of its
    // filter is not.
    engine::TypeRegistry registry;
    registry.Register<FormulaHolder>("Test_FormulaHolder");
    const nlohmann::json json = {
        {"$type", "Test_FormulaHolder"},
        {"m_container_formula",
         {{"m_list_formula",
           {{{"m_list_item", {{{"m_valueType", 9}, {"m_skillFilter", {{"m_tag", 1}}}}}}}}}}}};
    try {
        // Through text, as data comes from files (numbers then read as unsigned where they are not negative).
        engine::DataAsset::FromJson(nlohmann::json::parse(json.dump()), "holder", "holder", registry);
        FAIL() << "an unknown skill filter class was accepted";
    } catch (const engine::AssetError& e) {
        // The search is case-sensitive, so "m_skillFilter" alone does not satisfy the second
        // check: the message has to name both the field and the class.
        EXPECT_NE(std::string(e.what()).find("m_skillFilter"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("SkillFilter"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace rulestest
