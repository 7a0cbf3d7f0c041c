/*
 * Implements the traits that act on their creator at spawn, at intervals, or when the owner's
 * health or energy meets a condition. The range kinds share one path: WatchValue subscribes to the
 * matching event, OnValueEvent ends the trait if the creator is gone, and OnValueChanged lets the
 * kind decide whether to run. Enter runs on crossing into the condition, Stay on value changes
 * within it, limited by a cooldown. Their Initial must fill the record and the counters before
 * calling WatchValue, since that call already triggers a first test.
 */
#include "actor/components/CharacteristicHandler_Kinds.h"

#include <limits>

#include "actor/events/ActorHandler_Event.h"
#include "actor/records/Data_Characteristic_Range_Base.h"
#include "actor/records/Data_Characteristic_Spawn.h"
#include "actor/records/Data_Characteristic_TimeExecute.h"
#include "actor/seams/ActorToCombat.h"
#include "actor/unit/Controller_Base.h"
#include "data/rules/ValueComparer.h"
#include "engine/core/Time.h"

namespace Quor {
namespace {

// Marks the value listener by its address, apart from the base's tick listener, so that either can
// be removed without the other.
constexpr char kValueTag = 0;

}  // namespace

// ---------------------------------------------------------------------------------------------------------
// Spawn

void CharacteristicHandler_Spawn::Initial() {
    // A local record is enough, as this kind runs once and places no listener.
    ExecuteInfo::Info info = MakeInfo();
    RunOnCreater(info);
}

// ---------------------------------------------------------------------------------------------------------
// TimeExecute

void CharacteristicHandler_TimeExecute::Initial() {
    m_info = MakeInfo();
    // The first wait has its own length: with a begin time of 2 and a period of 5, the runs fall
    // at about 2, 7 and 12 seconds.
    m_executeTimer = Number(m_data->m_commonValue_beginTime);
    m_executeTime = Number(m_data->m_commonValue_time);
    SubscribeTick();
}

void CharacteristicHandler_TimeExecute::OnTick() {
    if (Creater() == nullptr) {
        Dispose();
        return;
    }
    m_executeTimer -= engine::Time::deltaTime();
    if (m_executeTimer > 0) return;
    // One tick runs the executes at most once, and time missed is made up on later ticks: with a
    // period of 1, a clock at -2.5 goes to -1.5, so the next tick runs again.
    m_executeTimer += m_executeTime;
    RunOnCreater(m_info);
}

// ---------------------------------------------------------------------------------------------------------
// Range

void CharacteristicHandler_Range::WatchValue() {
    using R = Data_Characteristic_Range_Base::RangeType;
    ActorHandler_Event& hub = *m_owner->m_actorHandler_event;
    switch (m_range->m_rangeType) {
        case R::剩余生命值:
        case R::剩余生命值比例:
            // Recorded before subscribing, because the immediate call may find the creator gone
            // and dispose the trait; Dispose then knows which listener to remove.
            m_watched = Watched::Health;
            // Guarded takes a pointer to a base method, hence the cast. It holds because the
            // handler it is later called on is this same range handler.
            hub._onHealthChanged.AddListener_NonPersistent_ThenInvoke(
                Guarded(&kValueTag, static_cast<void (CharacteristicHandler_Base::*)()>(
                                        &CharacteristicHandler_Range::OnValueEvent)));
            break;
        case R::剩余能量值:
        case R::剩余能量值比例:
            m_watched = Watched::Energy;
            hub._onEnergyChanged.AddListener_NonPersistent_ThenInvoke(
                Guarded(&kValueTag, static_cast<void (CharacteristicHandler_Base::*)()>(
                                        &CharacteristicHandler_Range::OnValueEvent)));
            break;
    }
}

void CharacteristicHandler_Range::Dispose() {
    ActorHandler_Event& hub = *m_owner->m_actorHandler_event;
    if (m_watched == Watched::Health)
        hub._onHealthChanged.RemoveListener_NonPersistent(Key(this, &kValueTag));
    if (m_watched == Watched::Energy)
        hub._onEnergyChanged.RemoveListener_NonPersistent(Key(this, &kValueTag));
    // With this reset, a second Dispose removes nothing more from the events.
    m_watched = Watched::Nothing;
    CharacteristicHandler_Base::Dispose();
}

float CharacteristicHandler_Range::WatchedValue() const {
    using R = Data_Characteristic_Range_Base::RangeType;
    switch (m_range->m_rangeType) {
        case R::剩余生命值:
            return m_owner->CurrentHealth();
        case R::剩余生命值比例:
            // A fraction, not a percentage: 30 of 120 health gives 0.25, so the trait's compare
            // value must use the same scale.
            return m_owner->CurrentHealth() / m_owner->MaxHealth_Total();
        case R::剩余能量值:
            return m_owner->CurrentEnergy();
        case R::剩余能量值比例:
            return m_owner->CurrentEnergy() / m_owner->MaxEnergy();
    }
    return 0;
}

bool CharacteristicHandler_Range::CompareHolds() const {
    return Data::ValueComparer::Compare(m_range->m_compareSymbol, WatchedValue(),
                                        Number(m_range->m_commonValue_compareValue));
}

bool CharacteristicHandler_Range::JudgeHolds() {
    std::shared_ptr<Data::SoDataBase> judge = m_range->m_data_judge_simple.Get();
    // A trait without a judge passes, leaving the comparison alone to decide.
    if (!judge) return true;
    return ActorToCombat::Get().JudgeSimple(*judge, *m_owner, Creater(), m_info);
}

void CharacteristicHandler_Range::OnValueEvent() {
    // With its creator gone the trait has nobody to act on: it ends.
    if (Creater() == nullptr) {
        Dispose();
        return;
    }
    OnValueChanged();
}

CharacteristicHandler_Range_Enter::CharacteristicHandler_Range_Enter(
    const Data_Characteristic_Range_Enter& data)
    : CharacteristicHandler_Range(data), m_data(&data) {}

void CharacteristicHandler_Range_Enter::Initial() {
    m_info = MakeInfo();
    m_inRange = false;
    // Without a limit the count still goes down, but from the largest 32-bit number, 2147483647.
    m_leftCount = m_data->m_limitCount ? m_data->m_count : std::numeric_limits<std::int32_t>::max();
    WatchValue();
}

void CharacteristicHandler_Range_Enter::OnValueChanged() {
    // Once the runs are used up, the range is no longer followed, as m_inRange matters just for
    // further runs.
    if (m_leftCount == 0) return;
    const bool compare = CompareHolds();
    const bool judge = JudgeHolds();
    // Runs on the change from outside to inside. For a health share below 0.3: falling from 0.5 to
    // 0.25 runs, a further fall to 0.2 does not, a rise to 0.6 arms it again, and a fall to 0.28
    // runs once more.
    if (!m_inRange && compare && judge) {
        // State and count change before the run: if the executes alter the watched value and bring
        // this method up again, it already counts as inside and does not run twice.
        m_inRange = true;
        --m_leftCount;
        RunOnCreater(m_info);
    } else if (m_inRange && !(compare && judge)) {
        m_inRange = false;
    }
}

CharacteristicHandler_Range_Stay::CharacteristicHandler_Range_Stay(const Data_Characteristic_Range_Stay& data)
    : CharacteristicHandler_Range(data), m_data(&data) {}

void CharacteristicHandler_Range_Stay::Initial() {
    m_info = MakeInfo();
    m_cdTime = Number(m_data->m_commonValue_cdTime);
    m_cdTimer = 0;
    SubscribeTick();
    WatchValue();
}

void CharacteristicHandler_Range_Stay::OnTick() {
    // The tick just counts down. When the cooldown ends, nothing runs until the next value event,
    // even if the condition has held all along.
    if (m_cdTimer > 0) m_cdTimer -= engine::Time::deltaTime();
}

void CharacteristicHandler_Range_Stay::OnValueChanged() {
    if (m_cdTimer > 0) return;
    if (!CompareHolds() || !JudgeHolds()) return;
    // Set before the run, so that a value event raised by the executes themselves meets a running
    // cooldown, provided m_cdTime is above 0.
    m_cdTimer = m_cdTime;
    RunOnCreater(m_info);
}

}  // namespace Quor
