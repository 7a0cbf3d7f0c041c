// A unit's immunities: kinds of incoming effect it blocks, each limited by a cooldown, uses and a condition.
//
// Immunities come from actor traits (registered under the trait's creator) and from the player's armour
// (registered under the piece's wearer); one item per (creator, record). The roads that apply an effect ask
// Check with the kind, the sender and the effect's provenance: every matching item that may fire spends its
// cooldown and a use and runs its own executes from the immune unit against the sender, and the effect is
// dropped when any fired. Check walks a snapshot of the table and re-checks each item is still registered
// before it fires, since executes can dispose units and so unregister their immunities. A hit without a
// sender is still blocked; its executes then run with no target, aimed at the immune unit's own position.
// Cooldowns count down on the owner's immunity tick. The component is a plain object owned by its unit.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "actor/events/ExecuteInfo.h"
#include "data/records/InlineObject.h"
#include "foundation/tools/EnumNames.h"
#include "foundation/tools/TripleDictionary.h"
#include "foundation/tools/ValueHelper.h"

namespace Quor {

namespace Data {
class Data_ArmorEffect_Immunity;
class Slot_Handler_Armor;
class SoDataBase;
}  // namespace Data

class Controller_Base;

class ActorHandler_Immunity {
  public:
    enum class ImmunityType : std::uint8_t {
        伤害无效化 = 0,
        恢复无效化 = 1,
        无法获得增益状态 = 2,
        无法获得无敌 = 3,
        无法获得霸体 = 4,
        无法获得屏障 = 5,
        无法获得抵御 = 6,
        无法获得净化 = 7,
        无法获得吸血 = 8,
        无法获得反伤 = 9,
        无法受到负面状态 = 10,
        无法受到中毒 = 11,
        无法受到出血 = 12,
        无法受到控制状态 = 13,
        无法受到眩晕 = 14,
        无法受到嘲讽 = 15,
        无法受到魅惑 = 16,
        无法受到缴械 = 17,
        无法受到沉默 = 18,
        无法受到禁锢 = 19,
        无法受到击退 = 20,
        无法受到拉近 = 21,
        无法受到减速 = 22,
    };
    friend constexpr auto QuorEnumMembers(ImmunityType) {
        using T = ImmunityType;
        return std::array{QUOR_ENUM_MEMBER(T, 伤害无效化),       QUOR_ENUM_MEMBER(T, 恢复无效化),
                          QUOR_ENUM_MEMBER(T, 无法获得增益状态), QUOR_ENUM_MEMBER(T, 无法获得无敌),
                          QUOR_ENUM_MEMBER(T, 无法获得霸体),     QUOR_ENUM_MEMBER(T, 无法获得屏障),
                          QUOR_ENUM_MEMBER(T, 无法获得抵御),     QUOR_ENUM_MEMBER(T, 无法获得净化),
                          QUOR_ENUM_MEMBER(T, 无法获得吸血),     QUOR_ENUM_MEMBER(T, 无法获得反伤),
                          QUOR_ENUM_MEMBER(T, 无法受到负面状态), QUOR_ENUM_MEMBER(T, 无法受到中毒),
                          QUOR_ENUM_MEMBER(T, 无法受到出血),     QUOR_ENUM_MEMBER(T, 无法受到控制状态),
                          QUOR_ENUM_MEMBER(T, 无法受到眩晕),     QUOR_ENUM_MEMBER(T, 无法受到嘲讽),
                          QUOR_ENUM_MEMBER(T, 无法受到魅惑),     QUOR_ENUM_MEMBER(T, 无法受到缴械),
                          QUOR_ENUM_MEMBER(T, 无法受到沉默),     QUOR_ENUM_MEMBER(T, 无法受到禁锢),
                          QUOR_ENUM_MEMBER(T, 无法受到击退),     QUOR_ENUM_MEMBER(T, 无法受到拉近),
                          QUOR_ENUM_MEMBER(T, 无法受到减速)};
    }

    // One live immunity.
    class ImmunityItem {
      public:
        // The cooldown and the uses are read from the designer numbers with no skill and the item's armour
        // piece (uses truncated toward zero); ignored ones are 0. A fresh item may block at once.
        ImmunityItem(ImmunityType immunityType, Controller_Base* owner, Data::InlineObject container_execute,
                     const Data::Slot_Handler_Armor* slot_handler_armor,
                     std::shared_ptr<const Data::SoDataBase> data_judge_simple, bool ignoreTime,
                     const Tools::ValueHelper::CommonValue& commonValue_cdTime, bool ignoreCount,
                     const Tools::ValueHelper::CommonValue& commonValue_count);

        // Whether the item blocks now: same kind, cooled down, a use left and its condition (evaluated
        // only when the rest passed) true for the owner and the sender. Blocking restarts the cooldown and
        // spends a use.
        bool Check(ImmunityType immunityType, Controller_Base* source, ExecuteInfo::Info info);

        Controller_Base* m_owner;
        Data::InlineObject m_container_execute;
        const Data::Slot_Handler_Armor* m_slot_handler_armor;
        ImmunityType m_immunityType;
        std::shared_ptr<const Data::SoDataBase> m_data_judge_simple;
        bool m_ignoreTime;
        float m_cdTime = 0;
        bool m_ignoreCount;
        float m_cdTimer = 0;
        std::int32_t m_count = 0;
    };

    explicit ActorHandler_Immunity(Controller_Base* owner) : m_owner(owner) {}

    // From a trait or armour record with the immunity fields (m_immunityType, m_data_judge_simple,
    // m_ignoreTime, m_commonValue_cdTime, m_ignoreCount, m_commonValue_count, m_container_execute): files
    // a new item under (source, record), replacing any item there.
    template <class Record>
    void Register(Controller_Base* source, const Data::Slot_Handler_Armor* slot_handler_armor,
                  const Record& record);
    // From an armour effect: the item is filed under the piece's wearer.
    void Register(const Data::Slot_Handler_Armor* slot_handler_armor,
                  const Data::Data_ArmorEffect_Immunity* data_armorEffect_immunity);
    // Removes the item under the pair; nothing when there is none.
    void Unregister(Controller_Base* source, const Data::SoDataBase* record);
    void Unregister(const Data::Slot_Handler_Armor* slot_handler_armor,
                    const Data::Data_ArmorEffect_Immunity* data_armorEffect_immunity);

    // True when at least one item of the kind blocked the effect sent by `source` (may be null).
    bool Check(ImmunityType immunityType, Controller_Base* source, const ExecuteInfo::Info& info);

    // Counts every item's cooldown down by the frame's scaled time (the owner's immunity tick).
    void OnTick();
    // Empties the table and drops every removable listener of the owner's immunity tick.
    void ClearData();

    int ItemCount() const;

    Controller_Base* m_owner;
    Tools::TripleDictionary<Controller_Base*, const Data::SoDataBase*, std::shared_ptr<ImmunityItem>>
        m_tripleDict_immunityItem;

  private:
    void Store(Controller_Base* source, const Data::SoDataBase* record, std::shared_ptr<ImmunityItem> item);
    bool m_ticking = false;
};

template <class Record>
void ActorHandler_Immunity::Register(Controller_Base* source,
                                     const Data::Slot_Handler_Armor* slot_handler_armor,
                                     const Record& record) {
    auto item = std::make_shared<ImmunityItem>(
        static_cast<ImmunityType>(record.m_immunityType), m_owner, record.m_container_execute,
        slot_handler_armor, record.m_data_judge_simple.Get(), record.m_ignoreTime,
        record.m_commonValue_cdTime, record.m_ignoreCount, record.m_commonValue_count);
    Store(source, &record, std::move(item));
}

}  // namespace Quor
