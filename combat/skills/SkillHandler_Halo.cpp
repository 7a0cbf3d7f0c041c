/*
 * Runs a halo's execute lists on the units around its owner and keeps the aura's visible effect in
 * step with its state. TakeData turns the skill copy into a HaloWatch configuration; the watch
 * then calls back into RunOn for single targets, while OnTick fires the timed kind on all units
 * inside. set_HaloActive is the one place that opens or closes the watch together with the effect.
 * Change_HaloActivity wraps it with the player's ban, cooldown and energy rules, and OnTick uses
 * that same path when upkeep cannot be paid.
 */
#include "combat/skills/SkillHandler_Halo.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "actor/unit/Controller_Base.h"
#include "combat/execute/ExecuteHelper.h"
#include "combat/particles/Data_Particle.h"
#include "combat/particles/ParticleHelper.h"
#include "data/records/NotImplementedError.h"
#include "engine/core/Transform.h"
#include "engine/effects/ParticleSystem.h"

namespace Quor {
namespace {

// Null and a wrong class end in the same exception, with id 0 standing for null.
const Data_Skill_Halo& CheckedHalo(const std::shared_ptr<Data_Skill_Base>& data_skill) {
    const auto* halo = dynamic_cast<const Data_Skill_Halo*>(data_skill.get());
    if (halo == nullptr) {
        throw std::invalid_argument("SkillHandler_Halo: the skill " +
                                    std::to_string(data_skill ? data_skill->Id() : 0) + " is not a halo");
    }
    return *halo;
}

// The aura effect of the halo data, or null when it has none.
std::shared_ptr<const Data_Particle> AuraEffectOf(const Data_Skill_Halo& halo) {
    // No asset is a valid halo without a visible effect; an asset of another class is a data error
    // and throws.
    const std::shared_ptr<Data::SoDataBase> asset = halo.m_data_particle.Get();
    if (asset == nullptr) return nullptr;
    auto effect = std::dynamic_pointer_cast<const Data_Particle>(asset);
    if (effect == nullptr) {
        throw std::invalid_argument("SkillHandler_Halo: the aura effect of " + halo.location() +
                                    " is not a particle effect");
    }
    return effect;
}

}  // namespace

SkillHandler_Halo::SkillHandler_Halo(Controller_Base& owner, Slot_Battle* slot_battle,
                                     std::shared_ptr<Data_Skill_Base> data_skill)
    : SkillHandler_Base(owner, slot_battle, (CheckedHalo(data_skill), std::move(data_skill))),
      m_playerToggle(slot_battle != nullptr),
      m_watch(owner) {
    // The watch must be configured before set_HaloActive may open it.
    TakeData();
    // Also starts the toggle cooldown, which the line after next clears again.
    set_HaloActive(!m_playerToggle);
    // The player may switch the aura on at once.
    set_CDTimer(0);
}

SkillHandler_Halo::~SkillHandler_Halo() {
    // Runs before the base destructor gives the skill copy back, so the effect is gone while the
    // halo data is still held.
    EndEffect();
}

float SkillHandler_Halo::ChantTotalTime() const {
    throw Data::NotImplementedError("SkillHandler_Halo: a halo never chants");
}

void SkillHandler_Halo::set_Data_Skill(std::shared_ptr<Data_Skill_Base> data_skill) {
    // Checked first, so a rejected copy changes neither the data nor the running aura.
    CheckedHalo(data_skill);
    SkillHandler_Base::set_Data_Skill(std::move(data_skill));
    TakeData();
    // A copy with another effect swaps the effect shown.
    if (ParticleHandler_Base* effect = ParticleHandler();
        effect != nullptr && effect->Data() != AuraEffectOf(*m_data_skill_halo).get()) {
        EndEffect();
    }
    // If the old effect still fits, StartEffect finds it alive and returns at once; otherwise it
    // makes the new one, which the refresh below then sizes.
    if (m_haloActive) StartEffect();
    Refresh_ParticleParams();
}

// Called after each change of copy, because the typed pointer, m_info and the watch's settings all
// come from it. m_info gets no execute list here: each run picks its own.
void SkillHandler_Halo::TakeData() {
    m_data_skill_halo = dynamic_cast<Data_Skill_Halo*>(Data_Skill().get());
    m_info.m_skillHandler = this;
    m_info.m_data_skill = m_data_skill_halo;
    const Data_Skill_Halo& data = *m_data_skill_halo;

    HaloWatch::Config config;
    config.targetLayer = data.m_targetLayer;
    // A callback rather than a number, so that the watch gets the body radius and range as they
    // are when it asks.
    config.radius = [this] { return Radius(); };
    config.filter = data.m_data_check_target.Get().get();
    config.expectedCheck = data.m_boolean_checkTarget;
    config.executeType = data.m_executeType;
    config.compareSymbol = data.m_rangeTarget_compareSymbol;
    config.boolean = data.m_boolean;
    config.healthMark = data.m_float;
    config.countMark = data.m_int;
    // Both callbacks look up m_data_skill_halo when they fire, so they use the lists of the copy
    // held at that moment.
    config.onExecute = [this](Controller_Base& target) {
        RunOn(target, m_data_skill_halo->m_container_execute);
    };
    config.onExecute2 = [this](Controller_Base& target) {
        RunOn(target, m_data_skill_halo->m_container_execute2);
    };
    m_watch.Configure(std::move(config));
}

bool SkillHandler_Halo::BaseCheck(bool) {
    throw Data::NotImplementedError("SkillHandler_Halo: a halo has no cast check");
}

float SkillHandler_Halo::Radius() const {
    // With no typed data the range counts as 0 and the body radius remains.
    return m_owner->BodyRadius() + (m_data_skill_halo != nullptr ? m_data_skill_halo->Range() : 0.0f);
}

void SkillHandler_Halo::set_HaloActive(bool value) {
    m_consumeTimer = 0;
    m_watch.ResetTimer();
    set_CDTimer(CDTime());
    // Has to be stored before Refresh_ParticleParams, which does nothing while the aura is off.
    m_haloActive = value;
    if (value) {
        m_watch.Open();
        StartEffect();
        Refresh_ParticleParams();
    } else {
        m_watch.Close();
        EndEffect();
    }
}

bool SkillHandler_Halo::Change_HaloActivity() {
    // These refusals apply in both directions, so a banned owner cannot switch the aura off
    // through this path either.
    if (m_owner->Ban_Skill() || CDTimer() > 0) return false;
    if (!m_haloActive) {
        const float cost = m_data_skill_halo->Consume_Energy();
        // Energy equal to the cost is enough: 20 against a cost of 20 switches on and leaves 0.
        // Switching off is free.
        if (m_owner->CurrentEnergy() < cost) return false;
        m_owner->set_CurrentEnergy(m_owner->CurrentEnergy() - cost);
    }
    set_HaloActive(!m_haloActive);
    return true;
}

void SkillHandler_Halo::Refresh_ParticleParams() {
    if (!m_haloActive) return;
    m_watch.Refresh();
    ParticleHandler_Base* effect = ParticleHandler();
    if (effect == nullptr) return;
    // A body radius of 0.5 and a range of 2.5 give a radius of 3 and a scale of 6 on each axis.
    const float diameter = 2 * Radius();
    effect->Transform()->set_localScale({diameter, diameter, diameter});
    if (m_data_skill_halo->m_executeType != Data_Skill_Halo::ExecuteType::定时生效) return;
    const float period = m_data_skill_halo->Time_CD();
    for (engine::ParticleSystem* system : effect->ParticleSystems()) {
        if (system->main.prewarm) continue;
        // Stopped and cleared before its timing changes, so that the new loop starts from the
        // beginning. With a period of 3, the first emission comes 3 s after Play.
        system->Stop(true, engine::ParticleSystemStopBehavior::StopEmittingAndClear);
        system->main.duration = period;
        system->main.startDelay = period;
        system->Play();
    }
}

ParticleHandler_Base* SkillHandler_Halo::ParticleHandler() const {
    ParticleHandler_Base* effect = m_particleHandler.get();
    // A pooled effect may have been recycled and handed out again for something else. The life
    // number tells such a reuse apart, so this handler neither resizes nor recycles an effect that
    // is no longer its own.
    return effect != nullptr && effect->Active() && effect->Life() == m_particleLife ? effect : nullptr;
}

void SkillHandler_Halo::StartEffect() {
    if (ParticleHandler() != nullptr) return;
    // Drops a reference whose effect ended by itself, so that no stale one remains if no new
    // effect is made.
    m_particleHandler = nullptr;
    const std::shared_ptr<const Data_Particle> data = AuraEffectOf(*m_data_skill_halo);
    if (data == nullptr) return;
    ExecuteInfo::Info info = ExecuteInfo::Info::m_nullInfo;
    ParticleHandler_Base* effect = ParticleHelper::CreateHandler(*data, *m_owner, m_owner, info, false);
    if (effect == nullptr) return;
    m_particleHandler = effect;
    // Recorded at creation; ParticleHandler compares against it from now on.
    m_particleLife = effect->Life();
}

void SkillHandler_Halo::EndEffect() {
    // Going through ParticleHandler keeps an effect that already went back to its pool from being
    // recycled a second time.
    if (ParticleHandler_Base* effect = ParticleHandler()) effect->OnRecycle();
    m_particleHandler = nullptr;
}

void SkillHandler_Halo::OnTick() {
    const float dt = FrameTime();
    const ActorHandle self(m_owner);
    if (m_playerToggle) {
        if (CDTimer() > 0) set_CDTimer(CDTimer() - dt);
        const float cost = m_data_skill_halo->Consume_Energy();
        if (m_haloActive && cost > 0) {
            m_consumeTimer += dt;
            if (m_consumeTimer >= 1) {
                // Subtracting keeps the remainder: 0.99 plus a 0.02 s frame gives 1.01, one
                // payment, and 0.01 carried into the next second.
                m_consumeTimer -= 1;
                if (m_owner->CurrentEnergy() >= cost) {
                    m_owner->set_CurrentEnergy(m_owner->CurrentEnergy() - cost);
                } else {
                    // Refused while skills are banned or the toggle cooldown runs: the aura then stays on
                    // unpaid until a later second succeeds.
                    Change_HaloActivity();
                }
            }
        }
    }

    // Read after the upkeep, so an aura switched off just above already uses its closed data, or
    // none, in this same tick.
    const Data_Skill_Halo* data = m_haloActive ? m_data_skill_halo
                                  : m_data_skill_halo->m_haloClosedActive
                                      ? m_data_skill_halo->m_data_skill_haloClosed.Get().get()
                                      : nullptr;
    // The other kinds run through the watch's callbacks, not from the tick.
    if (data == nullptr || data->m_executeType != Data_Skill_Halo::ExecuteType::定时生效) return;
    // The watch has one timer for open and closed data; the period comes from whichever is in use.
    if (!m_watch.AdvanceTimer(dt, data->Time_CD())) return;
    // The runs may kill or move units and so change the watch's list: they walk a copy taken now.
    m_watch.CopyTargets(m_targets);
    if (self.Get() == nullptr) return;
    // A copy, so the list and position chosen for this run do not alter the shared record.
    ExecuteInfo::Info info = m_info;
    info.m_container_execute = &data->m_container_execute;
    info.m_memoryPosition = m_owner->Position();
    ExecuteHelper::Auto(*m_owner, m_targets, info);
}

void SkillHandler_Halo::RunOn(Controller_Base& target, const Container_Execute& container) {
    // A run can start another run of this aura (a kill inside it makes a unit leave): each has its own
    // copy of the record.
    ExecuteInfo::Info info = m_info;
    info.m_container_execute = &container;
    // The position remembered is the target's; the timed run remembers the owner's.
    info.m_memoryPosition = target.Position();
    ExecuteHelper::Auto(*m_owner, &target, info);
}

}  // namespace Quor
