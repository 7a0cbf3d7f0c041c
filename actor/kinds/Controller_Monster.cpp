#include "actor/kinds/Controller_Monster.h"

#include <stdexcept>

#include "actor/body/ActorBody.h"
#include "actor/records/Data_Characteristic_Base.h"
#include "data/rules/MathHelper.h"
#include "engine/render/Sprite.h"
#include "foundation/services/BattleHelper.h"

namespace Quor {

ActorHelper::ActorIdentity Controller_Monster::Identity() const {
    return m_elite ? ActorHelper::ActorIdentity::精英级 : ActorHelper::ActorIdentity::普通级;
}

ActorHandler_FSM::AIType_Personality Controller_Monster::AIType_Personality() const {
    return m_data_actor ? m_data_actor->m_aiType_personality : ActorHandler_FSM::AIType_Personality::勇猛的;
}

std::shared_ptr<engine::Sprite> Controller_Monster::HeadIcon() const {
    return m_data_actor ? m_data_actor->Icon() : nullptr;
}

std::string Controller_Monster::Name() const {
    return m_data_actor ? m_data_actor->m_name : std::string();
}

float Controller_Monster::Crit_Base() const {
    return m_data_actor ? m_data_actor->m_crit : 0;
}
float Controller_Monster::CritPower_Base() const {
    return m_data_actor ? m_data_actor->m_critPower : 0;
}
float Controller_Monster::AttackSpeed_Base() const {
    return m_data_actor ? m_data_actor->m_attackSpeed : 0;
}
float Controller_Monster::MotionSpeed_Base() const {
    return m_data_actor ? m_data_actor->m_motionSpeed : 0;
}
float Controller_Monster::CDReduction_Base() const {
    return m_data_actor ? m_data_actor->m_cdReduction : 0;
}
float Controller_Monster::ChantReduction_Base() const {
    return m_data_actor ? m_data_actor->m_chantReduction : 0;
}
float Controller_Monster::Toughness_Base() const {
    return m_data_actor ? m_data_actor->m_toughness : 0;
}

void Controller_Monster::Load_Property() {
    if (!m_data_actor) throw std::logic_error("Controller_Monster.Load_Property: no Data_Actor is set");
    const int stage = BattleHelper::StageLevel();
    m_maxHealth_base = Data::MathHelper::Get_MonsterHealth(m_data_actor->m_health, stage);
    m_attack_base = Data::MathHelper::Get_MonsterAtkDef(m_data_actor->m_attack, stage);
    m_defence_base = Data::MathHelper::Get_MonsterAtkDef(m_data_actor->m_defence, stage);
    Initial_PropertyValue();
    Update_PropertyTotalValue();
}

// The data's combos and traits are loaded by the unit's skill holder and trait component; a unit without
// them loads nothing.
void Controller_Monster::Load_Skill() {}
void Controller_Monster::Load_Characteristic() {}

void Controller_Monster::Active(engine::Vector2 position) {
    m_elite = false;
    if (ActorBody* body = m_actorBody.get()) body->Set_EliteIcon(nullptr);
    Controller_Base::Active(position);
    if (ActorBody* body = m_actorBody.get()) body->set_Radius(m_data_actor->m_actorRadius);
}

void Controller_Monster::TransformToElite(const Data_Characteristic_Base* data_characteristic) {
    m_elite = data_characteristic != nullptr;
    if (data_characteristic == nullptr) return;
    ActorBody* body = m_actorBody.get();
    if (body == nullptr) return;
    body->Set_EliteIcon(data_characteristic->m_icon.Get());
    body->set_Radius(body->Radius() * 1.2f);
}

}  // namespace Quor
