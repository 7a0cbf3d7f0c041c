// The records that travel with every effect: where it came from, the damage record, the payloads of a
// unit's two typed events and the remembered result of one execute step.
//
// ExecuteInfo is a holder of these value types. `Info` says where an execute came from (its ExecuteType)
// and carries the container to run and its context; it is passed by reference and copied where it is kept.
// `AtkRecInfo` goes with every damage and recovery: its flags and its source. The two `InvokeParams_*` are
// what listeners of a unit's value-change and execute events receive, one copy each. `ExecuteResult` is one
// step's last result, kept by the acting unit's event hub. The combat layer builds and reads them; the
// context it fills (skill handlers, generated objects, states) is held by pointer to its own classes, and
// designer assets (skill data, execute lists, judges) as data objects of the package, which it casts.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "actor/unit/ActorHandle.h"
#include "data/armor_effects/Enum_EventType_Execute.h"
#include "data/armor_effects/Enum_EventType_ValueChange.h"
#include "data/formulas/IFormulaInfo.h"
#include "engine/core/Math.h"
#include "foundation/tools/EnumHelper.h"
#include "foundation/tools/EnumNames.h"

namespace engine {
class DataObject;
class Sprite;
}  // namespace engine

namespace Quor {

namespace Data {
class SoDataBase;
class Slot_Handler_Armor;
}  // namespace Data

class Controller_Base;
// Run-time objects of the effect system that an execute record may name.
class SkillHandler_Base;
class CharacteristicHandler_Base;
class GeneraterHandler_Custom;
class StateHandler_Base;
class ArmorTimer_Event_Execute;

class ExecuteInfo final {
  public:
    ExecuteInfo() = delete;

    // The chain record of a recast: the first target and the recasts left. Shared by the runs of one chain.
    struct ContinuedInfo {
        ContinuedInfo(ActorHandle originTarget, std::int32_t continueCount)
            : m_originTarget(originTarget), m_continueCount(continueCount) {}
        ActorHandle m_originTarget;
        std::int32_t m_continueCount;
    };

    class Info : public Data::IFormulaInfo {
      public:
        enum class ExecuteType : std::uint8_t {
            Null = 0,
            FromNormalAtk = 1,
            FromCommonSkill = 2,
            FromHaloSkill = 3,
            FromArmor = 4,
            FromCharacteristic = 5,
            FromGenerater = 6,
            FromEvent = 7,
            FromLink = 8,
        };
        friend constexpr auto QuorEnumMembers(ExecuteType) {
            using E = ExecuteType;
            return std::array{QUOR_ENUM_MEMBER(E, Null),
                              QUOR_ENUM_MEMBER(E, FromNormalAtk),
                              QUOR_ENUM_MEMBER(E, FromCommonSkill),
                              QUOR_ENUM_MEMBER(E, FromHaloSkill),
                              QUOR_ENUM_MEMBER(E, FromArmor),
                              QUOR_ENUM_MEMBER(E, FromCharacteristic),
                              QUOR_ENUM_MEMBER(E, FromGenerater),
                              QUOR_ENUM_MEMBER(E, FromEvent),
                              QUOR_ENUM_MEMBER(E, FromLink)};
        }

        // Of the given type, every other field empty and the aim point (0, 0).
        explicit Info(ExecuteType executeType = ExecuteType::Null) : m_executeType(executeType) {}
        // A field-for-field copy of `copy` with another type.
        Info(ExecuteType executeType, const Info& copy) : Info(copy) { m_executeType = executeType; }
        Info(const Info&) = default;
        Info& operator=(const Info&) = default;
        ~Info() override = default;

        const Data::IFormulaArmor* FormulaArmor() const override;

        // The picture of what caused the execute, or null, by the type: the skill's icon for attacks,
        // skills and halos; the armour type's icon for armour effects; for traits the icon of the armour
        // type they came from when it has one, else the root trait's; for generated objects and events the
        // armour type's icon when a piece is set and has one, else the skill's. Null and FromLink (or a type
        // outside the table) raise Data::NotImplementedError.
        std::shared_ptr<engine::Sprite> Get_SourceIcon() const;
        // The uniform size of that icon beside floating numbers and state icons: 2.3 for normal attacks,
        // 1.4 for the others, and for generated objects and events 1.4 with an armour piece or without a
        // skill, else 2.3 for a normal-attack skill and 1.4 for another. Null and FromLink (or a type
        // outside the table) raise Data::NotImplementedError.
        engine::Vector3 Get_IconScale() const;
        // Writes "execute type is <type>: <source>." to the developer log, the source being the name of the
        // armour type (FromArmor), the armour type else the root trait (FromCharacteristic), the armour
        // type when a piece is set else the skill (FromGenerater, FromEvent), else the skill. Null and
        // FromLink (or a type outside the table) raise Data::NotImplementedError.
        void Debug() const;

        // The empty record (type Null, nothing set), used for events raised without a cause.
        static const Info m_nullInfo;

        ExecuteType m_executeType = ExecuteType::Null;
        std::shared_ptr<ContinuedInfo> m_continuedInfo;
        const engine::DataObject* m_container_execute = nullptr;  // the Container_Execute to run
        SkillHandler_Base* m_skillHandler = nullptr;
        const Data::SoDataBase* m_data_skill = nullptr;  // a Data_Skill_Base
        ArmorTimer_Event_Execute* m_armorTimer_event_execute = nullptr;
        const Data::Slot_Handler_Armor* m_slot_handler_armor = nullptr;
        CharacteristicHandler_Base* m_characteristicHandler = nullptr;
        GeneraterHandler_Custom* m_generaterHandler = nullptr;
        StateHandler_Base* m_state = nullptr;
        ActorHandle m_lastTarget;
        std::optional<engine::Vector2> m_indicatorDirect;
        std::optional<float> m_float;
        engine::Vector2 m_memoryPosition{0, 0};
    };

    class AtkRecInfo {
      public:
        enum class InfoType : std::uint16_t {
            空信息 = 1,
            真实伤害的 = 2,
            考虑吸血的 = 4,
            考虑反伤的 = 8,
            暴击的 = 16,
            非暴击的 = 32,
            有来源的 = 64,
            无来源的 = 128,
            来自于生成物的 = 256,
            来自于非生成物的 = 512,
            来自中毒的 = 1024,
            来自出血的 = 2048,
        };
        friend constexpr auto QuorEnumMembers(InfoType) {
            using T = InfoType;
            return std::array{QUOR_ENUM_MEMBER(T, 空信息),         QUOR_ENUM_MEMBER(T, 真实伤害的),
                              QUOR_ENUM_MEMBER(T, 考虑吸血的),     QUOR_ENUM_MEMBER(T, 考虑反伤的),
                              QUOR_ENUM_MEMBER(T, 暴击的),         QUOR_ENUM_MEMBER(T, 非暴击的),
                              QUOR_ENUM_MEMBER(T, 有来源的),       QUOR_ENUM_MEMBER(T, 无来源的),
                              QUOR_ENUM_MEMBER(T, 来自于生成物的), QUOR_ENUM_MEMBER(T, 来自于非生成物的),
                              QUOR_ENUM_MEMBER(T, 来自中毒的),     QUOR_ENUM_MEMBER(T, 来自出血的)};
        }

        // 非暴击的 | 有来源的 | 来自于非生成物的: energy steps, recovery steps and trait links.
        static constexpr std::uint16_t DEFAULT_WITH_SOURCE = 608;
        // 非暴击的 | 无来源的 | 来自于非生成物的: the roads' own lifesteal heal and thorns damage.
        static constexpr std::uint16_t DEFAULT_NO_SOURCE = 672;

        AtkRecInfo(InfoType infoType, Controller_Base* source) : m_infoType(infoType), m_source(source) {}
        AtkRecInfo(std::uint16_t infoType, Controller_Base* source)
            : m_infoType(static_cast<InfoType>(infoType)), m_source(source) {}

        bool Has(InfoType flag) const {
            return (static_cast<std::uint16_t>(m_infoType) & static_cast<std::uint16_t>(flag)) != 0;
        }

        InfoType m_infoType;
        Controller_Base* m_source;  // may be null
    };

    using ValueChangeType = Data::Enum_EventType_ValueChange::Enum;
    using ExecuteEventType = Data::Enum_EventType_Execute::Enum;

    // The payload of a unit's value-change event.
    class InvokeParams_ValueChange {
      public:
        // Copies the info; the hit's flags are left empty.
        InvokeParams_ValueChange(ValueChangeType eventType, Controller_Base* target, const Info& info)
            : m_eventType(eventType), m_target(target), m_info(info) {}

        ValueChangeType m_eventType;
        Controller_Base* m_target;
        Info m_info;
        std::optional<AtkRecInfo::InfoType> m_atkRecInfoType;
    };

    // The payload of a unit's execute event.
    class InvokeParams_Execute {
      public:
        // Takes the context of the info; the hit's flags are left empty.
        InvokeParams_Execute(ExecuteEventType eventType, Controller_Base* target, const Info& info)
            : m_eventType(eventType),
              m_target(target),
              m_skillHandler(info.m_skillHandler),
              m_data_skill(info.m_data_skill),
              m_generaterHandler(info.m_generaterHandler),
              m_state(info.m_state),
              m_float(info.m_float) {}

        ExecuteEventType m_eventType;
        Controller_Base* m_target;
        SkillHandler_Base* m_skillHandler;
        const Data::SoDataBase* m_data_skill;
        GeneraterHandler_Custom* m_generaterHandler;
        StateHandler_Base* m_state;
        std::optional<float> m_float;
        std::optional<AtkRecInfo::InfoType> m_atkRecInfoType;
    };

    // One step's last result for its acting unit: the targets of its last dispatch, the value it dealt or
    // restored, and whether its last damage was critical. Targets are kept in the life they were hit in.
    class ExecuteResult {
      public:
        ExecuteResult() = default;

        // Empties the targets, then lists `target` (in the life it has now) unless it is null.
        void Set_Target(Controller_Base* target);
        // Empties the targets, then lists every unit of `targets` in order (each in the life it has now).
        void Set_Targets(const std::vector<Controller_Base*>& targets);
        // The number of listed targets, or, with `onCheck`, of those for which it holds. Every listed target
        // is offered to the check, whatever its life; one whose object is gone is offered as null.
        std::int32_t Get_TargetsCount(const std::function<bool(Controller_Base*)>& onCheck = {}) const;

        std::vector<ActorHandle> m_list_target;
        float m_executeValue = 0;
        bool m_crit = false;
    };
};

QUOR_FLAG_OPERATORS(ExecuteInfo::AtkRecInfo::InfoType)

}  // namespace Quor
