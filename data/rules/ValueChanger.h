// The three shared queues of value changes (plus, multiply, set) that value-change listeners fill.
//
// Before an actor's health, energy, a cost, a state's time or count, a dash distance or a summon cap changes,
// the actor raises a value-change event; its listeners (states, armour effects) only Enqueue changes here,
// and the raiser calls CalculateQueue on the value at once: every plus change, then every multiply change,
// then every set change, in queue order within each kind, each clamped by its own limits (absolute, or
// relative to the value just before that change); the queues are then empty. The queues are static and
// common to the whole game, so one value change is calculated at a time, on the main thread. A
// ValueChanger::Scope around "raise, then calculate" keeps a failing listener from leaking its queued
// changes into the next, unrelated value.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <limits>

#include "engine/assets/JsonReader.h"
#include "foundation/tools/EnumNames.h"

namespace Quor::Data {

class ValueChanger final {
  public:
    ValueChanger() = delete;

    // The queue a change goes into.
    enum class ChangeType : std::uint8_t { Set = 0, Plus = 1, Multiple = 2 };

    friend constexpr auto QuorEnumMembers(ChangeType) {
        return std::array{QUOR_ENUM_MEMBER(ChangeType, Set), QUOR_ENUM_MEMBER(ChangeType, Plus),
                          QUOR_ENUM_MEMBER(ChangeType, Multiple)};
    }

    // The bounds one change may move a value within (designer data; fields in this order).
    struct ValueLimit {
        bool m_minLimit = false;
        bool m_minValueBaseOnOriginValue = false;
        float m_minValue = 0.0f;
        bool m_maxLimit = false;
        bool m_maxValueBaseOnOriginValue = false;
        float m_maxValue = 0.0f;

        // No limit at all (every field false or 0).
        static const ValueLimit m_noLimit;

        // The value a change from `originValue` to `endValue` ends at: the lower bound when below it, else
        // the upper bound when above it, else `endValue`. An absent bound is the lowest / highest finite
        // float; a relative bound is its offset plus `originValue`. With contradictory bounds (lower above
        // upper) a value at or above the lower bound ends at the upper one.
        float GetChangedValue(float originValue, float endValue) const;

        void Read(engine::JsonReader& reader);
    };

    // One queued change: the amount and its limits.
    struct ValueItem {
        ValueItem(float value, const ValueLimit& valueLimit) : m_value(value), m_valueLimit(valueLimit) {}
        float m_value;
        ValueLimit m_valueLimit;
    };

    // Appends the change to the queue of its type; any other type value queues nothing.
    static void Enqueue(ChangeType changeType, const ValueItem& changeItem);
    // Applies every queued change to `originValue` (plus, then multiply, then set) and empties the queues.
    static void CalculateQueue(float& originValue);
    // Empties the three queues without applying anything.
    static void ClearQueue();
    // Number of changes waiting in all three queues.
    static int QueuedCount();

    // Guards one "raise the value-change event, then CalculateQueue" sequence. On entry it drops changes
    // left behind by an earlier sequence that failed (logging a warning); on exit, also when a listener
    // throws, it empties the queues again. Sequences do not nest: listeners of a value-change event raise
    // none of their own, and opening a second scope inside the first is a programming error (logic_error).
    class Scope {
      public:
        Scope();
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // The lowest and highest finite floats, the bounds of a change without limits.
    static constexpr float kLowest = std::numeric_limits<float>::lowest();
    static constexpr float kHighest = std::numeric_limits<float>::max();

  private:
    static std::deque<ValueItem>& Queue(ChangeType changeType);
    static bool& InScope();
};

}  // namespace Quor::Data
