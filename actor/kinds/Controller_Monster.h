// A monster or an elite: base values from its data and the stage level, on the monsters' side.
//
// Monster objects are pooled (location "Controller_Monster"); for every life the spawn service sets the
// data, activates the unit, makes it elite with a trait or not (TransformToElite) and loads its abilities.
// Activation starts every life as a common monster: no elite flag, no elite icon, the data's radius.
// Elite is the identity 精英级 and a body 1.2 times larger. The unit belongs to its object.
#pragma once

#include <memory>
#include <string>

#include "actor/records/Data_Actor_Monster.h"
#include "actor/unit/Controller_Base.h"

namespace Quor {

class Data_Characteristic_Base;

class Controller_Monster : public Controller_Base {
  public:
    Controller_Monster() = default;

    const std::shared_ptr<const Data_Actor_Monster>& Data_Actor() const { return m_data_actor; }
    void set_Data_Actor(std::shared_ptr<const Data_Actor_Monster> data) { m_data_actor = std::move(data); }
    bool Elite() const { return m_elite; }
    void set_Elite(bool elite) { m_elite = elite; }
    // A trait makes the monster elite: the trait is its shown trait, its icon the elite icon and the body
    // radius grows by 1.2. None keeps it common and changes nothing else.
    void TransformToElite(const Data_Characteristic_Base* data_characteristic);

    ActorHelper::ActorIdentity Identity() const override;
    ActorHelper::ActorTeam InitTeam() const override { return ActorHelper::ActorTeam::TeamB; }
    ActorType _ActorType() const override { return ActorType::Monster; }
    ActorHandler_FSM::AIType_Personality AIType_Personality() const override;
    std::shared_ptr<engine::Sprite> HeadIcon() const override;
    std::string Name() const override;
    float MaxEnergy() const override { return 0; }
    float MaxHealth_Base() const override { return m_maxHealth_base; }
    float Attack_Base() const override { return m_attack_base; }
    float Defence_Base() const override { return m_defence_base; }
    float Crit_Base() const override;
    float CritPower_Base() const override;
    float AttackSpeed_Base() const override;
    float MotionSpeed_Base() const override;
    float CDReduction_Base() const override;
    float ChantReduction_Base() const override;
    float Toughness_Base() const override;

    // Health, attack and defence by the monster rules at the running stage level, then the terms reset
    // and the totals recomputed. Without data it raises std::logic_error.
    void Load_Property() override;
    void Load_Skill() override;
    void Load_Characteristic() override;
    void Active(engine::Vector2 position) override;

    float m_maxHealth_base = 0;
    float m_attack_base = 0;
    float m_defence_base = 0;

  private:
    std::shared_ptr<const Data_Actor_Monster> m_data_actor;
    bool m_elite = false;
};

}  // namespace Quor
