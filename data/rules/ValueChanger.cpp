/*
 * Clamps queued changes and folds them into a caller's float. Enqueue fills one of three queues,
 * and CalculateQueue runs through them, using the result of one change as the origin of the next.
 * Scope brackets that sequence with a flag and leaves the queues empty at both ends. Queues and
 * flag are function-local statics without a lock, so callers must stay on one thread.
 */
#include "data/rules/ValueChanger.h"

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace Quor::Data {

const ValueChanger::ValueLimit ValueChanger::ValueLimit::m_noLimit{};

float ValueChanger::ValueLimit::GetChangedValue(float originValue, float endValue) const {
    // With a relative m_minValue of -10 and an origin of 50 the lower bound is 40, so a change to
    // 30 ends at 40.
    float lower = kLowest;
    if (m_minLimit) lower = m_minValueBaseOnOriginValue ? m_minValue + originValue : m_minValue;
    float upper = kHighest;
    if (m_maxLimit) upper = m_maxValueBaseOnOriginValue ? m_maxValue + originValue : m_maxValue;
    // The lower bound is tested first: with lower 5 and upper 3, an end value of 2 gives 5 and one
    // of 6 gives 3. Infinities end at a finite bound even without limits, while a NaN end value
    // fails both tests and is returned unchanged.
    if (endValue < lower) return lower;
    if (endValue > upper) return upper;
    return endValue;
}

void ValueChanger::ValueLimit::Read(engine::JsonReader& r) {
    r.Field("m_minLimit", m_minLimit);
    r.Field("m_minValueBaseOnOriginValue", m_minValueBaseOnOriginValue);
    r.Field("m_minValue", m_minValue);
    r.Field("m_maxLimit", m_maxLimit);
    r.Field("m_maxValueBaseOnOriginValue", m_maxValueBaseOnOriginValue);
    r.Field("m_maxValue", m_maxValue);
}

std::deque<ValueChanger::ValueItem>& ValueChanger::Queue(ChangeType changeType) {
    static std::deque<ValueItem> queueSet;
    static std::deque<ValueItem> queuePlus;
    static std::deque<ValueItem> queueMultiple;
    switch (changeType) {
        case ChangeType::Set:
            return queueSet;
        case ChangeType::Plus:
            return queuePlus;
        case ChangeType::Multiple:
            return queueMultiple;
    }
    // Enqueue filters unknown types before it calls this, so they never reach the throw from
    // there.
    throw std::logic_error("ValueChanger: no queue for change type " +
                           std::to_string(static_cast<int>(changeType)));
}

void ValueChanger::Enqueue(ChangeType changeType, const ValueItem& changeItem) {
    switch (changeType) {
        case ChangeType::Set:
        case ChangeType::Plus:
        case ChangeType::Multiple:
            Queue(changeType).push_back(changeItem);
            return;
    }
    // Any other type value queues nothing and raises nothing.
}

void ValueChanger::CalculateQueue(float& originValue) {
    // Changes compound: 100 with plus 20 and multiply 1.5 gives 180, and a second multiply of 1.5
    // gives 270.
    for (const ValueItem& item : Queue(ChangeType::Plus)) {
        originValue = item.m_valueLimit.GetChangedValue(originValue, originValue + item.m_value);
    }
    for (const ValueItem& item : Queue(ChangeType::Multiple)) {
        originValue = item.m_valueLimit.GetChangedValue(originValue, originValue * item.m_value);
    }
    // Without limits the last set wins, but a relative limit still measures from the value the
    // earlier changes left.
    for (const ValueItem& item : Queue(ChangeType::Set)) {
        originValue = item.m_valueLimit.GetChangedValue(originValue, item.m_value);
    }
    ClearQueue();
}

void ValueChanger::ClearQueue() {
    Queue(ChangeType::Set).clear();
    Queue(ChangeType::Plus).clear();
    Queue(ChangeType::Multiple).clear();
}

int ValueChanger::QueuedCount() {
    return static_cast<int>(Queue(ChangeType::Set).size() + Queue(ChangeType::Plus).size() +
                            Queue(ChangeType::Multiple).size());
}

bool& ValueChanger::InScope() {
    static bool inScope = false;
    return inScope;
}

ValueChanger::Scope::Scope() {
    // Throwing here, before anything is touched, leaves the outer scope's flag and queued changes
    // intact, because the destructor of a scope that failed to construct does not run.
    if (InScope()) {
        throw std::logic_error(
            "ValueChanger::Scope: a value change was raised while another one was being calculated; "
            "value-change listeners may only queue changes");
    }
    InScope() = true;
    if (const int left = QueuedCount(); left > 0) {
        engine::Log::Warning("ValueChanger: dropped " + std::to_string(left) +
                             " change(s) queued outside a value change");
        ClearQueue();
    }
}

ValueChanger::Scope::~Scope() {
    // After a completed CalculateQueue this finds nothing; it matters when the sequence ended
    // before calculating.
    ClearQueue();
    InScope() = false;
}

}  // namespace Quor::Data
