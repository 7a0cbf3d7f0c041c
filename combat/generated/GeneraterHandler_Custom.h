// The ordinary generated object, driven by its designer data (Data_Generater) and the figures the generate
// step computes for it (CustomInfo): it becomes active at once, after a delay or at its first contact,
// moves (still, straight, or on its owner's orbit ring), runs the data's execute list on the units it
// touches, each on its own timer (contact mode), or on every unit inside it together every execute time
// (timed mode), and ends after its number of executes, its time, or with its owner.
//
// Made by Create from the pool of the data's name and given back to that pool by OnRecycle. The owner's
// generater tick drives it; the engine's trigger step tells it which units enter and leave its circle
// collider, so a tick costs only the object's own contacts. Units inside are held for one life
// (ActorHandle): a unit whose life ends while inside is dropped, never hit in a later life. The object is
// live from OnInit to OnRecycle; a recycle of an object that is not live does nothing, and everything the
// object left waiting (its activation in the next frame, its listeners) is tied to that one hand-out. Main
// thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "actor/components/ActorHandler_Generater.h"
#include "actor/events/ExecuteInfo.h"
#include "actor/unit/ActorHandle.h"
#include "combat/generated/Data_Generater.h"
#include "combat/generated/GeneraterHandler_Base.h"
#include "engine/physics/ITriggerHandler2D.h"

namespace engine {
class CircleCollider2D;
}

namespace Quor {

class GeneraterHandler_Custom : public GeneraterHandler_Base,
                                public engine::ITriggerHandler2D,
                                public ActorHandler_Generater::Item {
  public:
    // How one object lives and moves, and where it starts and points when its motion kind needs it.
    struct CustomInfo {
        CustomInfo() = default;
        CustomInfo(std::uint8_t lifeType, float lifeCount, float lifeTime, std::uint8_t motionType,
                   float speed, float radius, float executeTime)
            : m_lifeType(lifeType),
              m_lifeCount(lifeCount),
              m_lifeTime(lifeTime),
              m_motionType(motionType),
              m_speed(speed),
              m_radius(radius),
              m_executeTime(executeTime) {}

        std::uint8_t m_lifeType = 0;  // Data_Generate::LifeType flags
        float m_lifeCount = 0;
        float m_lifeTime = 0;           // seconds
        std::uint8_t m_motionType = 0;  // Data_Generate::MotionType flags
        float m_speed = 0;
        float m_radius = 0;       // orbit radius
        float m_executeTime = 0;  // seconds
        std::optional<engine::Vector2> m_position;
        std::optional<engine::Vector2> m_direct;
    };

    // A unit inside the object and, in contact mode, the time to its next hit.
    struct ActorTimer {
        ActorHandle m_actor;
        float m_timer = 0;
    };

    // The pooled object of the data's name, its effects cleared and OnInit called. Null, with nothing made,
    // when the owner is not alive: no tick would drive the object and no disposal would end it. A template
    // without this component raises std::logic_error.
    static GeneraterHandler_Custom* Create(Controller_Base& owner,
                                           const std::shared_ptr<const Data_Generater>& data,
                                           CustomInfo& customInfo, ExecuteInfo::Info& info);

    // Starts one life of the object (see the class comment); activation kinds outside the three raise
    // Data::NotImplementedError.
    void OnInit(Controller_Base& owner, const std::shared_ptr<const Data_Generater>& data,
                CustomInfo& customInfo, ExecuteInfo::Info& info);
    // Ends the life: execute event 402 on a living owner when a contact-mode object hit nobody, then back to
    // the pool of the data's name, out of the owner's holder and orbit ring and off its tick. Nothing for an
    // object that is not live.
    void OnRecycle() override;

    // The object's data, or null before it was made from one.
    const std::shared_ptr<const Data_Generater>& DataGenerater() const { return m_data_generater; }
    std::uint8_t LifeType() const { return m_lifeType; }
    std::uint8_t MotionType() const { return m_motionType; }
    float Speed() const { return m_speed; }
    float Radius() const { return m_radius; }
    float Scale() const { return m_scale; }
    // Sets the scale and the transform's uniform local scale.
    void set_Scale(float scale);
    // Scale × the data's LongerEdge; 0 without data.
    float SelfRadius() override;
    // The data's target layer; None without data.
    PhysicsHelper::ColliderLayer TargetLayer() override;

    bool Live() const { return m_live; }
    // Moves on at every OnInit and OnRecycle.
    std::uint32_t HandOut() const { return m_handOut; }
    bool Active() const { return m_active; }
    float LifeTimer() const { return m_lifeTimer; }
    int LifeCount() const { return m_lifeCount; }
    float ExecuteTime() const { return m_executeTime; }
    int ContactTotalCount() const { return m_contactTotalCount; }
    // The units inside, in order of entry.
    const std::vector<ActorTimer>& InRange() const { return m_list_target_inRange; }
    // The run record of the object's executes.
    ExecuteInfo::Info& Info() { return m_info; }

    // ---- ActorHandler_Generater::Item ----
    GeneraterHandler_Custom* AsGenerater() override { return this; }
    float SurroundRadius() const override { return m_radius; }
    float SurroundSpeed() const override { return m_speed; }
    void set_SurroundPosition(engine::Vector2 localPosition) override { set_Position(localPosition); }

    // ---- Contacts ----
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

    // The owner's generater tick in contact and in timed mode.
    void OnTick_ContactActor();
    void OnTick_NoContact();

    void Awake() override;

  protected:
    std::shared_ptr<const Data_Generater> m_data_generater;
    float m_scale = 1;

  private:
    // Activation, life time and straight flight; false when the object's life ended in it.
    bool OnTick_Base(float deltaTime);
    // One execute done: with a counted life, true when that was the last (the object is then recycled).
    bool CountDown();
    void SetColliderEnabled(bool enabled);
    static Controller_Base* ActorOf(engine::Collider2D& other);

    std::vector<ActorTimer> m_list_target_inRange;
    std::vector<Controller_Base*> m_list_executeTargets;  // scratch of the timed mode's executes
    engine::Ref<engine::CircleCollider2D> m_collider;
    ExecuteInfo::Info m_info{ExecuteInfo::Info::ExecuteType::FromGenerater};
    bool m_live = false;
    bool m_active = false;
    // The first contact's activation of 接触目标后激活, with the life it then gives.
    bool m_onContactActive = false;
    float m_contactLifeTime = 0;
    float m_activeTimer = 0;
    float m_executeTimer = 0;
    float m_executeTime = 0;
    float m_lifeTimer = 0;
    int m_lifeCount = 0;
    int m_contactTotalCount = 0;
    std::uint8_t m_lifeType = 0;
    std::uint8_t m_motionType = 0;
    float m_speed = 0;
    float m_radius = 0;
    // Moves on at every OnInit and OnRecycle, so waits and listeners of one life never reach another.
    std::uint32_t m_handOut = 0;
};

}  // namespace Quor
