// Tweener: a tween that moves a value of one to four floats from its start value to an end value.
//
// The value is read and written through a getter and a setter, so a tweener can drive anything: an
// alpha, a fill amount, a position, a colour, an audio volume. The start value is read when the tween
// first begins (after its delay), so a tween that waits in a sequence starts from whatever the value is
// by then. Made by TweenManager::To (which also schedules it); the typed overloads there convert
// float, Vector2, Vector3 and Color to and from the component array used here.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "engine/tween/Tween.h"

namespace engine::tween {

class Tweener;
using TweenerPtr = std::shared_ptr<Tweener>;

class Tweener final : public Tween {
  public:
    using Values = std::array<float, 4>;
    using Getter = std::function<Values()>;
    using Setter = std::function<void(const Values&)>;

    // A tweener of the first `components` (1 to 4) entries of the value. It is not scheduled: add it to
    // a manager (TweenManager::Add) or to a sequence.
    static TweenerPtr Create(int components, Getter getter, Setter setter, Values end, float duration);

    // Rounds the values to whole numbers when they are applied (pixel-exact moves).
    TweenPtr SetSnapping(bool snapping = true);
    // Treats the first value as an angle in degrees and turns the short way round (at most 180°).
    TweenPtr SetShortestRotation(bool shortest = true);

    int components() const { return components_; }
    // Start and end as used by the running tween (valid once it has started, or after From).
    const Values& startValue() const { return start_; }
    const Values& endValue() const { return end_; }

  protected:
    double loopDuration() const override { return duration_; }
    void Startup() override;
    void Render(int loop, double from, double to, bool jumped, bool fromInclusive, bool silent) override;
    void ReleaseResources() override;
    void ApplyRelative(bool relative) override { relative_ = relative; }
    void ApplyFrom(bool relative) override;

  private:
    Tweener(int components, Getter getter, Setter setter, Values end, float duration);
    void Capture();
    void Apply(float eased);

    int components_;
    Getter getter_;
    Setter setter_;
    Values param_;  // the end value as given (an offset when relative, the from value for From)
    Values start_{};
    Values end_{};
    double duration_;
    bool relative_ = false;
    bool from_ = false;
    bool fromRelative_ = false;
    bool snapping_ = false;
    bool shortestRotation_ = false;
    bool captured_ = false;
};

}  // namespace engine::tween
