// A chance and a weighted list of formulas, of which value-change states and armour effects pick one.
//
// On a matching value-change event the listener calls Get_Formula: the chance `m_commonValue` is rolled, then
// one RandomItem is drawn by its `m_priority` weight; the listener evaluates the item's formula and queues
// the result in ValueChanger with the item's change type and limit. A draw that picks no item (an empty list,
// every weight 0, or a draw equal to the total) reports failure, so callers never read an item that is not
// there. Plain data owned by its record; draws use the engine's shared random source.
#pragma once

#include <cstdint>
#include <vector>

#include "data/formulas/Container_Formula.h"
#include "data/rules/ValueChanger.h"
#include "engine/assets/JsonReader.h"
#include "engine/core/Random.h"
#include "foundation/tools/ValueHelper.h"

namespace Quor::Data {

class Container_RandomFormula {
  public:
    class RandomItem {
      public:
        void Read(engine::JsonReader& reader);

        std::int32_t m_priority = 1;  // weight of the item
        ValueChanger::ChangeType m_valueChangeType = ValueChanger::ChangeType::Set;
        ValueChanger::ValueLimit m_valueLimit = ValueChanger::ValueLimit::m_noLimit;
        Container_Formula m_container_formula;
    };

    void Read(engine::JsonReader& reader);

    // The sum of every item's weight (an integer sum), as a float.
    float Get_TotalPriority() const;

    // Rolls the chance and draws an item. The picked item is cleared first; the chance c is
    // `m_commonValue.Get_Value(data_skill, slot_handler_armor)`; a float u in [0, 1] is drawn and c < u fails
    // (a chance of 1 or more always passes); then a float in [0, total] is drawn and ItemOfDraw picks. True
    // only when an item was picked. The skill and piece may be null when the chance's kind needs neither.
    template <class SkillPtr, class ArmorPtr>
    bool Get_Formula(const SkillPtr& data_skill, const ArmorPtr& slot_handler_armor,
                     const RandomItem*& randomItem) const {
        randomItem = nullptr;
        const float chance = m_commonValue.Get_Value(data_skill, slot_handler_armor);
        if (chance < engine::Random::value()) return false;
        randomItem = ItemOfDraw(engine::Random::Range(0.0f, Get_TotalPriority()));
        return randomItem != nullptr;
    }

    // The stop rule of the weighted draw for a drawn value r: walk the items in order, subtract each weight
    // from r, and take the first item after whose subtraction r is below 0. Items of weight 0 are never
    // taken; null when the walk ends without a pick.
    const RandomItem* ItemOfDraw(float draw) const;

    Tools::ValueHelper::CommonValue m_commonValue;  // the chance that anything happens
    std::vector<RandomItem> m_list_randomItem;
};

}  // namespace Quor::Data
