// Base of the designer's conditions: a list of conditions folded into one boolean by OR or AND.
//
// Four kinds derive from it, one per place that asks: before a step runs (Data_Judge_Execute_List), on each
// run of a step against one target (Data_Judge_Execute_Target), for an owner and a target in states, armour
// effects, traits and formulas (Data_Judge_Simple), and for the AI's choice of a skill combination
// (Data_Judge_SkillCombo). Every kind evaluates all of its conditions in list order, with no early end, and
// folds each result into the start value OriginResult; an empty list is true under either symbol. Judges
// are shared read-only assets of the package; their last results are remembered per unit by the unit's
// event hub, not here. Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/records/SoDataBase.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/JsonReader.h"
#include "foundation/tools/EnumNames.h"

namespace Quor {

class Controller_Base;

class Data_Judge_Base : public Data::SoDataBase {
  public:
    enum class JudgeResultCalculateSymbol : std::uint8_t { 或 = 0, 且 = 1 };
    friend constexpr auto QuorEnumMembers(JudgeResultCalculateSymbol) {
        using S = JudgeResultCalculateSymbol;
        return std::array{QUOR_ENUM_MEMBER(S, 或), QUOR_ENUM_MEMBER(S, 且)};
    }

    void Read(engine::JsonReader& reader) override;

    // The number of conditions in the kind's list.
    virtual std::int32_t JudgeCount() const = 0;

    // The fold's start value: true for an empty list, else true for 且 and false for 或. Another symbol
    // raises Data::NotImplementedError.
    bool OriginResult() const;
    // Folds one condition's result into the running value: AND under 且, OR under 或.
    void CalculateResult(bool& judgeListResult, bool judgeResult) const;

    JudgeResultCalculateSymbol m_judgeResultCalculateSymbol = JudgeResultCalculateSymbol::或;

  protected:
    Data_Judge_Base() = default;

    // The answer of the target filter `check` (a Data_Check_Target asset) for source and target. Target
    // filters belong to the target search, which this layer does not hold yet; until it does, asking one
    // raises Data::NotImplementedError naming the filter, so a condition that needs a filter never passes
    // or fails silently.
    static bool CheckTarget(const engine::AssetRef<Data::SoDataBase>& check, Controller_Base& source,
                            Controller_Base* target);

    // "<GetResult> error,reason:judge type cannot match,the type is <type>." as Data::NotImplementedError.
    [[noreturn]] static void ThrowJudgeTypeMismatch(int judgeType);
};

}  // namespace Quor
