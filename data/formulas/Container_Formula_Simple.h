// The armour-only formula container: formulas of constants and quality values folded onto the caller's value.
//
// Generated-object transfers of armour effects hold one (Data_ArmorEffect_GeneraterTransfer); the simple-
// container evaluator of FormulaHelper starts from the value it is given (a running size factor, a life
// count) and folds each formula onto it, so several armour effects can stack on one number. It has no simple
// mode and no conditions; of its operand types only 纯数值 (1) and 装备品质值 (8) are read. Plain data owned
// by its record.
#pragma once

#include <cstdint>
#include <vector>

#include "data/formulas/Container_Formula.h"
#include "data/formulas/FormulaHelper.h"
#include "data/records/Enum_ArmorProp.h"
#include "engine/assets/JsonReader.h"

namespace Quor::Data {

class Container_Formula_Simple {
  public:
    class Formula {
      public:
        class Item {
          public:
            using ValueType = Container_Formula::Formula::Item::ValueType;

            void Read(engine::JsonReader& reader);

            ValueType m_valueType = ValueType::角色属性值;
            FormulaHelper::CalculateSymbol m_calculateSymbol = FormulaHelper::CalculateSymbol::Plus;
            Enum_ArmorProp::Enum m_armorPropertyType = Enum_ArmorProp::Enum::无;  // kept, never read
            float m_float = 0.0f;                                                 // 1: the constant
            std::int32_t m_int = 0;                                               // 8: quality-value group
        };

        void Read(engine::JsonReader& reader);

        FormulaHelper::CalculateSymbol m_calculateSymbol = FormulaHelper::CalculateSymbol::Plus;
        std::vector<Item> m_list_item;
    };

    void Read(engine::JsonReader& reader);

    std::vector<Formula> m_list_formula;
};

}  // namespace Quor::Data
