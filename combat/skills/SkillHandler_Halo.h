// The handler of a halo: an aura of radius body radius + the skill's range around its owner that runs the
// skill's execute list on the units of the chosen side inside it, on a timer or when they enter or leave,
// when their health reaches a mark or when their number reaches a mark (HaloWatch does the watching).
//
// An AI unit's aura is on from creation. The player's aura (m_playerToggle, set when a HUD button is
// bound) starts off; Change_HaloActivity is its button's switch: refused while skills are banned or the 2 s
// toggle cooldown runs, switching on costs the skill's energy, and while on the same amount is paid every
// second; a second the owner cannot pay asks the switch to turn it off. Every switch resets both timers and
// starts the toggle cooldown. While off, the closed-halo data (when enabled) keeps a timed execute running
// with no units of its own. Switching off, and the owner's disposal, forget the units inside and remove
// every listener the aura placed, without exit effects. The aura's effect (the data's m_data_particle) is
// made when the aura switches on, sized to the aura's diameter, and sent back when it switches off, when
// the handler goes, or (by the effect itself) when the owner is disposed. A halo never chants and never takes
// part in cast checks: ChantTotalTime and BaseCheck raise Data::NotImplementedError. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "actor/components/HaloWatch.h"
#include "actor/events/ExecuteInfo.h"
#include "combat/particles/ParticleHandler_Base.h"
#include "combat/skills/SkillHandler_Base.h"
#include "engine/core/Object.h"

namespace Quor {

class SkillHandler_Halo : public SkillHandler_Base {
  public:
    // The toggle cooldown of a halo, seconds.
    static constexpr float HALO_CD_TIME = 2;

    // A handler of `owner` for the halo copy `data_skill` (a closed halo included; another record class,
    // or a HUD button, raises as SkillHandler_Base does). Without a button the aura is switched on.
    SkillHandler_Halo(Controller_Base& owner, Slot_Battle* slot_battle,
                      std::shared_ptr<Data_Skill_Base> data_skill);
    ~SkillHandler_Halo() override;

    // Raises Data::NotImplementedError: a halo never chants.
    float ChantTotalTime() const override;
    // HALO_CD_TIME.
    float CDTime() const override { return HALO_CD_TIME; }
    // Also keeps the typed form and resizes the aura. A copy of another class raises std::invalid_argument.
    void set_Data_Skill(std::shared_ptr<Data_Skill_Base> data_skill) override;
    // Raises Data::NotImplementedError.
    bool BaseCheck(bool byAuto) override;
    // The player's toggle cooldown and upkeep, then the timed execute.
    void OnTick() override;

    bool HaloActive() const { return m_haloActive; }
    // Switches the aura (see the header); both timers reset and the toggle cooldown starts.
    void set_HaloActive(bool value);
    // The button's switch: false (nothing changes) while the owner's skills are banned or the toggle
    // cooldown runs, or when switching on with less energy than the cost; switching on pays the cost.
    bool Change_HaloActivity();
    // While on, the trigger reads its radius again and the effect takes the aura's diameter as its scale;
    // for a timed aura the effect's particle systems (those that do not prewarm) restart with the execute
    // period as their loop and start delay, so they pulse with it.
    void Refresh_ParticleParams();
    // The aura's effect while it is on; null while off, without an effect, or once the effect has gone
    // back to its pool on its own.
    ParticleHandler_Base* ParticleHandler() const;

    // The aura's radius now: the owner's body radius + the skill's range.
    float Radius() const;
    const HaloWatch& Watch() const { return m_watch; }

    // The skill copy typed as a halo.
    Data_Skill_Halo* m_data_skill_halo = nullptr;
    // The aura is the player's: switched by its button and paid for in energy.
    bool m_playerToggle = false;
    ExecuteInfo::Info m_info{ExecuteInfo::Info::ExecuteType::FromHaloSkill};
    float m_consumeTimer = 0;

  private:
    void TakeData();
    void RunOn(Controller_Base& target, const Container_Execute& container);
    // The effect of the current data, made once while the aura is on.
    void StartEffect();
    void EndEffect();

    HaloWatch m_watch;
    bool m_haloActive = false;
    // The effect is pooled: it is ours only while it is still in the life it was made in.
    engine::Ref<ParticleHandler_Base> m_particleHandler;
    std::uint32_t m_particleLife = 0;
    // Reused by the timed execute: the units inside at the moment it fires.
    std::vector<Controller_Base*> m_targets;
};

}  // namespace Quor
