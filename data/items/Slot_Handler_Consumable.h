// One stack of a consumable, with what using one item does.
//
// The inventory store (Config_Inventory) makes, merges and removes these stacks and owns them; it copies the
// live count into s_count when it saves. UseOne removes one item through the inventory first and then
// applies the type's effect on the status store, the inventory or the main loadout's level (DataToBattle).
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "data/records/Data_Consumable.h"

namespace Quor::Data {

class Slot_Handler_Consumable final {
  public:
    Slot_Handler_Consumable() = default;
    Slot_Handler_Consumable(std::shared_ptr<const Data_Consumable> data, std::int32_t count);

    std::int32_t Count() const { return m_count; }
    void SetCount(std::int32_t count) { m_count = count; }
    std::string Get_Describe() const;
    // Removes one item of this stack through the inventory, then applies the type's effect. An unknown type
    // raises std::runtime_error after the item was removed. The stack may be gone when this returns.
    void UseOne();

    std::int32_t m_id = 0;
    std::int32_t s_count = 0;
    std::shared_ptr<const Data_Consumable> m_data_consumable;

    template <class V>
    void Fields(V& v) {
        v.Field("m_id", m_id);
        v.Field("s_count", s_count);
    }

  private:
    std::int32_t m_count = 0;
};

}  // namespace Quor::Data
