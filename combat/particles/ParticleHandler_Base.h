// A live particle effect on the battlefield: placed, turned and sized from its data, ticking on the late
// battle tick, running its execute list once at its event time, and going back to its pool at the end of
// its life, when its owner is disposed or when the state it is bound to ends.
//
// An abstract component on the effect's object; its kinds are ParticleHandler_Loop (moving and looping
// effects), ParticleHandler_Once (one-shot effects with authored times) and ParticleHandler_WarningRange
// (an area that fills up and strikes when full). ParticleHelper::CreateHandler takes the object from its
// pool and calls OnInit; the object shows itself one frame later, after it has been placed, so a reused
// effect never draws a stale frame. The owner and target are held as ActorHandle in the life they had when
// the effect was made, and every listener the effect leaves on a unit or a state checks the effect's own
// life, so a recycled and reused effect never answers for its former life. Recycling is idempotent.
// Positions are local positions under the effect panel, in the battlefield's UI space. Main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "actor/events/ExecuteInfo.h"
#include "actor/unit/ActorHandle.h"
#include "combat/particles/ParticleTicker.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class ParticleSystem;
class TrailRenderer;
class Transform;
}  // namespace engine

namespace Quor {

class Controller_Base;
class Data_Particle;
class GeneraterHandler_Custom;

class ParticleHandler_Base : public engine::Component, public ParticleTickable {
  public:
    ~ParticleHandler_Base() override;

    // The panel the effect stands under.
    virtual engine::Transform* Trans_Parent() const = 0;
    // Seconds from the start to the execute.
    virtual float EventTime() const = 0;
    virtual float TotalTime() const { return m_totalTime; }
    // The life: the life and the time left are set to `value` and the time to the event to
    // max(EventTime, 0.01). Callers may override the life after creation (a chant sets its chant time).
    virtual void set_TotalTime(float value);

    // Sets the effect up for `owner` toward `target` (may be null) from `data` and the creating run `info`;
    // with `updateTargetPos` the effect is placed by the target's position instead of the run's aim point.
    virtual void OnInit(Controller_Base& owner, Controller_Base* target, const Data_Particle& data,
                        ExecuteInfo::Info& info, bool updateTargetPos);
    // The late battle tick: following the target, the event countdown, the life countdown.
    void OnTick(float deltaTime) override;

    engine::Transform* Transform();
    bool Active() const { return m_active; }
    void set_Active(bool active) { m_active = active; }
    // Runs the effect's execute list for the owner on the target, with the effect's position as aim point
    // and its direction as aim direction; nothing when it follows a target that is gone.
    void Execute();
    // Back to the pool: the listeners withdrawn, owner, target and data forgotten. Nothing when not live.
    void OnRecycle();
    // Collects the particle systems and trails under the object.
    void Get_FXComponents();
    // Stops every particle system with clearing and clears every trail.
    void Clear_FXCache();

    // The effect's place in the battlefield's space (a child of a unit's body counts from that unit).
    engine::Vector2 Position();
    // The owner and target in the lives they were taken in (null once those lives are over).
    Controller_Base* Owner() const { return m_owner.Get(); }
    Controller_Base* Target() const { return m_target.Get(); }
    const Data_Particle* Data() const { return m_data_particle; }
    float Timer() const { return m_timer; }
    float EventTimer() const { return m_timer_event; }
    bool FollowTarget() const { return m_followTarget; }
    // The life the effect is in: it moves on at every OnInit, so a holder that keeps the effect beyond a
    // frame compares it to tell its own effect from a reuse of the same object.
    std::uint32_t Life() const { return m_life; }
    // The particle systems under the object (collected on first use).
    const std::vector<engine::ParticleSystem*>& ParticleSystems() {
        if (!m_fxCollected) Get_FXComponents();
        return m_array_particleSystem;
    }
    // The pool the effect goes back to (its template's or its warning shape's location).
    const std::string& PoolLocation() const { return m_poolLocation; }
    void set_PoolLocation(std::string location) { m_poolLocation = std::move(location); }

    void Awake() override;
    void OnDestroy() override;

  protected:
    ParticleHandler_Base() = default;

    // The position of a unit, of the run's generated object, of the run's last target (the owner when none).
    engine::Vector2 GeneraterPosition(const char* operation) const;
    engine::Vector2 LastTargetPosition(const Controller_Base& owner) const;
    void SetPosition(engine::Vector2 position);
    // Turns the object so that its up vector is `direction` (a zero vector leaves it unturned).
    void SetUp(engine::Vector2 direction);
    // The target as the effect knows it: set at creation and not yet forgotten by the target's disposal.
    bool HasTarget() const { return m_hasTarget; }

    std::vector<engine::ParticleSystem*> m_array_particleSystem;
    std::vector<engine::TrailRenderer*> m_array_trailRenderer;
    ActorHandle m_owner;
    ActorHandle m_target;
    const Data_Particle* m_data_particle = nullptr;
    ExecuteInfo::Info m_info;
    engine::Ref<GeneraterHandler_Custom> m_generater;  // the run's generated object, if any
    float m_timer = 0;
    bool m_followTarget = false;
    float m_timer_event = 0;
    float m_totalTime = 0;
    // Moves on at every OnInit; listeners left on units and states compare it.
    std::uint32_t m_life = 0;

  private:
    void PlaceAndTurn(Controller_Base& owner, Controller_Base* target, engine::Vector2 aimPoint);
    void Resize(Controller_Base& owner, Controller_Base* target, engine::Vector2 aimPoint);
    void SetLife(Controller_Base& owner, Controller_Base* target);
    // The bound state's end event, looked up again each time (null when the state is not found).
    void ListenToBoundState(bool listen);
    void OnTargetDispose();
    void ListenToUnits(bool listen);

    std::string m_poolLocation;
    engine::Transform* m_transform = nullptr;
    bool m_active = false;
    bool m_hasTarget = false;
    bool m_fxCollected = false;
};

}  // namespace Quor
