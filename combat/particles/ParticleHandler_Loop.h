// A moving or looping effect: it stands, rides on a unit, or flies to its end point on a straight or a
// curved path, and runs its execute on arrival.
//
// A flight toward a unit follows the unit as it moves and vanishes without executing when the unit dies on
// the way. A curved flight runs a quadratic curve from its start through a random control point to the
// current end point; its progress is clamped, so it ends exactly on the end point and always arrives (a
// motion time of zero arrives at once, a speed of zero or less never moves). A straight flight turns toward
// its end point and arrives when it is within the end's radius or within one step of it, so a fast missile
// cannot overshoot and circle its target. Templates made for a unit's trail (`m_particleType`) stretch
// their particles or trail with the owner's motion speed instead of moving. Main thread only.
#pragma once

#include <array>
#include <cstdint>

#include "combat/particles/ParticleHandler_Base.h"
#include "foundation/tools/EnumNames.h"

namespace engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace engine

namespace Quor {

// The curved flight's geometry, kept apart so that its rules can be checked on their own.
struct ParticleFlight {
    // (S + E) / 2 + (E.y − S.y, −(E.x − S.x)) × r × s.
    static engine::Vector2 ControlPoint(engine::Vector2 start, engine::Vector2 end, float r, float s);
    // (|E − S| + r × (|C − S| + |C − E|)) / speed; 0 when the path has no length (it arrives at once), the
    // largest float when the speed is 0 or less or not a number (it never moves).
    static float MotionTime(engine::Vector2 start, engine::Vector2 control, engine::Vector2 end, float r,
                            float speed);
    // The progress `timer` / `motionTime`, within [0, 1]; 1 for a motion time of 0 or less.
    static float Progress(float timer, float motionTime);
    // The point and the direction of the curve at progress t.
    static engine::Vector2 Point(engine::Vector2 start, engine::Vector2 control, engine::Vector2 end,
                                 float t);
    static engine::Vector2 Direction(engine::Vector2 start, engine::Vector2 control, engine::Vector2 end,
                                     float t);
};

class ParticleHandler_Loop : public ParticleHandler_Base {
  public:
    // What the template is made for: a plain effect, or a unit's trail of particles or of a trail renderer
    // that stretches with the owner's motion speed.
    enum class ParticleType : std::uint8_t {
        普通特效 = 0,
        粒子拖影匹配角色速度 = 1,
        拖尾拖影匹配角色速度 = 2
    };
    friend constexpr auto QuorEnumMembers(ParticleType) {
        using P = ParticleType;
        return std::array{QUOR_ENUM_MEMBER(P, 普通特效), QUOR_ENUM_MEMBER(P, 粒子拖影匹配角色速度),
                          QUOR_ENUM_MEMBER(P, 拖尾拖影匹配角色速度)};
    }
    enum class MotionTick : std::uint8_t {
        无 = 0,
        直线追踪目标点 = 1,
        直线追踪目标角色 = 2,
        曲线追踪目标点 = 3,
        曲线追踪目标角色 = 4,
    };

    engine::Transform* Trans_Parent() const override;
    float EventTime() const override { return TotalTime(); }

    void OnInit(Controller_Base& owner, Controller_Base* target, const Data_Particle& data,
                ExecuteInfo::Info& info, bool updateTargetPos) override;
    void OnTick(float deltaTime) override;

    void Awake() override;

    MotionTick Motion() const { return m_motionTick; }
    engine::Vector2 EndPosition() const { return m_endPos; }
    engine::Vector2 ControlPosition() const { return m_controlPos; }
    float MotionTime() const { return m_motionTime; }

    // Authored on the template.
    ParticleType m_particleType = ParticleType::普通特效;
    engine::ParticleSystem* m_particleSystem = nullptr;
    engine::TrailRenderer* m_trailRenderer = nullptr;

  private:
    // The current end point: the owner, the run's generated object or the target.
    engine::Vector2 CurrentEnd(Controller_Base& owner, Controller_Base& target) const;
    void Arrive();

    MotionTick m_motionTick = MotionTick::无;
    engine::Vector2 m_startPos, m_endPos, m_controlPos;
    engine::Vector2 m_lastPos;
    float m_motionTime = 0;
    float m_motionTimer = 0;
    float m_targetRadius = 0.01f;
};

}  // namespace Quor
