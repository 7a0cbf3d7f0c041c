/*
 * Holds the folding rules shared by the judge kinds: a start value from OriginResult, then one
 * CalculateResult per condition. With results false and true, 或 starts at false and ends true,
 * while 且 starts at true and ends false.
 */
#include "combat/judges/Data_Judge_Base.h"

#include "actor/records/Data_Check_Target.h"
#include "data/records/NotImplementedError.h"

namespace Quor {

void Data_Judge_Base::Read(engine::JsonReader& r) {
    r.Field("m_judgeResultCalculateSymbol", m_judgeResultCalculateSymbol);
}

bool Data_Judge_Base::OriginResult() const {
    // Tested before the symbol, so an empty list passes even with an unknown symbol. Without it,
    // an empty list under 或 would be false.
    if (JudgeCount() == 0) return true;
    switch (m_judgeResultCalculateSymbol) {
        case JudgeResultCalculateSymbol::或:
            // The start must not decide the outcome: starting 或 at true would make every list
            // hold.
            return false;
        case JudgeResultCalculateSymbol::且:
            return true;
    }
    throw Data::NotImplementedError("The judge result calculate symbol is not implemented,the symbol is " +
                                    std::to_string(static_cast<int>(m_judgeResultCalculateSymbol)) + ".");
}

// The condition has been evaluated by the time it arrives here, so the short circuit skips no
// work.
void Data_Judge_Base::CalculateResult(bool& judgeListResult, bool judgeResult) const {
    switch (m_judgeResultCalculateSymbol) {
        case JudgeResultCalculateSymbol::或:
            judgeListResult = judgeListResult || judgeResult;
            return;
        case JudgeResultCalculateSymbol::且:
            judgeListResult = judgeListResult && judgeResult;
            return;
    }
    throw Data::NotImplementedError("The judge result calculate symbol is not implemented,the symbol is " +
                                    std::to_string(static_cast<int>(m_judgeResultCalculateSymbol)) + ".");
}

bool Data_Judge_Base::CheckTarget(const engine::AssetRef<Data::SoDataBase>& check,
                                  const Controller_Base& source, const Controller_Base* target,
                                  const ExecuteInfo::Info& info) {
    // The local shared pointer keeps the filter asset alive while Check runs.
    const std::shared_ptr<Data::SoDataBase> asset = check.Get();
    if (asset == nullptr) return true;
    return Data_Check_Target::Of(*asset, "m_data_check_target").Check(source, target, info);
}

void Data_Judge_Base::ThrowJudgeTypeMismatch(int judgeType) {
    throw Data::NotImplementedError("<GetResult> error,reason:judge type cannot match,the type is " +
                                    std::to_string(judgeType) + ".");
}

}  // namespace Quor
