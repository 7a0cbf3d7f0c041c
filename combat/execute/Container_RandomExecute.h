// A chance and a weighted list of execute lists, of which armour event effects and event-triggered states
// run one.
//
// Get_Execute rolls the chance `m_commonValue`, then draws one RandomItem by its `m_priority` weight; the
// caller runs the picked item's list through ExecuteHelper::Auto. A passed roll that picks nothing (an empty
// list, or weights that add up to 0 or less) still reports success: the caller then runs nothing. A plain
// object inside designer assets (read under the class name "Container_RandomExecute"), read-only after
// loading; draws use the engine's shared random source, so tests can seed them.
#pragma once

#include <cstdint>
#include <vector>

#include "combat/execute/Container_Execute.h"
#include "engine/assets/DataObject.h"
#include "engine/assets/JsonReader.h"
#include "foundation/tools/ValueHelper.h"

namespace Quor {

namespace Data {
class SoDataBase;
class Slot_Handler_Armor;
}  // namespace Data

class Container_RandomExecute : public engine::DataObject {
  public:
    class RandomItem {
      public:
        void Read(engine::JsonReader& reader);

        std::int32_t m_priority = 1;  // weight of the item
        Container_Execute m_container_execute;
    };

    void Read(engine::JsonReader& reader) override;

    // The sum of every item's weight (an integer sum), as a float.
    float Get_TotalPriority() const;

    // Clears `randomItem`, then rolls the chance p = `m_commonValue.Get_Value(skill, armour piece)` against
    // a uniform r in [0, 1]: p < r returns false (a chance of 1 or more always passes, 0 only when r is
    // exactly 0). Otherwise draws x uniformly from [0, total weight) and picks ItemOfDraw(x); returns true,
    // also when nothing was picked. `data_skill` is the run's skill record (a Data_Skill_Base, or null) and
    // `slot_handler_armor` its armour piece (or null); a chance that needs the one that is missing throws.
    bool Get_Execute(const Data::SoDataBase* data_skill, const Data::Slot_Handler_Armor* slot_handler_armor,
                     const RandomItem*& randomItem) const;

    // The walk of the weighted draw for a drawn value x: each item in list order subtracts its weight from
    // x, and the first item that brings x below 0 is taken; null when the walk ends without one.
    const RandomItem* ItemOfDraw(float draw) const;

    Tools::ValueHelper::CommonValue m_commonValue;  // the chance that anything runs, in [0, 1]
    std::vector<RandomItem> m_list_randomItem;
};

}  // namespace Quor
