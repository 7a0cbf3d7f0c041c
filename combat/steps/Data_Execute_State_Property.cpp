/*
 * Gives, lowers or removes property states on a living target through its StateManager_Property.
 * Do fixes the time, the whole stack count and the step's rules once, then applies one weighted
 * random item followed by the fixed items. The property value belongs to each definition, so it is
 * evaluated separately for every gain.
 */
#include "combat/steps/Data_Execute_State_Property.h"

#include <cmath>
#include <limits>
#include <memory>

#include "actor/unit/Controller_Base.h"
#include "combat/states/Data_State_Property.h"
#include "combat/states/StateManager_Property.h"
#include "data/formulas/FormulaHelper.h"

namespace Quor {
namespace {

// A count formula's result rounded up, as a whole number of stacks (not a number: none).
int WholeCount(float count) {
    // Double holds the int limits exactly; as a float, the upper limit would round to 2147483648.
    const double up = std::ceil(static_cast<double>(count));
    // Must come before the range tests: both comparisons are false for NaN, which would then reach
    // the cast.
    if (std::isnan(up)) return 0;
    // Converting an out-of-range value to int is undefined, so it is clamped: 3e9 gives
    // 2147483647. In range, 2.1 gives 3 and -2.5 gives -2.
    if (up >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (up <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(up);
}

}  // namespace

void Data_Execute_State_Property::Item::Read(engine::JsonReader& r) {
    r.Field("m_data_state_property", m_data_state_property);
}

void Data_Execute_State_Property::ItemRandom::Read(engine::JsonReader& r) {
    Item::Read(r);
    r.Field("m_priority", m_priority);
}

void Data_Execute_State_Property::Read(engine::JsonReader& r) {
    Data_Execute_State_Base::Read(r);
    r.Field("m_stateProperty", m_stateProperty);
    r.Field("m_ignoreTime", m_ignoreTime);
    r.Field("m_container_formula_time", m_container_formula_time);
    r.Field("m_ignoreCount", m_ignoreCount);
    r.Field("m_maxCount", m_maxCount);
    r.Field("m_container_formula_count", m_container_formula_count);
    r.Field("m_list_itemRandom", m_list_itemRandom);
    r.Field("m_list_item", m_list_item);
}

// Copies the settings a gain needs into a plain value, so the manager is given these rules and not
// the step itself.
StateHandler_Property::StepRules Data_Execute_State_Property::Rules() const {
    StateHandler_Property::StepRules rules;
    rules.m_stateProperty = m_stateProperty;
    rules.m_ignoreTime = m_ignoreTime;
    rules.m_ignoreCount = m_ignoreCount;
    rules.m_maxCount = m_maxCount;
    return rules;
}

void Data_Execute_State_Property::Do(Controller_Base& source, Controller_Base* target,
                                     ExecuteInfo::Info& info) const {
    if (target == nullptr || !target->Alive()) return;
    float time = 1;
    if (!m_ignoreTime)
        Data::FormulaHelper::GetContainerResult(m_container_formula_time, &source, target, info, time);
    int count = 1;
    if (!m_ignoreCount) {
        float formula = 0;
        Data::FormulaHelper::GetContainerResult(m_container_formula_count, &source, target, info, formula);
        // The result may be 0 or negative, as no minimum is applied before the manager gets it.
        count = WholeCount(formula);
    }
    StateManager_Property* manager = StateManager_Property::Of(*target);
    if (manager == nullptr) return;
    const StateHandler_Property::StepRules rules = Rules();
    auto apply = [&](const Item& item) {
        const std::shared_ptr<Data_State_Property> definition = item.m_data_state_property.Get();
        // Leaves the lambda for this item alone; the remaining items are still applied.
        if (!definition) return;
        switch (m_stateOperation) {
            case StateOperation::增加: {
                float value = 0;
                // Runs after earlier items have been applied, while time and count stay as they
                // were at the start of the run.
                Data::FormulaHelper::GetContainerResult(definition->m_container_formula_propValue, &source,
                                                        target, info, value);
                manager->Add(&source, rules, *definition, info, time, count, value);
                break;
            }
            case StateOperation::减少:
                manager->Remove(&source, *definition, count);
                break;
            case StateOperation::移除:
                manager->RemoveAll(&source, *definition);
                break;
        }
    };
    // The pick is null for an empty list or a weight total of 0 or less, and then the fixed items
    // alone run. With weights 2 and 6, a draw of 1.9 picks the first, while exactly 2 leaves 0,
    // which is not below 0, and so picks the second.
    if (const ItemRandom* pick = GetItemRandom(m_list_itemRandom)) apply(*pick);
    for (const Item& item : m_list_item) apply(item);
}

}  // namespace Quor
