// The property state step: gives, lowers or removes property states of the listed definitions on the
// target, from the source, through its StateManager_Property. Time: 1 when ignored, else the time formula;
// count: 1 when ignored, else the count formula rounded up; a gain values each stack by the definition's
// value formula. The polarity, the time and count rules and the stack limit go with every gain as the
// state's StepRules. One weighted random item is applied first, then every fixed item in order. Nothing
// for an empty or dead target. A shared read-only asset of the package.
#pragma once

#include <cstdint>
#include <vector>

#include "combat/states/StateHandler_Base.h"
#include "combat/states/StateHandler_Property.h"
#include "combat/steps/Data_Execute_State_Base.h"
#include "data/formulas/Container_Formula.h"
#include "engine/assets/AssetRef.h"

namespace Quor {

class Data_State_Property;

class Data_Execute_State_Property : public Data_Execute_State_Base {
  public:
    struct Item {
        void Read(engine::JsonReader& reader);
        engine::AssetRef<Data_State_Property> m_data_state_property;
    };
    struct ItemRandom : Item {
        void Read(engine::JsonReader& reader);
        std::int32_t m_priority = 1;
    };

    void Read(engine::JsonReader& reader) override;
    void Do(Controller_Base& source, Controller_Base* target, ExecuteInfo::Info& info) const override;

    // The rules of the states this step gives, from its fields of the same names.
    StateHandler_Property::StepRules Rules() const;

    StateHandler_Base::StateProperty m_stateProperty = StateHandler_Base::StateProperty::增益;
    bool m_ignoreTime = false;
    Data::Container_Formula m_container_formula_time;
    bool m_ignoreCount = false;
    std::int32_t m_maxCount = 1;
    Data::Container_Formula m_container_formula_count;
    std::vector<ItemRandom> m_list_itemRandom;
    std::vector<Item> m_list_item;
};

}  // namespace Quor
