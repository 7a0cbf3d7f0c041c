// The note state step: adds to, lowers or removes the named counter `m_noteID` on the target through its
// StateManager_Note. Time: 1 when ignored, else the time formula; count: the count formula rounded up and at
// least 1. A step without a note id (empty or only white space) raises its error once the formulas are
// evaluated, before any change. Nothing for an empty or dead target. A shared read-only asset of the package.
#pragma once

#include <cstdint>
#include <string>

#include "combat/steps/Data_Execute_State_Base.h"
#include "data/formulas/Container_Formula.h"

namespace Quor {

class Data_Execute_State_Note : public Data_Execute_State_Base {
  public:
    void Read(engine::JsonReader& reader) override;
    // The missing note id raises std::invalid_argument
    // "<Do> error,reason:stateHandler_note noteID == null or white space." and the step.
    void Do(Controller_Base& source, Controller_Base* target, ExecuteInfo::Info& info) const override;

    std::string m_noteID;
    bool m_ignoreTime = false;
    Data::Container_Formula m_container_formula_time;
    std::int32_t m_maxCount = 1;
    Data::Container_Formula m_container_formula_count;
};

}  // namespace Quor
