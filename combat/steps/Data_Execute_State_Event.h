// The event state step: gives, lowers or removes event-triggered states of the listed definitions on the
// target, from the source, through the target's value-change or execute event manager (by the definition's
// kind). Time: 1 when ignored, else the time formula; count: 1 when ignored, else the count formula rounded
// up. The polarity and the stack limit (m_maxCount, or a quality value of the gain's armour piece) are read
// by the managers when they make or cap a state. Nothing for an empty or dead target. A shared read-only
// asset of the package.
#pragma once

#include <cstdint>
#include <vector>

#include "combat/states/StateHandler_Base.h"
#include "combat/steps/Data_Execute_State_Base.h"
#include "data/formulas/Container_Formula.h"
#include "engine/assets/AssetRef.h"

namespace Quor {

class Data_State_Event_Base;

class Data_Execute_State_Event : public Data_Execute_State_Base {
  public:
    struct Item {
        void Read(engine::JsonReader& reader);
        engine::AssetRef<Data_State_Event_Base> m_data_state_event;
    };

    void Read(engine::JsonReader& reader) override;
    void Do(Controller_Base& source, Controller_Base* target, ExecuteInfo::Info& info) const override;

    StateHandler_Base::StateProperty m_stateProperty = StateHandler_Base::StateProperty::增益;
    bool m_ignoreTime = false;
    Data::Container_Formula m_container_formula_time;
    bool m_ignoreCount = false;
    Data::Container_Formula m_container_formula_count;
    bool m_maxCount_useQualityValue = false;
    std::int32_t m_maxCount_group = 0;
    std::int32_t m_maxCount = 1;
    std::vector<Item> m_list_item;
};

}  // namespace Quor
