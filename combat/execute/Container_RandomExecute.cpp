/*
 * Loads a chance and weighted items, then picks at most one item per call. Get_Execute sums the
 * weights anew after a passed roll and hands ItemOfDraw a number below that sum. The picked
 * pointer refers into m_list_randomItem, so it holds only while that list stays unchanged.
 */
#include "combat/execute/Container_RandomExecute.h"

#include <random>

#include "combat/skills/Data_Skill_Base.h"
#include "data/items/Slot_Handler_Armor.h"
#include "data/records/DataReadHelper.h"
#include "engine/core/Random.h"

namespace Quor {

void Container_RandomExecute::RandomItem::Read(engine::JsonReader& r) {
    r.Field("m_priority", m_priority);
    r.Field("m_container_execute", m_container_execute);
}

void Container_RandomExecute::Read(engine::JsonReader& r) {
    Data::DataReadHelper::CommonValue(r, "m_commonValue", m_commonValue);
    r.Field("m_list_randomItem", m_list_randomItem);
}

float Container_RandomExecute::Get_TotalPriority() const {
    std::int64_t total = 0;
    // Summing in 64 bits keeps large 32-bit weights from overflowing.
    for (const RandomItem& item : m_list_randomItem) total += item.m_priority;
    return static_cast<float>(total);
}

bool Container_RandomExecute::Get_Execute(const Data::SoDataBase* data_skill,
                                          const Data::Slot_Handler_Armor* slot_handler_armor,
                                          const RandomItem*& randomItem) const {
    randomItem = nullptr;
    const auto* skill = dynamic_cast<const Data_Skill_Base*>(data_skill);
    const float chance = m_commonValue.Get_Value(skill, slot_handler_armor);
    if (chance < engine::Random::value()) return false;
    const float total = Get_TotalPriority();
    // With a total of 0 the redraw loop below would never end, since 0 >= 0 holds.
    if (total > 0.0f) {
        // [0, total): the distribution may round up to its upper end, which is then drawn again.
        std::uniform_real_distribution<float> draw(0.0f, total);
        float x = draw(engine::Random::generator());
        while (x >= total) x = draw(engine::Random::generator());
        randomItem = ItemOfDraw(x);
    }
    return true;
}

const Container_RandomExecute::RandomItem* Container_RandomExecute::ItemOfDraw(float draw) const {
    for (const RandomItem& item : m_list_randomItem) {
        draw -= static_cast<float>(item.m_priority);
        // Weights 1 and 3 with a draw of 2.5 leave 1.5, then -1.5, so the second item is taken.
        // The strict test means a draw of exactly 1 also goes to the second, and a zero weight
        // never wins a non-negative draw.
        if (draw < 0.0f) return &item;
    }
    return nullptr;
}

}  // namespace Quor
