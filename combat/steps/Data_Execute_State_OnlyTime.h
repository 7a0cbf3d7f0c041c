// The timed state step: adds, lowers or removes timed states of the listed kinds on the target through its
// StateManager_OnlyTime, by the time formula and its change type. One weighted random item is
// applied first, then every fixed item in order (Data_Execute_State_Base::ApplyToKinds, shared with the
// stack step). Nothing for an empty or dead target. A shared read-only asset of the package.
#pragma once

#include <cstdint>
#include <vector>

#include "actor/components/Enum_State.h"
#include "combat/steps/Data_Execute_State_Base.h"
#include "data/formulas/Container_Formula.h"
#include "data/rules/ValueChanger.h"

namespace Quor {

class Data_Execute_State_OnlyTime : public Data_Execute_State_Base {
  public:
    struct Item {
        void Read(engine::JsonReader& reader);
        Enum_State::OnlyTimeType m_stateType = Enum_State::OnlyTimeType::无敌;
    };
    struct ItemRandom : Item {
        void Read(engine::JsonReader& reader);
        std::int32_t m_priority = 1;
    };

    void Read(engine::JsonReader& reader) override;
    void Do(Controller_Base& source, Controller_Base* target, ExecuteInfo::Info& info) const override;

    Data::ValueChanger::ChangeType m_valueChangeType_time = Data::ValueChanger::ChangeType::Set;
    Data::Container_Formula m_container_formula_time;
    std::vector<ItemRandom> m_list_itemRandom;
    std::vector<Item> m_list_item;
};

}  // namespace Quor
