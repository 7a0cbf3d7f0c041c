// A particle system: emits, moves, ages and removes particles, driven by its modules' settings.
//
// Settings are grouped in modules: `main` (duration, loop, prewarm, start delay and start values,
// gravity, simulation space, time base), `emission` (rates over time and distance, bursts), `shape`,
// and colour, size and rotation over lifetime. EffectSystem advances it after LateUpdate each frame;
// its ParticleSystemRenderer (added on Awake when missing) draws it in sibling order, also inside
// canvases. Play starts a run (after the start delay) or resumes; Stop ends emission and keeps or
// clears the particles; playOnAwake plays on activation and deactivation stops and clears. Its own
// random generator is seeded from engine::Random at each Play, so a seeded engine repeats exactly.
// The object owns the component.
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/effects/AnimationCurve.h"
#include "engine/effects/Gradient.h"
#include "engine/effects/MinMaxCurve.h"

namespace engine {

class EffectSystem;

enum class ParticleSystemSimulationSpace { Local = 0, World = 1 };
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };
enum class ParticleSystemShapeType { Circle = 0, Cone = 1, Edge = 2, Rectangle = 3 };

inline constexpr std::array<std::pair<ParticleSystemSimulationSpace, std::string_view>, 2>
    kSimulationSpaceNames{{
        {ParticleSystemSimulationSpace::Local, "Local"},
        {ParticleSystemSimulationSpace::World, "World"},
    }};
inline constexpr std::array<std::pair<ParticleSystemShapeType, std::string_view>, 4> kShapeTypeNames{{
    {ParticleSystemShapeType::Circle, "Circle"},
    {ParticleSystemShapeType::Cone, "Cone"},
    {ParticleSystemShapeType::Edge, "Edge"},
    {ParticleSystemShapeType::Rectangle, "Rectangle"},
}};

class ParticleSystem : public Component {
  public:
    // One live particle. Positions and velocities are in the simulation space: the system's local
    // space (Local) or world space (World).
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        float rotation = 0;  // degrees, counter-clockwise
        float startSize = 1;
        Color startColor = Color::white();
        float startLifetime = 1;
        float age = 0;
        float random = 0;  // a fixed random number per particle, for random-between settings over life

        float normalizedAge() const { return startLifetime > 0 ? age / startLifetime : 1.f; }
    };

    struct MainModule {
        float duration = 5;  // seconds of one loop; at least 0.05
        bool loop = true;
        // A looping system starts as if it had already run one whole loop (the start delay is skipped).
        bool prewarm = false;
        MinMaxCurve startDelay = 0;
        MinMaxCurve startLifetime = 5;
        MinMaxCurve startSpeed = 5;
        MinMaxCurve startSize = 1;
        MinMaxCurve startRotation = 0;  // degrees
        MinMaxGradient startColor = Color::white();
        // Pulls particles down the simulation space's -y by gravityModifier x 9.81 units/s^2.
        float gravityModifier = 0;
        ParticleSystemSimulationSpace simulationSpace = ParticleSystemSimulationSpace::Local;
        float simulationSpeed = 1;
        bool useUnscaledTime = false;
        bool playOnAwake = true;
        int maxParticles = 1000;
    };

    struct Burst {
        float time = 0;  // seconds into the loop
        int count = 30;
        int cycleCount = 1;  // 0: repeat for the whole loop
        float repeatInterval = 0.01f;
        bool operator==(const Burst&) const = default;
    };

    struct EmissionModule {
        bool enabled = true;
        float rateOverTime = 10;     // particles per second
        float rateOverDistance = 0;  // particles per unit the emitter moves (units of its parent's space)
        std::vector<Burst> bursts;

        float rateOverTimeMultiplier() const { return rateOverTime; }
        void set_rateOverTimeMultiplier(float v) { rateOverTime = v; }
        float rateOverDistanceMultiplier() const { return rateOverDistance; }
        void set_rateOverDistanceMultiplier(float v) { rateOverDistance = v; }
    };

    struct ShapeModule {
        bool enabled = true;
        ParticleSystemShapeType shapeType = ParticleSystemShapeType::Cone;
        float radius = 1;  // circle and cone radius, half the edge's length
        float angle = 25;  // cone: how far from straight up the outermost particles fly (degrees)
        float arc = 360;   // circle: the part of the circle used (degrees, counter-clockwise from +x)
        float radiusThickness = 1;  // 0: from the rim (or the rectangle's border) only, 1: the whole area
        Vector2 size{1, 1};         // rectangle
        float rotation = 0;         // turns the shape and its directions (degrees)
    };

    struct ColorOverLifetimeModule {
        bool enabled = false;
        Gradient color;
    };
    struct SizeOverLifetimeModule {
        bool enabled = false;
        AnimationCurve size = AnimationCurve::Constant(1);  // multiplies the start size
    };
    struct RotationOverLifetimeModule {
        bool enabled = false;
        MinMaxCurve angularVelocity = 45;  // degrees per second
    };

    // ---- Playback ----
    // Starts the system (or resumes a paused one). A stopped system starts a new run: loop time 0,
    // start delay drawn again, prewarm applied; particles still alive from an earlier run stay.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
    // Removes every particle; playing and emission go on.
    void Clear(bool withChildren = true);
    // Freezes the system where it is until Play.
    void Pause(bool withChildren = true);
    // Fast-forwards by `seconds` (optionally from a fresh start) and leaves the system paused.
    void Simulate(float seconds, bool withChildren = true, bool restart = true);
    // Emits `count` particles now (also when stopped).
    void Emit(int count);

    bool isPlaying() const { return state_ == State::Playing; }
    bool isPaused() const { return state_ == State::Paused; }
    bool isStopped() const { return state_ == State::Stopped; }
    // Playing, past the start delay, and still inside the emission time.
    bool isEmitting() const;
    // Playing or holding particles (with children: or any child system is alive).
    bool IsAlive(bool withChildren = true) const;
    int particleCount() const { return static_cast<int>(particles_.size()); }
    // Seconds into the current loop.
    float time() const { return time_; }
    // Seconds simulated since the run started, over every loop (start delay excluded).
    float totalTime() const { return totalTime_; }
    const std::vector<Particle>& particles() const { return particles_; }

    // Colour and size of a particle as drawn now (start values through the over-lifetime modules).
    Color CurrentColor(const Particle& p) const;
    float CurrentSize(const Particle& p) const;

    // ---- Driven by the engine ----
    // Advances by a frame of `deltaSeconds` (before simulationSpeed). EffectSystem calls it.
    void Advance(float deltaSeconds);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // ---- Modules ----
    MainModule main;
    EmissionModule emission;
    ShapeModule shape;
    ColorOverLifetimeModule colorOverLifetime;
    SizeOverLifetimeModule sizeOverLifetime;
    RotationOverLifetimeModule rotationOverLifetime;
    // With useAutoRandomSeed off, every run uses randomSeed, so it repeats exactly.
    bool useAutoRandomSeed = true;
    uint32_t randomSeed = 0;

  private:
    enum class State { Stopped, Playing, Paused };

    template <class F>
    void ForSelfAndChildren(bool withChildren, F&& f);
    void StartRun();
    void Step(float dt);
    void UpdateParticles(float dt);
    // Emits one particle whose life began `age` seconds ago, when the emitter had come
    // `pathFraction` of the way through this step's movement.
    void EmitOne(float age, float pathFraction, const Matrix2D& localToWorld);
    // Bursts due in [from, to) of the loop; `consumed` seconds of the `dt` step lie before `from`.
    void EmitBurstsBetween(float from, float to, const Matrix2D& localToWorld, float dt, float consumed);
    float Random01();
    float LoopFraction() const;

    std::vector<Particle> particles_;
    State state_ = State::Stopped;
    bool emitting_ = false;
    float delayLeft_ = 0;
    float time_ = 0;
    float totalTime_ = 0;
    double rateOwed_ = 0;
    double distanceOwed_ = 0;
    Vector2 lastEmitterWorld_;
    bool haveLastEmitter_ = false;
    Vector2 stepFrom_, stepTo_;  // the emitter's world position at the start and end of this step
    std::mt19937 rng_{0x5eed};
    EffectSystem* system_ = nullptr;
};

inline constexpr float kParticleGravity = 9.81f;

}  // namespace engine
