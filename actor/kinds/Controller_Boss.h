// The stage boss: base values from its data and the stage level by the boss rules, on the monsters' side.
//
// Boss objects are pooled (location "Controller_Boss"). Instance keeps the last boss object made, alive or
// waiting in its pool (null once freed); its death wins the battle. The unit belongs to its object.
#pragma once

#include <memory>
#include <string>

#include "actor/records/Data_Actor_Boss.h"
#include "actor/unit/Controller_Base.h"

namespace Quor {

class Controller_Boss : public Controller_Base {
  public:
    Controller_Boss() = default;

    static Controller_Boss* Instance();
    static void set_Instance(Controller_Boss* boss);

    const std::shared_ptr<const Data_Actor_Boss>& Data_Actor() const { return m_data_actor; }
    void set_Data_Actor(std::shared_ptr<const Data_Actor_Boss> data) { m_data_actor = std::move(data); }

    ActorHelper::ActorIdentity Identity() const override { return ActorHelper::ActorIdentity::领主级; }
    ActorHelper::ActorTeam InitTeam() const override { return ActorHelper::ActorTeam::TeamB; }
    ActorType _ActorType() const override { return ActorType::Boss; }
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

    // Health, attack and defence by the boss rules at the running stage level, then the terms reset and
    // the totals recomputed. Without data it raises std::logic_error.
    void Load_Property() override;
    void Load_Skill() override;
    void Load_Characteristic() override;
    // The unit's creation, then it becomes the boss instance.
    void OnCreate() override;
    void Active(engine::Vector2 position) override;

    float m_maxHealth_base = 0;
    float m_attack_base = 0;
    float m_defence_base = 0;

  private:
    std::shared_ptr<const Data_Actor_Boss> m_data_actor;
};

}  // namespace Quor
