// A designer formula: a constant, or a list of formulas, each a left fold of operands, folded into one value.
//
// Container_Formula is a plain object inside the data asset that holds it (a damage step, a state, an armour
// effect, a condition), common to all units and read-only during play; FormulaHelper evaluates it. In simple
// mode it is the constant `m_simpleValue`; otherwise each Formula folds its Items left to right from 0 and
// then folds into the result by its own symbol, in list order. An Item reads one operand, chosen by its
// ValueType; the combat-layer assets it may name (execute step, target filter, state asset, condition) are
// held as SoDataBase references, the skill filter as an InlineObject.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/armor_effects/Enum_EventType_ValueChange.h"
#include "data/formulas/FormulaHelper.h"
#include "data/records/Enum_ArmorProp.h"
#include "data/records/InlineObject.h"
#include "data/records/SoDataBase.h"
#include "data/rules/PropertyHelper.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/JsonReader.h"
#include "foundation/tools/EnumNames.h"

namespace Quor::Data {

class Container_Formula {
  public:
    class Formula {
      public:
        // One operand of a formula; which fields matter depends on `m_valueType`.
        class Item {
          public:
            // What the operand reads (the evaluators' table).
            enum class ValueType : std::uint8_t {
                角色属性值 = 0,
                纯数值 = 1,
                随机数 = 2,
                状态记录层数 = 3,
                效果伤疗值 = 4,
                效果目标数量 = 5,
                事件触发值 = 6,
                装备穿戴者属性值 = 7,
                装备品质值 = 8,
                携带技能数量 = 9,
                角色属性类状态剩余时间 = 10,
                事件变值类状态剩余时间 = 11,
                事件执行类状态剩余时间 = 12,
            };

            friend constexpr auto QuorEnumMembers(ValueType) {
                using V = ValueType;
                return std::array{QUOR_ENUM_MEMBER(V, 角色属性值),
                                  QUOR_ENUM_MEMBER(V, 纯数值),
                                  QUOR_ENUM_MEMBER(V, 随机数),
                                  QUOR_ENUM_MEMBER(V, 状态记录层数),
                                  QUOR_ENUM_MEMBER(V, 效果伤疗值),
                                  QUOR_ENUM_MEMBER(V, 效果目标数量),
                                  QUOR_ENUM_MEMBER(V, 事件触发值),
                                  QUOR_ENUM_MEMBER(V, 装备穿戴者属性值),
                                  QUOR_ENUM_MEMBER(V, 装备品质值),
                                  QUOR_ENUM_MEMBER(V, 携带技能数量),
                                  QUOR_ENUM_MEMBER(V, 角色属性类状态剩余时间),
                                  QUOR_ENUM_MEMBER(V, 事件变值类状态剩余时间),
                                  QUOR_ENUM_MEMBER(V, 事件执行类状态剩余时间)};
            }

            // Filter value meaning "every state kind".
            static constexpr std::uint8_t kAllStates = 255;

            void Read(engine::JsonReader& reader);

            ValueType m_valueType = ValueType::角色属性值;
            FormulaHelper::CalculateSymbol m_calculateSymbol = FormulaHelper::CalculateSymbol::Plus;
            PropertyHelper::PropertyType m_propertyType = PropertyHelper::PropertyType::剩余生命值;  // 0, 7
            std::uint8_t m_stateType_onlyCount =
                kAllStates;  // Enum_State.OnlyCountType filter (codes 120, 121)
            std::uint8_t m_stateType_onlyTime =
                kAllStates;                               // Enum_State.OnlyTimeType filter (codes 120, 121)
            engine::AssetRef<SoDataBase> m_data_execute;  // 4, 5: the execute step remembered
            engine::AssetRef<SoDataBase> m_data_check_target;  // 5: target filter of the count, may be empty
            Enum_ArmorProp::Enum m_armorPropertyType = Enum_ArmorProp::Enum::无;  // kept, never read
            Enum_EventType_ValueChange::Group m_eventType;  // 6: its m_enum names the remembered value
            InlineObject m_skillFilter;                     // 9: the combat layer's SkillFilter
            engine::AssetRef<SoDataBase> m_soData_state;    // 10, 11, 12: the state asset
            std::string m_string;                           // 3: note id
            bool m_boolean =
                false;              // read the source instead of the target; type 5: the check result counted
            float m_float = 0.0f;   // 1: the constant; 2: the lower bound
            float m_float2 = 0.0f;  // 2: the upper bound
            std::int32_t m_int = 0;  // 8: quality-value group 0, 1 or 2
        };

        void Read(engine::JsonReader& reader);

        std::vector<Item> m_list_item;
        FormulaHelper::CalculateSymbol m_calculateSymbol = FormulaHelper::CalculateSymbol::Plus;
        engine::AssetRef<SoDataBase> m_data_judge_simple;  // Data_Judge_Simple; may be empty
    };

    Container_Formula() = default;
    // A container in simple mode holding `simpleValue`.
    static Container_Formula Simple(float simpleValue);

    void Read(engine::JsonReader& reader);

    bool m_simpleMode = true;
    float m_simpleValue = 0.0f;
    std::vector<Formula> m_list_formula;
};

}  // namespace Quor::Data
