// Base of the state steps: whether a run adds, reduces or removes the states of its items on the target,
// and the weighted pick of one random item that the stack, timed and property steps apply first. The stack
// and timed steps, whose items only name a kind of their target's kind-keyed manager, share their whole run
// through ApplyToKinds.
//
// Every state step does nothing for an empty or dead target; the amounts are formulas evaluated for (source,
// target, record). Shared read-only assets of the package.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "combat/execute/Data_Execute_Base.h"
#include "data/rules/ValueChanger.h"
#include "engine/assets/JsonReader.h"
#include "engine/core/Random.h"
#include "foundation/tools/EnumNames.h"

namespace Quor {

class Data_Execute_State_Base : public Data_Execute_Base {
  public:
    enum class StateOperation : std::uint8_t { 增加 = 0, 减少 = 1, 移除 = 2 };
    friend constexpr auto QuorEnumMembers(StateOperation) {
        using O = StateOperation;
        return std::array{QUOR_ENUM_MEMBER(O, 增加), QUOR_ENUM_MEMBER(O, 减少), QUOR_ENUM_MEMBER(O, 移除)};
    }

    void Read(engine::JsonReader& reader) override;

    // The integer sum of the items' m_priority, as a float.
    template <class Item>
    static float GetTotalPriority(const std::vector<Item>& items) {
        std::int64_t total = 0;
        for (const Item& item : items) total += item.m_priority;
        return static_cast<float>(total);
    }
    // The item a uniform x in [0, total) falls on: each item in order subtracts its priority and the first
    // that brings x below 0 is the pick; null for an empty list (or weights that add up to 0 or less).
    template <class Item>
    static const Item* GetItemRandom(const std::vector<Item>& items) {
        const float total = GetTotalPriority(items);
        if (items.empty() || total <= 0) return nullptr;
        float x = engine::Random::Range(0.0f, total);
        while (x >= total) x = engine::Random::Range(0.0f, total);
        return ItemOfDraw(items, x);
    }
    template <class Item>
    static const Item* ItemOfDraw(const std::vector<Item>& items, float x) {
        for (const Item& item : items) {
            x -= static_cast<float>(item.m_priority);
            if (x < 0) return &item;
        }
        return nullptr;
    }

    // The run of a step whose items name kinds of one kind-keyed manager (StateManager_OnlyCount,
    // StateManager_OnlyTime): the weighted random item's kind first, then every fixed item's kind in order,
    // each gaining `amount` (Add), lowered by it (Remove) with `changeType`, or ended (RemoveAll), as
    // m_stateOperation says. `amount` is the step's formula result, evaluated once for the whole run.
    template <class Manager, class ItemRandom, class Item>
    void ApplyToKinds(Manager& manager, Controller_Base& source, const ExecuteInfo::Info& info,
                      Data::ValueChanger::ChangeType changeType, float amount,
                      const std::vector<ItemRandom>& randomItems, const std::vector<Item>& items) const {
        auto apply = [&](typename Manager::Kind kind) {
            switch (m_stateOperation) {
                case StateOperation::增加:
                    manager.Add(&source, info, kind, changeType, amount);
                    break;
                case StateOperation::减少:
                    manager.Remove(kind, changeType, amount);
                    break;
                case StateOperation::移除:
                    manager.RemoveAll(kind);
                    break;
            }
        };
        if (const ItemRandom* pick = GetItemRandom(randomItems)) apply(pick->m_stateType);
        for (const Item& item : items) apply(item.m_stateType);
    }

    // The stated error of a step whose data does not fit: "<Do> error,reason:<reason>" and the step.
    [[noreturn]] void ThrowDataError(const std::string& reason) const;

    StateOperation m_stateOperation = StateOperation::增加;

  protected:
    Data_Execute_State_Base() = default;
};

}  // namespace Quor
