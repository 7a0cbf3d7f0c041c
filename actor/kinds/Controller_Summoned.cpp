#include "actor/kinds/Controller_Summoned.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "actor/body/ActorBody.h"
#include "actor/events/ActorHandler_Event.h"
#include "data/records/NotImplementedError.h"
#include "engine/render/Sprite.h"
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
        m_data_actor ? m_data_actor->m_aiType_saveMaster : ActorHandler_FSM::AIType_SaveMaster::极度护主的;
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

ActorHandler_FSM::AIType_Personality Controller_Summoned::AIType_Personality() const {
    return m_data_actor ? m_data_actor->m_aiType_personality : ActorHandler_FSM::AIType_Personality::勇猛的;
}

std::shared_ptr<engine::Sprite> Controller_Summoned::HeadIcon() const {
    return m_data_actor ? m_data_actor->Icon() : nullptr;
}

std::string Controller_Summoned::Name() const {
    return m_data_actor ? m_data_actor->m_name : std::string();
}

float Controller_Summoned::Crit_Base() const {
    return m_data_actor ? m_data_actor->m_crit : 0;
}
float Controller_Summoned::CritPower_Base() const {
    return m_data_actor ? m_data_actor->m_critPower : 0;
}
float Controller_Summoned::AttackSpeed_Base() const {
    return m_data_actor ? m_data_actor->m_attackSpeed : 0;
}
float Controller_Summoned::MotionSpeed_Base() const {
    return m_data_actor ? m_data_actor->m_motionSpeed : 0;
}
float Controller_Summoned::CDReduction_Base() const {
    return m_data_actor ? m_data_actor->m_cdReduction : 0;
}
float Controller_Summoned::ChantReduction_Base() const {
    return m_data_actor ? m_data_actor->m_chantReduction : 0;
}
float Controller_Summoned::Toughness_Base() const {
    return m_data_actor ? m_data_actor->m_toughness : 0;
}

void Controller_Summoned::Load_Property() {
    const Controller_Base* master = m_master.Unit();
    if (!m_data_actor || master == nullptr) {
        throw std::logic_error("Controller_Summoned.Load_Property: no Data_Actor or Master is set");
    }
    m_maxHealth_base = m_data_actor->m_masterPercent_health * master->MaxHealth_Total();
    m_attack_base = m_data_actor->m_masterPercent_attack * master->Attack_Total();
    m_defence_base = m_data_actor->m_masterPercent_defence * master->Defence_Total();
    Initial_PropertyValue();
    Update_PropertyTotalValue();
}

// The data's combos and traits are loaded by the unit's skill holder and trait component; a unit without
// them loads nothing.
void Controller_Summoned::Load_Skill() {}
void Controller_Summoned::Load_Characteristic() {}

void Controller_Summoned::Active(engine::Vector2 position) {
    Controller_Base::Active(position);
    if (ActorBody* body = m_actorBody.get()) body->set_Radius(m_data_actor->m_actorRadius);
}

}  // namespace Quor
