/*
 * Simulates particles: a run is started, then time is fed to it in steps that first age and move
 * the living particles and then emit new ones. Emission over time, over distance and in bursts all
 * ends in one routine, which places each particle where it would be at the step's end. Clocks,
 * fractional particles still owed and the emitter's last position carry over between steps. A
 * stopped system keeps moving its remaining particles until they die.
 */
#include "engine/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/effects/EffectSystem.h"
#include "engine/effects/ParticleSystemRenderer.h"

namespace engine {
namespace {

// This floor keeps Step's loop finite: with a zero duration a looping system would take
// zero-length segments forever.
constexpr float kMinDuration = 0.05f;
// Prewarm and Simulate advance in steps of at most this long.
constexpr float kSimulateStep = 1.f / 30.f;
// Bounds the prewarm cost. A 60 s loop is run in 600 steps of 0.1 s each.
constexpr int kMaxPrewarmSteps = 600;
// A particle due within this fraction of a particle of a step's end is emitted in that step, so
// rounding in summed frame times never holds one back a frame.
constexpr double kDueSlack = 1e-3;

// Square root of the area factor, so scales of 2 and 8 count as 4; the absolute value keeps
// mirrored matrices valid.
float UniformScale(const Matrix2D& m) {
    return std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
}

float MatrixRotation(const Matrix2D& m) {
    return std::atan2(m.b, m.a) * mathf::Rad2Deg;
}

}  // namespace

// ---- Playback ----

template <class F>
void ParticleSystem::ForSelfAndChildren(bool withChildren, F&& f) {
    if (!withChildren || !gameObject()) {
        f(*this);
        return;
    }
    std::vector<ParticleSystem*> all;
    gameObject()->GetComponentsInChildren<ParticleSystem>(all, true);
    // Covers the case where the search did not list this system, so that it is still handled once.
    if (std::find(all.begin(), all.end(), this) == all.end()) f(*this);
    for (ParticleSystem* s : all) f(*s);
}

// A playing system is left alone and one paused while emitting resumes where it was; otherwise a
// new run begins. Existing particles are kept in each case.
void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) {
        if (s.state_ == State::Playing) return;
        if (s.state_ == State::Paused && s.emitting_) {
            s.state_ = State::Playing;
            return;
        }
        s.StartRun();
    });
}

void ParticleSystem::StartRun() {
    // A fixed seed restarts the same random sequence on every run, which makes runs repeatable.
    rng_.seed(useAutoRandomSeed ? Random::generator()() : randomSeed);
    state_ = State::Playing;
    emitting_ = true;
    time_ = 0;
    totalTime_ = 0;
    rateOwed_ = 0;
    distanceOwed_ = 0;
    haveLastEmitter_ = false;
    delayLeft_ = 0;
    // Prewarming returns before the start delay is evaluated, so a prewarmed loop has none. A
    // duration of 1.01 s takes 31 equal steps that add up to the whole loop.
    if (main.loop && main.prewarm) {
        float duration = std::max(main.duration, kMinDuration);
        int steps = std::clamp(static_cast<int>(std::ceil(duration / kSimulateStep)), 1, kMaxPrewarmSteps);
        for (int i = 0; i < steps; ++i) Step(duration / static_cast<float>(steps));
        // One whole loop has run: the visible run starts at its beginning.
        time_ = 0;
        totalTime_ = 0;
        return;
    }
    delayLeft_ = std::max(0.f, main.startDelay.Evaluate(0, Random01()));
}

// By default of the behaviour only emission ends: living particles stay in the list and Advance
// carries them on. Clearing drops them at once.
void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
    ForSelfAndChildren(withChildren, [behavior](ParticleSystem& s) {
        s.state_ = State::Stopped;
        s.emitting_ = false;
        s.delayLeft_ = 0;
        if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) s.particles_.clear();
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.particles_.clear(); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& s) { s.state_ = State::Paused; });
}

// The seconds are not multiplied by simulationSpeed, unlike in Advance. 0.05 s runs as one step of
// 1/30 s and one of 1/60 s; negative or non-finite input counts as 0.
void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForSelfAndChildren(withChildren, [seconds, restart](ParticleSystem& s) {
        // StartRun keeps old particles, so a restart has to drop them first.
        if (restart) s.particles_.clear();
        if (restart || s.state_ == State::Stopped) s.StartRun();
        s.state_ = State::Playing;
        float left = std::isfinite(seconds) ? std::max(seconds, 0.f) : 0.f;
        while (left > 0 && (s.emitting_ || !s.particles_.empty())) {
            float dt = std::min(left, kSimulateStep);
            s.Step(dt);
            left -= dt;
        }
        // Left paused so that Advance does not move the simulated result on.
        s.state_ = State::Paused;
    });
}

void ParticleSystem::Emit(int count) {
    Matrix2D m = transform()->localToWorldMatrix();
    // Both ends of the path are set to the present position, so world-space particles get no
    // offset from an earlier step.
    stepFrom_ = stepTo_ = m.MultiplyPoint({0, 0});
    for (int i = 0; i < count; ++i) EmitOne(0, 1, m);
}

bool ParticleSystem::isEmitting() const {
    return state_ == State::Playing && emitting_ && delayLeft_ <= 0;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (state_ != State::Stopped || !particles_.empty()) return true;
    if (!withChildren || !gameObject()) return false;
    std::vector<ParticleSystem*> all;
    gameObject()->GetComponentsInChildren<ParticleSystem>(all, true);
    // Asks each system about itself only, since the list already holds the descendants.
    for (ParticleSystem* s : all)
        if (s != this && s->IsAlive(false)) return true;
    return false;
}

Color ParticleSystem::CurrentColor(const Particle& p) const {
    Color c = p.startColor;
    if (colorOverLifetime.enabled) c = c * colorOverLifetime.color.Evaluate(p.normalizedAge());
    return c;
}

float ParticleSystem::CurrentSize(const Particle& p) const {
    float s = p.startSize;
    if (sizeOverLifetime.enabled) s *= sizeOverLifetime.size.Evaluate(p.normalizedAge());
    return s;
}

// ---- Simulation ----

void ParticleSystem::Advance(float deltaSeconds) {
    if (state_ == State::Paused) return;
    float dt = deltaSeconds * main.simulationSpeed;
    // Written as a negation so that NaN is rejected along with zero and negative steps.
    if (!(dt > 0)) return;
    if (state_ == State::Stopped && particles_.empty()) return;
    Step(dt);
}

void ParticleSystem::Step(float dt) {
    const Matrix2D m = transform()->localToWorldMatrix();
    const Vector2 here = m.MultiplyPoint({0, 0});
    // The first step of a run has no earlier position, so its path has zero length.
    stepFrom_ = haveLastEmitter_ ? lastEmitterWorld_ : here;
    stepTo_ = here;
    haveLastEmitter_ = true;
    lastEmitterWorld_ = here;

    // Must precede emission: EmitOne already brings new particles to the step's end, and updating
    // them afterwards would age them twice.
    UpdateParticles(dt);
    if (state_ != State::Playing) return;

    float left = dt;
    // The delay uses up only its share of the step: 0.02 s of delay in a 0.05 s step leaves 0.03 s
    // for emission.
    if (delayLeft_ > 0) {
        float used = std::min(delayLeft_, left);
        delayLeft_ -= used;
        left -= used;
        if (delayLeft_ > 0) return;
    }
    const float duration = std::max(main.duration, kMinDuration);
    float consumed = dt - left;  // seconds of this step already behind us
    while (left > 0 && emitting_) {
        // Segments end at the loop's end. With duration 1, time 0.98 and 0.05 s left, 0.02 s
        // finishes this loop and 0.03 s opens the next.
        float seg = std::min(left, duration - time_);
        if (emission.enabled) {
            // Rate over time: the k-th particle owed in this segment falls due when the running total
            // crosses k; it has lived from then to the end of the step.
            double rate = std::max(0.f, emission.rateOverTime);
            if (rate > 0) {
                // Rate 10 over 0.25 s with nothing owed gives 2.5: two particles, due at 0.1 s and
                // 0.2 s, and 0.5 carried over.
                double end = rateOwed_ + rate * seg;
                int n = static_cast<int>(std::floor(end + kDueSlack));
                for (int k = 1; k <= n; ++k) {
                    float at = consumed + static_cast<float>(std::max(0.0, (k - rateOwed_) / rate));
                    EmitOne(dt - at, at / dt, m);
                }
                // Can fall slightly below zero when the slack let a particle out early, which
                // cancels the advance in the next segment.
                rateOwed_ = end - n;
            }
            EmitBurstsBetween(time_, time_ + seg, m, dt, consumed);
        }
        time_ += seg;
        totalTime_ += seg;
        consumed += seg;
        left -= seg;
        if (time_ >= duration - 1e-6f) {
            if (main.loop) {
                time_ = 0;  // the next segment (if any time is left) starts the new loop
            } else {
                time_ = duration;
                emitting_ = false;
            }
        }
    }

    // Rate over distance: the emitter's movement this step, in the units of its parent's space.
    if (emitting_ && emission.enabled && emission.rateOverDistance > 0) {
        float unit = 1;
        if (Transform* parent = transform()->parent()) unit = UniformScale(parent->localToWorldMatrix());
        // Under a parent scaled by 2, moving 6 world units counts as 3. A zero scale counts as no
        // movement and avoids the division.
        double moved = unit > 0 ? Vector2::Distance(stepFrom_, stepTo_) / unit : 0;
        double start = distanceOwed_;
        double end = start + moved * emission.rateOverDistance;
        int n = static_cast<int>(std::floor(end + kDueSlack));
        for (int k = 1; k <= n; ++k) {
            // Fraction of the path at which the k-th particle falls due: from 0.5 owed to 2.5, the
            // two come at 0.25 and 0.75.
            float f = static_cast<float>(end > start ? (k - start) / (end - start) : 1.0);
            EmitOne(dt * (1 - f), f, m);
        }
        distanceOwed_ = end - n;
    }

    // A one-shot system ends only after its last particle has died.
    if (!main.loop && !emitting_ && particles_.empty()) state_ = State::Stopped;
}

// Fires the bursts due from `from` up to but not including `to`, so a burst on the border of two
// segments fires once.
void ParticleSystem::EmitBurstsBetween(float from, float to, const Matrix2D& m, float dt, float consumed) {
    const float duration = std::max(main.duration, kMinDuration);
    for (const Burst& b : emission.bursts) {
        int cycles = b.cycleCount > 0 ? b.cycleCount : 1 << 30;
        // The minimum interval makes the times grow, so even an unlimited burst reaches the end of
        // the loop and breaks out.
        float interval = std::max(b.repeatInterval, 0.0001f);
        for (int c = 0; c < cycles; ++c) {
            float at = b.time + static_cast<float>(c) * interval;
            if (at >= duration || at >= to) break;
            if (at < from) continue;
            float inStep = consumed + (at - from);
            for (int i = 0; i < b.count; ++i) EmitOne(dt - inStep, dt > 0 ? inStep / dt : 1, m);
        }
    }
}

void ParticleSystem::UpdateParticles(float dt) {
    const bool world = main.simulationSpace == ParticleSystemSimulationSpace::World;
    Vector2 gravity{0, -main.gravityModifier * kParticleGravity};
    // World-space particles do not pass through the emitter's transform, so its scale is applied
    // to gravity here.
    if (world) gravity = gravity * UniformScale(transform()->localToWorldMatrix());
    std::erase_if(particles_, [&](Particle& p) {
        p.age += dt;
        if (p.age >= p.startLifetime) return true;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
        if (rotationOverLifetime.enabled)
            p.rotation += rotationOverLifetime.angularVelocity.Evaluate(p.normalizedAge(), p.random) * dt;
        return false;
    });
}

void ParticleSystem::EmitOne(float age, float pathFraction, const Matrix2D& m) {
    // At the cap the particle is dropped, not postponed: callers have already counted it as
    // emitted.
    if (static_cast<int>(particles_.size()) >= std::max(main.maxParticles, 0)) return;
    const float t01 = LoopFraction();
    Particle p;
    // A fixed number of draws per particle keeps runs repeatable whatever the modes are.
    p.random = Random01();
    p.startLifetime = main.startLifetime.Evaluate(t01, Random01());
    float speed = main.startSpeed.Evaluate(t01, Random01());
    p.startSize = main.startSize.Evaluate(t01, Random01());
    p.rotation = main.startRotation.Evaluate(t01, Random01());
    p.startColor = main.startColor.Evaluate(t01, Random01());
    float u1 = Random01(), u2 = Random01();
    // Checked after all draws, so a rejected particle uses as many random numbers as an accepted
    // one.
    if (!(p.startLifetime > 0)) return;

    Vector2 pos, dir{0, 1};
    if (shape.enabled) {
        switch (shape.shapeType) {
            case ParticleSystemShapeType::Circle: {
                float theta = u1 * shape.arc;
                dir = Vector2{1, 0}.Rotated(theta);
                float outer = shape.radius;
                float inner = outer * (1 - mathf::Clamp01(shape.radiusThickness));
                // The square root spreads points evenly by area: with inner 0 and outer 1, u2 =
                // 0.25 gives r = 0.5. Thickness 0 leaves just the rim.
                float r = std::sqrt(inner * inner + (outer * outer - inner * inner) * u2);
                pos = dir * r;
                break;
            }
            case ParticleSystemShapeType::Cone: {
                // One number sets both place and tilt, so directions fan out from the centre: s =
                // 0.5 starts halfway to the edge, tilted by half the angle.
                float s = u1 * 2 - 1;
                pos = {s * shape.radius, 0};
                dir = Vector2{0, 1}.Rotated(-s * shape.angle);
                break;
            }
            case ParticleSystemShapeType::Edge:
                pos = {(u1 * 2 - 1) * shape.radius, 0};
                break;
            case ParticleSystemShapeType::Rectangle: {
                Vector2 half = shape.size * 0.5f;
                if (shape.radiusThickness > 0) {
                    pos = {(u1 * 2 - 1) * half.x, (u2 * 2 - 1) * half.y};
                } else {
                    // A point on the border, evenly by length.
                    float w = 2 * half.x, h = 2 * half.y, d = u1 * 2 * (w + h);
                    // d walks the bottom, right, top and left sides, less each side passed. For
                    // size 4 by 2 and u1 = 0.75, d goes 9, 5, 3 and lands on the top at (-1, 1).
                    if (d < w)
                        pos = {-half.x + d, -half.y};
                    else if ((d -= w) < h)
                        pos = {half.x, -half.y + d};
                    else if ((d -= h) < w)
                        pos = {half.x - d, half.y};
                    else
                        pos = {-half.x, half.y - (d - w)};
                }
                Vector2 out = pos.normalized();
                // The exact centre has no outward direction, so up is used.
                dir = out == Vector2{} ? Vector2{0, 1} : out;
                break;
            }
        }
        if (shape.rotation != 0) {
            pos = pos.Rotated(shape.rotation);
            dir = dir.Rotated(shape.rotation);
        }
    }
    p.position = pos;
    p.velocity = dir * speed;
    if (main.simulationSpace == ParticleSystemSimulationSpace::World) {
        // Where the emitter was when this particle fell due (it moved during the step).
        Vector2 path = Vector2::Lerp(stepFrom_, stepTo_, pathFraction) - stepTo_;
        // m belongs to the step's end, so path shifts the particle back: for a move from x = 0 to
        // 10 at fraction 0.25, by -7.5.
        p.position = m.MultiplyPoint(pos) + path;
        p.velocity = m.MultiplyVector(p.velocity);
        p.startSize *= UniformScale(m);
        p.rotation += MatrixRotation(m);
    }
    // It was born `age` seconds ago: bring it to now.
    if (age > 0) {
        // Born and expired within the same step, so it is never stored.
        if (age >= p.startLifetime) return;
        Vector2 gravity{0, -main.gravityModifier * kParticleGravity};
        if (main.simulationSpace == ParticleSystemSimulationSpace::World) gravity = gravity * UniformScale(m);
        // Constant-acceleration motion from the starting velocity; the velocity must therefore
        // change only after the position.
        p.position += p.velocity * age + gravity * (0.5f * age * age);
        p.velocity += gravity * age;
        p.age = age;
    }
    particles_.push_back(p);
}

float ParticleSystem::Random01() {
    // For a 32-bit draw this keeps 24 bits, which a float holds exactly, so the result stays below
    // 1.
    return static_cast<float>(rng_() >> 8) * (1.f / 16777216.f);
}

// time_ moves on only after a segment has emitted, so its particles all read curves at the
// segment's start.
float ParticleSystem::LoopFraction() const {
    float duration = std::max(main.duration, kMinDuration);
    return mathf::Clamp01(time_ / duration);
}

// ---- Life cycle ----

void ParticleSystem::Awake() {
    if (!GetComponent<ParticleSystemRenderer>()) gameObject()->AddComponent<ParticleSystemRenderer>();
}

void ParticleSystem::OnEnable() {
    // Remembered so that OnDisable leaves the same system that was joined here.
    system_ = EffectSystem::Instance();
    if (system_) system_->Add(this);
    // Movement while disabled must not count as distance travelled.
    haveLastEmitter_ = false;
    if (main.playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
    if (system_) system_->Remove(this);
    system_ = nullptr;
    // Clears as well, so enabling again starts with no old particles.
    Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
}

}  // namespace engine
