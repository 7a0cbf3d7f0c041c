// What monsters, bosses and summoned units have in common: a data record, set before every activation,
// that names the unit, gives its temperament and picture, the seven base values taken as they stand and the
// body radius; health, attack and defence bases that the kind works out in its Load_Property; no energy.
//
// TData is Data_Actor_Monster, Data_Actor_Boss or Data_Actor_Summoned (each a Data_Actor_Fighter). Without a
// record the unit reads its defaults (temperament 勇猛的, no picture, no name, seven bases of 0).
#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "actor/body/ActorBody.h"
#include "actor/components/ActorHandler_Characteristic.h"
#include "actor/components/ActorHandler_Skill.h"
#include "actor/components/Pool_Characteristic.h"
#include "actor/unit/Controller_Base.h"

namespace Quor {

template <class TData>
class Controller_FromData : public Controller_Base {
  public:
    const std::shared_ptr<const TData>& Data_Actor() const { return m_data_actor; }
    void set_Data_Actor(std::shared_ptr<const TData> data) { m_data_actor = std::move(data); }

    ActorHandler_FSM::AIType_Personality AIType_Personality() const override {
        return m_data_actor ? m_data_actor->m_aiType_personality
                            : ActorHandler_FSM::AIType_Personality::勇猛的;
    }
    std::shared_ptr<engine::Sprite> HeadIcon() const override {
        return m_data_actor ? m_data_actor->Icon() : nullptr;
    }
    std::string Name() const override { return m_data_actor ? m_data_actor->m_name : std::string(); }
    float MaxEnergy() const override { return 0; }
    float MaxHealth_Base() const override { return m_maxHealth_base; }
    float Attack_Base() const override { return m_attack_base; }
    float Defence_Base() const override { return m_defence_base; }
    float Crit_Base() const override { return Read(&TData::m_crit); }
    float CritPower_Base() const override { return Read(&TData::m_critPower); }
    float AttackSpeed_Base() const override { return Read(&TData::m_attackSpeed); }
    float MotionSpeed_Base() const override { return Read(&TData::m_motionSpeed); }
    float CDReduction_Base() const override { return Read(&TData::m_cdReduction); }
    float ChantReduction_Base() const override { return Read(&TData::m_chantReduction); }
    float Toughness_Base() const override { return Read(&TData::m_toughness); }

    // The record's combos, in list order, into the skill holder's queue (their skills' handlers with them);
    // a unit without a record loads nothing.
    void Load_Skill() override {
        if (m_data_actor && m_actorHandler_skill)
            m_actorHandler_skill->LoadSkillQueue(m_data_actor->m_container_ability.m_list_skillCombo);
    }
    // The record's traits in list order, created by the unit itself, then the battle-wide group traits that
    // accept it.
    void Load_Characteristic() override {
        if (m_data_actor) {
            for (const auto& characteristic : m_data_actor->m_container_ability.m_list_data_characteristic) {
                m_actorHandler_characteristic->CreateHandler(this, characteristic.Get().get(), nullptr,
                                                             nullptr);
            }
        }
        Pool_Characteristic::Get_WhenSpawn(*this);
    }
    // The base activation, then the record's body radius.
    void Active(engine::Vector2 position) override {
        Controller_Base::Active(position);
        ActorBody* body = m_actorBody.get();
        if (body != nullptr && m_data_actor) body->set_Radius(m_data_actor->m_actorRadius);
    }

    float m_maxHealth_base = 0;
    float m_attack_base = 0;
    float m_defence_base = 0;

  protected:
    Controller_FromData() = default;

    // The record, or std::logic_error naming the kind's Load_Property when none is set.
    const TData& RequireData(const char* kind) const {
        if (!m_data_actor) throw std::logic_error(std::string(kind) + ".Load_Property: no Data_Actor is set");
        return *m_data_actor;
    }
    // Stores the three bases, then resets the terms and recomputes the totals.
    void Load_Bases(float maxHealth, float attack, float defence) {
        m_maxHealth_base = maxHealth;
        m_attack_base = attack;
        m_defence_base = defence;
        Initial_PropertyValue();
        Update_PropertyTotalValue();
    }

  private:
    float Read(float TData::*field) const { return m_data_actor ? (*m_data_actor).*field : 0.0f; }

    std::shared_ptr<const TData> m_data_actor;
};

}  // namespace Quor
