/*
 * Connects a halo trait's data to a HaloWatch and turns its callbacks into executes on the units
 * concerned. Initial reads the trait's numbers, sets up the watch and opens it; from then on RunOn
 * serves single units as the watch reports them, while OnTick serves the timed kind with the whole
 * list. Both write to the shared m_info just before running it, so neither may rely on what the
 * other left there.
 */
#include "actor/components/CharacteristicHandler_Halo.h"

#include <utility>

#include "actor/records/Data_Characteristic_Halo.h"
#include "actor/seams/ActorToCombat.h"
#include "actor/unit/Controller_Base.h"
#include "engine/core/Time.h"

namespace Quor {

CharacteristicHandler_Halo::CharacteristicHandler_Halo(const Data_Characteristic_Halo& data)
    : m_data(&data) {}

CharacteristicHandler_Halo::~CharacteristicHandler_Halo() = default;

void CharacteristicHandler_Halo::Initial() {
    using E = Data_Characteristic_Halo::ExecuteType;
    m_info = MakeInfo();
    if (m_data->m_executeType == E::定时生效) {
        m_executeTime = Number(m_data->m_commonValue_executeTime);
        // The clock starts at a full period, so the first timed run comes one period after set-up,
        // not at once.
        m_executeTimer = m_executeTime;
        SubscribeTick();
    }
    // The watch receives a raw pointer to this filter, so the member must hold it for as long as
    // the watch may use it.
    m_filter = m_data->m_data_check_target.Get();
    const float range = Number(m_data->m_commonValue_range);
    // The handler owns the watch, and the watch owns these callbacks. A shared reference here
    // would close a cycle and keep all of them alive.
    std::weak_ptr<CharacteristicHandler_Base> weak = weak_from_this();
    auto callback = [weak](bool second) {
        return [weak, second](Controller_Base& target) {
            if (auto self = std::static_pointer_cast<CharacteristicHandler_Halo>(weak.lock())) {
                if (!self->m_disposed) self->RunOn(target, second);
            }
        };
    };
    HaloWatch::Config config;
    config.targetLayer = m_data->m_targetLayer;
    // The body radius is read at each call, while the range stays as read at set-up: a body of 0.5
    // with range 3 gives 3.5, and a body grown to 1 gives 4.
    config.radius = [owner = m_owner, range] { return owner->BodyRadius() + range; };
    config.filter = m_filter.get();
    config.expectedCheck = m_data->m_boolean_checkTarget;
    config.executeType = m_data->m_executeType;
    config.compareSymbol = m_data->m_rangeTarget_compareSymbol;
    config.boolean = m_data->m_boolean;
    config.healthMark = m_data->m_float;
    config.countMark = m_data->m_int;
    config.onExecute = callback(false);
    config.onExecute2 = callback(true);
    m_watch = std::make_unique<HaloWatch>(*m_owner);
    m_watch->Configure(std::move(config));
    // Opening comes last, when m_info and the callbacks are ready for any unit the watch reports.
    m_watch->Open();
}

void CharacteristicHandler_Halo::OnTick() {
    if (!m_watch) return;
    m_executeTimer -= engine::Time::deltaTime();
    if (m_executeTimer > 0) return;
    // Adding the period keeps the overshoot, so the rhythm does not drift: with a period of 1, a
    // clock at -0.02 goes to 0.98.
    m_executeTimer += m_executeTime;
    // Set again each time, because RunOn may have left the second list in the shared record.
    m_info.m_container_execute = m_data->m_container_execute.get();
    m_info.m_memoryPosition = m_owner->Position();
    // The executes work on a copy, apart from the watch's own list, which may change as units die
    // or leave during the run.
    m_watch->CopyTargets(m_scratch);
    ActorToCombat::Get().ExecuteAutoList(*m_owner, m_scratch, m_info);
}

void CharacteristicHandler_Halo::RunOn(Controller_Base& target, bool second) {
    m_info.m_container_execute =
        second ? m_data->m_container_execute2.get() : m_data->m_container_execute.get();
    m_info.m_memoryPosition = target.Position();
    ActorToCombat::Get().ExecuteAuto(*m_owner, &target, m_info);
}

void CharacteristicHandler_Halo::Dispose() {
    // No leaving executes. The watch itself (and the trigger it holds) goes with the handler, which a
    // callback under way keeps alive until it returns.
    if (m_watch) m_watch->Close();
    CharacteristicHandler_Base::Dispose();
}

}  // namespace Quor
