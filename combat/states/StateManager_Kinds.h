// The table shared by the stack and timed managers (StateManager_OnlyCount, StateManager_OnlyTime): one
// handler per kind of a single-bit kind enum, keyed by kind only, so gains from several sources add up in one
// handler.
//
// The table is a fixed slot per kind (the position of the kind's bit) plus a mask of the kinds it holds. A
// handler object is made on the kind's first accepted gain (the manager's own Create, which knows the kinds'
// classes) and then kept for the unit's whole existence: emptying the table (Clear) ends each state and
// takes the handler out of the table (it leaves the owner's ticks), but the object stays, so a handler is
// never freed while one of its own operations is still running (a poison tick that kills its owner clears
// this very manager) and a later gain takes the same object back in. Walks go by slot index, so listeners
// of the end events may gain or end states of this manager while it is being walked. Main thread only.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "actor/components/ActorHandler_State.h"
#include "actor/components/Enum_State.h"
#include "combat/states/StateSelection.h"
#include "data/records/NotImplementedError.h"
#include "data/rules/ValueChanger.h"

namespace Quor {

class Controller_Base;

template <class Handler, class KindType, int KindCount>
class StateManager_Kinds : public ActorHandler_State::Manager {
  public:
    using Kind = KindType;
    using ChangeType = Data::ValueChanger::ChangeType;
    static constexpr int kKindCount = KindCount;

    explicit StateManager_Kinds(Controller_Base* owner) : m_owner(owner) {}

    // Ends the kind's state, if the kind has a handler.
    void RemoveAll(Kind kind) {
        if (Handler* handler = Entry(kind)) handler->RemoveAll();
    }
    // The kind's handler in the table (null when the kind has none or it is not a T).
    template <class T>
    bool TryGetHandler(Kind kind, T*& handler) const {
        handler = nullptr;
        Handler* entry = Entry(kind);
        if (entry == nullptr) return false;
        handler = dynamic_cast<T*>(entry);
        return true;
    }
    // Ends every state in kind order and empties the table. End events may gain states again (in a slot
    // already passed): the walk repeats until none is left in force, a bounded number of times, so a
    // listener that keeps re-gaining cannot loop for ever.
    void Clear() override {
        for (int pass = 0; pass <= kKindCount; ++pass) {
            bool ended = false;
            for (int index = 0; index < kKindCount; ++index) {
                Handler* handler = EntryAt(index);
                if (handler == nullptr || !handler->Active()) continue;
                handler->RemoveAll();
                ended = true;
            }
            if (!ended) break;
        }
        for (int index = 0; index < kKindCount; ++index) {
            if (Handler* handler = EntryAt(index)) handler->Detach();
        }
        m_present = 0;
    }

    // The handlers in the table, in kind order (null for a kind not held).
    Handler* EntryAt(int index) const {
        return (m_present & (1u << index)) != 0 ? m_handlers[index].get() : nullptr;
    }

    Controller_Base* const m_owner;

  protected:
    // The target of a change of `current` by `amount`: Set: amount, Plus: current + amount, Multiple:
    // current × amount. Another change type raises Data::NotImplementedError.
    static float Target(ChangeType changeType, float current, float amount) {
        switch (changeType) {
            case ChangeType::Set:
                return amount;
            case ChangeType::Plus:
                return current + amount;
            case ChangeType::Multiple:
                return current * amount;
        }
        throw Data::NotImplementedError("The change type is not implemented,the type is " +
                                        std::to_string(static_cast<int>(changeType)) + ".");
    }
    // The slot of a kind (the position of its bit), or -1 for a value that is not one kind.
    static int SlotOf(Kind kind) {
        const auto bits = static_cast<std::uint8_t>(kind);
        if (bits == 0 || !std::has_single_bit(bits)) return -1;
        const int index = std::countr_zero(bits);
        return index < kKindCount ? index : -1;
    }
    Handler* Entry(Kind kind) const {
        const int index = SlotOf(kind);
        return index < 0 ? nullptr : EntryAt(index);
    }
    // Takes the kind's handler into the table, made by `make` on first use; `kind` is one kind.
    template <class Make>
    Handler& Take(Kind kind, Make make) {
        const int index = SlotOf(kind);
        std::unique_ptr<Handler>& slot = m_handlers[index];
        if (!slot) slot = make(m_owner, kind);
        m_present |= static_cast<std::uint8_t>(1u << index);
        return *slot;
    }

    // The active states whose kind is in `filter` and whose polarity `stateType` selects, in kind order.
    std::vector<Handler*> Selected(Enum_State::StateType stateType, std::uint8_t filter) const {
        std::vector<Handler*> selected;
        for (int index = 0; index < kKindCount; ++index) {
            Handler* handler = EntryAt(index);
            if (handler == nullptr || (static_cast<std::uint8_t>(handler->m_stateType) & filter) == 0)
                continue;
            if (StateSelection::Check_StateHandler(stateType, *handler)) selected.push_back(handler);
        }
        return selected;
    }
    // RemoveSelected, CountSelected and RemoveSelectedAt by this family's own filter.
    bool RemoveSelectedBy(Enum_State::StateType stateType, std::uint8_t filter) {
        // End listeners may end a later selected state first: that one is passed over.
        bool removed = false;
        for (Handler* handler : Selected(stateType, filter)) {
            if (!handler->Active()) continue;
            handler->RemoveAll();
            removed = true;
        }
        return removed;
    }
    int CountSelectedBy(Enum_State::StateType stateType, std::uint8_t filter) const {
        return static_cast<int>(Selected(stateType, filter).size());
    }
    bool RemoveSelectedAtBy(Enum_State::StateType stateType, std::uint8_t filter, int index) {
        const std::vector<Handler*> selected = Selected(stateType, filter);
        if (index < 0 || index >= static_cast<int>(selected.size())) return false;
        selected[static_cast<std::size_t>(index)]->RemoveAll();
        return true;
    }

  private:
    std::array<std::unique_ptr<Handler>, kKindCount> m_handlers;
    std::uint8_t m_present = 0;
};

}  // namespace Quor
