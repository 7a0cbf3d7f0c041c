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

#include "actor/events/ExecuteInfo.h"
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

    // The answer of the target filter `check` (the condition's m_data_check_target) for source and target.
    // No filter asks nothing of the target, so it passes, as a condition on no earlier judge does; an asset
    // that is not a Data_Check_Target raises engine::AssetError naming it and the field.
    static bool CheckTarget(const engine::AssetRef<Data::SoDataBase>& check, const Controller_Base& source,
                            const Controller_Base* target, const ExecuteInfo::Info& info);

    // "<GetResult> error,reason:judge type cannot match,the type is <type>." as Data::NotImplementedError.
    [[noreturn]] static void ThrowJudgeTypeMismatch(int judgeType);
};

}  // namespace Quor
