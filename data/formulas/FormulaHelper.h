// The evaluator of designer formulas: turns a formula container into one float for a given situation.
//
// Every number designers attach to an effect (damage, healing, state time and stacks, armour bonuses,
// condition operands, sizes and lives of generated objects) is a Container_Formula or, for armour-only
// transfers, a Container_Formula_Simple. Four evaluators read them: for a source unit, for a source and a
// target, for an armour piece, and the simple container that folds onto the caller's value. Units, the
// execute record and armour pieces are reached through IFormulaActor, IFormulaInfo and IFormulaArmor. A
// static class; evaluation changes nothing but the random generator and the source's remembered step results.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "foundation/tools/EnumNames.h"

namespace Quor::Data {

class Container_Formula;
class Container_Formula_Simple;
class IFormulaActor;
class IFormulaArmor;
class IFormulaInfo;

class FormulaHelper final {
  public:
    FormulaHelper() = delete;

    // How an operand folds into its formula (v ∘ x), and how a formula folds into the result.
    enum class CalculateSymbol : std::uint8_t { Plus = 0, Multiply = 1, Mod = 2 };

    friend constexpr auto QuorEnumMembers(CalculateSymbol) {
        return std::array{QUOR_ENUM_MEMBER(CalculateSymbol, Plus),
                          QUOR_ENUM_MEMBER(CalculateSymbol, Multiply),
                          QUOR_ENUM_MEMBER(CalculateSymbol, Mod)};
    }

    // Source evaluator: operand types 0 to 12 read from `source`; type 13 or more raises an error. `source`
    // must be present (std::invalid_argument otherwise). Overwrites `result`.
    static void GetContainerResult(const Container_Formula& container, IFormulaActor* source,
                                   IFormulaInfo& info, float& result);
    // Source-and-target evaluator: per operand the target, or the source when its `m_boolean` is set; an
    // operand whose unit is absent or destroyed, and any type of 13 or more, is skipped; a formula whose
    // condition fails is skipped whole. Overwrites `result`.
    static void GetContainerResult(const Container_Formula& container, IFormulaActor* source,
                                   IFormulaActor* target, IFormulaInfo& info, float& result);
    // Armour evaluator: only types 1, 7 (the piece's wearer) and 8 count. Overwrites `result`.
    static void GetContainerResult(const Container_Formula& container,
                                   const IFormulaArmor& slot_handler_armor, float& result);
    // Simple-container evaluator: starts from the value in `result` and folds the formulas onto it; only
    // types 1 and 8 count.
    static void GetContainerResult(const Container_Formula_Simple& container,
                                   const IFormulaArmor& slot_handler_armor, float& result);

    // origin + change, origin × change, or the remainder of origin ÷ change (truncated division: the sign
    // follows the dividend, a divisor of 0 gives not-a-number); any other symbol leaves origin unchanged.
    static void Calculate(CalculateSymbol symbol, float& originValue, float changeValue);
    // "+", "×", "%"; a value of 3 or more raises NotImplementedError.
    static std::string ToString(CalculateSymbol symbol);
};

}  // namespace Quor::Data
