#include "actor/kinds/Controller_Summoned.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "actor/body/ActorBody.h"
#include "actor/events/ActorHandler_Event.h"
#include "data/records/NotImplementedError.h"
#include "foundation/tools/Listener.h"

namespace Quor {
namespace {

// The listener on a master that recycles `summoned` when the master leaves play; keyed by the pair, so an
// equal one removes it. Only the summon's life that follows the setting of the master (its next
// activation, one generation on) leaves with it.
Tools::Listener<> FollowMaster(Controller_Summoned* summoned, const Controller_Base* master,
                               std::uint32_t generationAtSetting) {
    return Tools::Listener<>::Keyed(
        summoned, master, [unit = engine::Ref<Controller_Summoned>(summoned), generationAtSetting] {
            Controller_Summoned* s = unit.get();
            if (s != nullptr && s->Alive() && s->LifeGeneration() == generationAtSetting + 1) {
                s->m_actorHandler_event->ToRecycle();
            }
        });
}

}  // namespace

void Controller_Summoned::set_Master(Controller_Base* master) {
    m_master = ActorHandle(master);
    if (master == nullptr) return;
    EnsureCreated();
    master->EnsureCreated();
    master->m_actorHandler_event->_onDispose.AddListener_NonPersistent(
        FollowMaster(this, master, LifeGeneration()));
    // A summon that leaves first no longer follows its master (while the master is still in that life).
    const ActorHandle masterLife = m_master;
    m_actorHandler_event->_onDispose.AddListener_NonPersistent(
        Tools::Listener<>::Callable([this, masterLife] {
            if (Controller_Base* m = masterLife.Get()) {
                m->m_actorHandler_event->_onDispose.RemoveListener_NonPersistent(FollowMaster(this, m, 0));
            }
        }));
}

float Controller_Summoned::Get_ReturnRange() const {
    const Controller_Base* master = m_master.Unit();
    const float radii = BodyRadius() + (master != nullptr ? master->BodyRadius() : 0.0f);
    const auto mode =
        Data_Actor() ? Data_Actor()->m_aiType_saveMaster : ActorHandler_FSM::AIType_SaveMaster::极度护主的;
    switch (mode) {
        case ActorHandler_FSM::AIType_SaveMaster::极度护主的:
            return radii + 3;
        case ActorHandler_FSM::AIType_SaveMaster::自由的:
            return radii + 7;
    }
    throw Data::NotImplementedError(
        "<Get_ReturnRange> error,reason:save master type cannot match,the type is " +
        std::to_string(static_cast<int>(mode)) + ".");
}

ActorHelper::ActorTeam Controller_Summoned::InitTeam() const {
    const Controller_Base* master = m_master.Unit();
    return master != nullptr ? master->InitTeam() : ActorHelper::ActorTeam::TeamB;
}

void Controller_Summoned::Load_Property() {
    const Controller_Base* master = m_master.Unit();
    if (master == nullptr) throw std::logic_error("Controller_Summoned.Load_Property: no Master is set");
    const Data_Actor_Summoned& data = RequireData("Controller_Summoned");
    Load_Bases(data.m_masterPercent_health * master->MaxHealth_Total(),
               data.m_masterPercent_attack * master->Attack_Total(),
               data.m_masterPercent_defence * master->Defence_Total());
}

}  // namespace Quor
