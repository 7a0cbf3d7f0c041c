// The player's character: one object for the whole run, on the player's side, built from its loadout.
//
// Instance makes the object on first use from the template "Controller_LocalPlayer" and parks its body's
// root under the holder "[Temp]"; every battle activates the same object. Its base health, attack and
// defence grow with the current loadout's player level from the player record "CFG_角色", which also gives
// the other seven base values and the body radius; its properties are rebuilt by the current loadout. It
// is named "本地玩家" and shows the signed-in account's avatar. The unit belongs to its object, which
// survives scene loads under its holder or as a root.
#pragma once

#include <memory>
#include <string>

#include "actor/unit/Controller_Base.h"

namespace Quor {

class Controller_LocalPlayer : public Controller_Base {
  public:
    static constexpr const char* kLocation = "Controller_LocalPlayer";

    Controller_LocalPlayer() = default;

    // The player's unit, made from its template when no live object is held (the template must hold a
    // Controller_LocalPlayer, else std::logic_error).
    static Controller_LocalPlayer* Instance();
    // The held object, or null; makes nothing.
    static Controller_LocalPlayer* Existing();

    ActorHelper::ActorIdentity Identity() const override { return ActorHelper::ActorIdentity::领主级; }
    ActorHelper::ActorTeam InitTeam() const override { return ActorHelper::ActorTeam::TeamA; }
    ActorType _ActorType() const override { return ActorType::LocalPlayer; }
    ActorHandler_FSM::AIType_Personality AIType_Personality() const override {
        return ActorHandler_FSM::AIType_Personality::勇猛的;
    }
    std::shared_ptr<engine::Sprite> HeadIcon() const override;
    std::string Name() const override { return "本地玩家"; }
    float MaxEnergy() const override { return 100; }
    // P.m_health + (90 × L − 90) + 9 × ⌊L/10⌋ at the loadout's level L.
    float MaxHealth_Base() const override;
    // P.m_attack + (9 × L − 9) + 0.9 × ⌊L/10⌋.
    float Attack_Base() const override;
    // P.m_defence + (9 × L − 9) + 0.9 × ⌊L/10⌋.
    float Defence_Base() const override;
    float Crit_Base() const override;
    float CritPower_Base() const override;
    float AttackSpeed_Base() const override;
    float MotionSpeed_Base() const override;
    float CDReduction_Base() const override;
    float ChantReduction_Base() const override;
    float Toughness_Base() const override;

    // The current loadout rebuilds the player's properties.
    void Load_Property() override;
    void Load_Skill() override;
    void Load_Characteristic() override;
    void Active(engine::Vector2 position) override;
};

}  // namespace Quor
