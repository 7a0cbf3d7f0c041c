/*
 * Evaluates formula containers to one float in three situations: a source actor alone, a source
 * with a target, or an armour piece alone. Each Container_Formula overload answers simple mode at
 * once; otherwise it packs its arguments into a Situation for FoldFormulas, which gets each item's
 * value from OperandOf and combines the values through Calculate. An operand yields a value, is
 * skipped as nullopt, or throws when required data is absent. The Container_Formula_Simple
 * overload bypasses this path and folds onto the value its caller passes in.
 */
#include "data/formulas/FormulaHelper.h"

#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "data/formulas/Container_Formula.h"
#include "data/formulas/Container_Formula_Simple.h"
#include "data/formulas/IFormulaActor.h"
#include "data/formulas/IFormulaArmor.h"
#include "data/formulas/IFormulaInfo.h"
#include "data/records/NotImplementedError.h"
#include "data/rules/PropertyHelper.h"
#include "engine/core/Random.h"

namespace Quor::Data {
namespace {

using Item = Container_Formula::Formula::Item;
using ValueType = Item::ValueType;

enum class Evaluator { Source, SourceTarget, Armor };

// The situation one evaluation runs in.
struct Situation {
    // The overloads fill these members by position, so their order matters. The armour evaluator
    // leaves info null; code that dereferences info must be unreachable for it.
    Evaluator evaluator;
    IFormulaActor* source = nullptr;
    IFormulaActor* target = nullptr;
    IFormulaInfo* info = nullptr;
    const IFormulaArmor* armor = nullptr;  // the armour evaluator's piece
};

// One operand's value; `straight` operands are added to the running value whatever the item's symbol.
struct Operand {
    float value = 0.0f;
    // Set for skill counts and remaining state times. With a running value of 5, a count of 3
    // gives 8 even if the item's symbol is Multiply.
    bool straight = false;
};

bool Usable(const IFormulaActor* actor) {
    return actor != nullptr && !actor->IsDestroyed();
}

std::string TypeNumber(ValueType type) {
    return std::to_string(static_cast<int>(type));
}

[[noreturn]] void ThrowValueType(ValueType type) {
    throw std::runtime_error("<GetContainerResult> error,reason:value type cannot match,the type is " +
                             TypeNumber(type) + ".");
}

// The unit that the operand reads: the source in the source evaluator; the target, or the source when the
// item's `m_boolean` is set, in the source-and-target evaluator.
IFormulaActor* ChosenActor(const Item& item, const Situation& s) {
    // The source evaluator has no target, so m_boolean is ignored there instead of selecting a
    // null actor.
    if (s.evaluator == Evaluator::Source) return s.source;
    return item.m_boolean ? s.source : s.target;
}

// Used where the value is remembered by the source itself. An unusable source throws here, whereas
// operands read through ChosenActor are merely skipped.
IFormulaActor& RequireSource(const Situation& s, ValueType type) {
    if (!Usable(s.source)) {
        throw std::invalid_argument(
            "<GetContainerResult> error,reason:the operand needs a source actor,the type is " +
            TypeNumber(type) + ".");
    }
    return *s.source;
}

// The armour piece of operand types 7 and 8: the given piece, or the one of the execute record. A record
// without a piece is a formula authored for armour used elsewhere: a data error.
const IFormulaArmor& RequireArmor(const Situation& s, ValueType type) {
    // The armour evaluator must take the first branch, because its info is null.
    const IFormulaArmor* armor = s.evaluator == Evaluator::Armor ? s.armor : s.info->FormulaArmor();
    if (!armor) {
        throw std::runtime_error(
            "<GetContainerResult> error,reason:the execute record carries no armor piece,the type is " +
            TypeNumber(type) + ".");
    }
    return *armor;
}

// Returns the shared pointer by value, which keeps the step alive while the caller's expression
// uses a reference to it.
std::shared_ptr<SoDataBase> RequireStep(const Item& item, ValueType type) {
    std::shared_ptr<SoDataBase> step = item.m_data_execute.Get();
    if (!step) {
        throw std::runtime_error(
            "<GetContainerResult> error,reason:the operand names no execute step,the type is " +
            TypeNumber(type) + ".");
    }
    return step;
}

IFormulaActor::StateAssetKind StateKindOf(ValueType type) {
    switch (type) {
        case ValueType::事件变值类状态剩余时间:
            return IFormulaActor::StateAssetKind::Event_ValueChange;
        case ValueType::事件执行类状态剩余时间:
            return IFormulaActor::StateAssetKind::Event_Execute;
        // Reached for 角色属性类状态剩余时间, the remaining one of the three types OperandOf passes in.
        default:
            return IFormulaActor::StateAssetKind::Property;
    }
}

// The operand of one item, or nullopt when the item contributes nothing.
std::optional<Operand> OperandOf(const Item& item, const Situation& s) {
    const ValueType type = item.m_valueType;
    const bool armorOnly = s.evaluator == Evaluator::Armor;
    // Filtering before the switch keeps the armour evaluator away from the cases that need an
    // actor or dereference info.
    if (armorOnly && type != ValueType::纯数值 && type != ValueType::装备穿戴者属性值 &&
        type != ValueType::装备品质值) {
        return std::nullopt;
    }
    switch (type) {
        case ValueType::角色属性值: {
            IFormulaActor* actor = ChosenActor(item, s);
            // Skipping differs from returning 0: under Multiply, a running value of 5 stays 5,
            // while an operand of 0 would turn it into 0.
            if (!Usable(actor)) return std::nullopt;
            return Operand{PropertyHelper::GetPropertyValue(item, *actor)};
        }
        case ValueType::纯数值:
            return Operand{item.m_float};
        case ValueType::随机数:
            return Operand{engine::Random::Range(item.m_float, item.m_float2)};
        case ValueType::状态记录层数: {
            IFormulaActor* actor = ChosenActor(item, s);
            if (!Usable(actor)) return std::nullopt;
            return Operand{static_cast<float>(actor->Note_GetCount(item.m_string))};
        }
        case ValueType::效果伤疗值: {
            IFormulaActor& source = RequireSource(s, type);
            return Operand{source.MemoryExecute_Value(*RequireStep(item, type))};
        }
        case ValueType::效果目标数量: {
            IFormulaActor& source = RequireSource(s, type);
            const std::vector<IFormulaActor*> targets =
                source.MemoryExecute_Targets(*RequireStep(item, type));
            const std::shared_ptr<SoDataBase> check = item.m_data_check_target.Get();
            // Without a target filter, each remembered target counts, and m_boolean has no effect.
            if (!check) return Operand{static_cast<float>(targets.size())};
            int count = 0;
            for (IFormulaActor* t : targets) {
                // Here m_boolean is the check result to count, not the choice of actor. If 2 of 5
                // targets pass, true gives 2 and false gives 3.
                if (source.Check_Target(*check, t, *s.info) == item.m_boolean) ++count;
            }
            return Operand{static_cast<float>(count)};
        }
        case ValueType::事件触发值: {
            IFormulaActor& source = RequireSource(s, type);
            return Operand{source.Get_MemoryValue(item.m_eventType.m_enum)};
        }
        case ValueType::装备穿戴者属性值: {
            IFormulaActor* wearer = RequireArmor(s, type).FormulaOwner();
            if (!Usable(wearer)) return std::nullopt;
            return Operand{PropertyHelper::GetPropertyValue(item, *wearer)};
        }
        case ValueType::装备品质值:
            return Operand{RequireArmor(s, type).Get_QualityValue(item.m_int)};
        case ValueType::携带技能数量: {
            IFormulaActor* actor = ChosenActor(item, s);
            if (!Usable(actor)) return std::nullopt;
            return Operand{static_cast<float>(actor->SkillCount(item.m_skillFilter.get())), true};
        }
        case ValueType::角色属性类状态剩余时间:
        case ValueType::事件变值类状态剩余时间:
        case ValueType::事件执行类状态剩余时间: {
            IFormulaActor* actor = ChosenActor(item, s);
            // Both actors are needed: the state is looked up on the chosen one, and the source is
            // passed along to the lookup.
            if (!Usable(actor) || !Usable(s.source)) return std::nullopt;
            const std::shared_ptr<SoDataBase> state = item.m_soData_state.Get();
            if (!state) return std::nullopt;
            const std::optional<float> time = actor->StateRemainTime(StateKindOf(type), *s.source, *state);
            if (!time) return std::nullopt;
            return Operand{*time, true};
        }
    }
    // Each named type returns inside the switch, so only an unknown number gets here. The source
    // evaluator rejects it; the source-and-target evaluator skips the item.
    if (s.evaluator == Evaluator::Source) ThrowValueType(type);
    return std::nullopt;
}

// Steps 2 to 5 of the evaluation: the formulas in order, each folded from 0, then into the result.
void FoldFormulas(const Container_Formula& container, const Situation& s, float& result) {
    // The caller's previous value is discarded. A first formula with Multiply therefore leaves 0,
    // as 0 × value is 0.
    result = 0.0f;
    for (const Container_Formula::Formula& formula : container.m_list_formula) {
        if (s.evaluator == Evaluator::SourceTarget && !formula.m_data_judge_simple.empty()) {
            const std::shared_ptr<SoDataBase> judge = formula.m_data_judge_simple.Get();
            // A condition that resolves to no object does not block its formula.
            if (judge) {
                // The type passed here only fills the error message; no operand is being read yet.
                IFormulaActor& source = RequireSource(s, ValueType::角色属性值);
                // A failed condition skips the whole formula, so its symbol never touches the
                // result.
                if (!source.Judge_Simple(*judge, s.target, *s.info)) continue;
            }
        }
        // Items 10 with Plus and 2 with Multiply give 0 + 10 = 10, then 20. In the reverse order
        // they give 0 × 2 = 0, then 10.
        float value = 0.0f;
        for (const Item& item : formula.m_list_item) {
            const std::optional<Operand> operand = OperandOf(item, s);
            if (!operand) continue;
            if (operand->straight) {
                value += operand->value;
            } else {
                FormulaHelper::Calculate(item.m_calculateSymbol, value, operand->value);
            }
        }
        // This runs even if no item contributed: the value is then 0, which changes nothing under
        // Plus but zeroes the result under Multiply.
        FormulaHelper::Calculate(formula.m_calculateSymbol, result, value);
    }
}

}  // namespace

void FormulaHelper::GetContainerResult(const Container_Formula& container, IFormulaActor* source,
                                       IFormulaInfo& info, float& result) {
    // Tested before the source, so a constant formula also works with a null or destroyed source.
    if (container.m_simpleMode) {
        result = container.m_simpleValue;
        return;
    }
    if (!Usable(source))
        throw std::invalid_argument("<GetContainerResult> error,reason:the source is absent.");
    Situation s{Evaluator::Source, source, nullptr, &info, nullptr};
    FoldFormulas(container, s, result);
}

void FormulaHelper::GetContainerResult(const Container_Formula& container, IFormulaActor* source,
                                       IFormulaActor* target, IFormulaInfo& info, float& result) {
    if (container.m_simpleMode) {
        result = container.m_simpleValue;
        return;
    }
    // The source is not checked up front: operands and conditions that need it throw on their own,
    // so formulas that read just the target or constants work without one.
    Situation s{Evaluator::SourceTarget, source, target, &info, nullptr};
    FoldFormulas(container, s, result);
}

void FormulaHelper::GetContainerResult(const Container_Formula& container,
                                       const IFormulaArmor& slot_handler_armor, float& result) {
    if (container.m_simpleMode) {
        result = container.m_simpleValue;
        return;
    }
    Situation s{Evaluator::Armor, nullptr, nullptr, nullptr, &slot_handler_armor};
    FoldFormulas(container, s, result);
}

void FormulaHelper::GetContainerResult(const Container_Formula_Simple& container,
                                       const IFormulaArmor& slot_handler_armor, float& result) {
    using SimpleValueType = Container_Formula_Simple::Formula::Item::ValueType;
    // The result is not reset first. Starting from 2, a Multiply formula with the single Plus
    // constant 1.5 gives 2 × 1.5 = 3, and an empty list leaves 2.
    for (const Container_Formula_Simple::Formula& formula : container.m_list_formula) {
        float value = 0.0f;
        for (const Container_Formula_Simple::Formula::Item& item : formula.m_list_item) {
            if (item.m_valueType == SimpleValueType::纯数值) {
                Calculate(item.m_calculateSymbol, value, item.m_float);
            } else if (item.m_valueType == SimpleValueType::装备品质值) {
                Calculate(item.m_calculateSymbol, value, slot_handler_armor.Get_QualityValue(item.m_int));
            }
        }
        Calculate(formula.m_calculateSymbol, result, value);
    }
}

void FormulaHelper::Calculate(CalculateSymbol symbol, float& originValue, float changeValue) {
    switch (symbol) {
        case CalculateSymbol::Plus:
            originValue = originValue + changeValue;
            return;
        case CalculateSymbol::Multiply:
            originValue = originValue * changeValue;
            return;
        case CalculateSymbol::Mod:
            // The remainder keeps the sign of the dividend, so -7 and 3 give -1; a divisor of 0
            // gives NaN.
            originValue = std::fmod(originValue, changeValue);
            return;
    }
    // Any other symbol value leaves the value unchanged.
}

std::string FormulaHelper::ToString(CalculateSymbol symbol) {
    switch (symbol) {
        case CalculateSymbol::Plus:
            return "+";
        case CalculateSymbol::Multiply:
            return "×";
        case CalculateSymbol::Mod:
            return "%";
    }
    // An unknown symbol throws here, while Calculate silently leaves the value as it was.
    throw NotImplementedError("<ToString> error,reason:calculate symbol cannot match,the type is " +
                              std::to_string(static_cast<int>(symbol)) + ".");
}

}  // namespace Quor::Data
