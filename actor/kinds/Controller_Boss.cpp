#include "actor/kinds/Controller_Boss.h"

#include <stdexcept>

#include "actor/body/ActorBody.h"
#include "data/rules/MathHelper.h"
#include "engine/core/Object.h"
#include "engine/render/Sprite.h"
#include "foundation/services/BattleHelper.h"

namespace Quor {
namespace {

engine::Ref<Controller_Boss>& Held() {
    static engine::Ref<Controller_Boss> boss;
    return boss;
}

}  // namespace

Controller_Boss* Controller_Boss::Instance() {
    return Held().get();
}

void Controller_Boss::set_Instance(Controller_Boss* boss) {
    Held() = boss;
}

ActorHandler_FSM::AIType_Personality Controller_Boss::AIType_Personality() const {
    return m_data_actor ? m_data_actor->m_aiType_personality : ActorHandler_FSM::AIType_Personality::勇猛的;
}

std::shared_ptr<engine::Sprite> Controller_Boss::HeadIcon() const {
    return m_data_actor ? m_data_actor->Icon() : nullptr;
}

std::string Controller_Boss::Name() const {
    return m_data_actor ? m_data_actor->m_name : std::string();
}

float Controller_Boss::Crit_Base() const {
    return m_data_actor ? m_data_actor->m_crit : 0;
}
float Controller_Boss::CritPower_Base() const {
    return m_data_actor ? m_data_actor->m_critPower : 0;
}
float Controller_Boss::AttackSpeed_Base() const {
    return m_data_actor ? m_data_actor->m_attackSpeed : 0;
}
float Controller_Boss::MotionSpeed_Base() const {
    return m_data_actor ? m_data_actor->m_motionSpeed : 0;
}
float Controller_Boss::CDReduction_Base() const {
    return m_data_actor ? m_data_actor->m_cdReduction : 0;
}
float Controller_Boss::ChantReduction_Base() const {
    return m_data_actor ? m_data_actor->m_chantReduction : 0;
}
float Controller_Boss::Toughness_Base() const {
    return m_data_actor ? m_data_actor->m_toughness : 0;
}

void Controller_Boss::Load_Property() {
    if (!m_data_actor) throw std::logic_error("Controller_Boss.Load_Property: no Data_Actor is set");
    const int stage = BattleHelper::StageLevel();
    m_maxHealth_base = Data::MathHelper::Get_BossHealth(m_data_actor->m_health, stage);
    m_attack_base = Data::MathHelper::Get_BossAtkDef(m_data_actor->m_attack, stage);
    m_defence_base = Data::MathHelper::Get_BossAtkDef(m_data_actor->m_defence, stage);
    Initial_PropertyValue();
    Update_PropertyTotalValue();
}

// The data's combos and traits are loaded by the unit's skill holder and trait component; a unit without
// them loads nothing.
void Controller_Boss::Load_Skill() {}
void Controller_Boss::Load_Characteristic() {}

void Controller_Boss::OnCreate() {
    Controller_Base::OnCreate();
    set_Instance(this);
}

void Controller_Boss::Active(engine::Vector2 position) {
    Controller_Base::Active(position);
    if (ActorBody* body = m_actorBody.get()) body->set_Radius(m_data_actor->m_actorRadius);
}

}  // namespace Quor
