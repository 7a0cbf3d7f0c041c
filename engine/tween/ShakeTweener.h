// ShakeTweener: a tween that shakes a position around its start and brings it back there at the end.
//
// The shake is a path of straight segments through random offsets in the xy plane. `vibrato` is the
// number of shakes per second (at least two shakes in all); each shake turns away from the previous
// direction by 180° plus a random change of up to ±`randomness` degrees (Full), or of a quarter of that
// (Harmonic, a steadier back-and-forth). The first offset has the full strength; with fadeOut the
// strength falls linearly towards 0 over the shake. The last point is the start position, so a shake
// that completes leaves the position exactly where it began. The ease runs along the whole path.
// Made by TweenManager::Shake and the DOShake... shortcuts; random draws use engine::Random.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/tween/Tween.h"

namespace engine::tween {

enum class ShakeRandomness { Full, Harmonic };

class ShakeTweener;
using ShakeTweenerPtr = std::shared_ptr<ShakeTweener>;

struct ShakeSettings {
    float duration = 1;
    Vector3 strength{1, 1, 0};  // x and y reach; z is not shaken
    int vibrato = 10;
    float randomness = 90;
    bool snapping = false;
    bool fadeOut = true;
    ShakeRandomness mode = ShakeRandomness::Full;
};

class ShakeTweener final : public Tween {
  public:
    using Getter = std::function<Vector3()>;
    using Setter = std::function<void(Vector3)>;

    // An unscheduled shake (add it to a manager or a sequence); TweenManager::Shake schedules one.
    static ShakeTweenerPtr Create(Getter getter, Setter setter, const ShakeSettings& settings);

    const ShakeSettings& settings() const { return settings_; }
    // The position the shake started from (valid once started).
    Vector3 startValue() const { return start_; }
    // Offsets from the start at the end of each segment; the last is zero (valid once started).
    const std::vector<Vector2>& waypoints() const { return points_; }

  protected:
    double loopDuration() const override { return settings_.duration; }
    void Startup() override;
    void Render(int loop, double from, double to, bool jumped, bool fromInclusive, bool silent) override;
    void ReleaseResources() override;

  private:
    ShakeTweener(Getter getter, Setter setter, const ShakeSettings& settings);
    void BuildPath();
    Vector2 OffsetAt(float progress) const;

    Getter getter_;
    Setter setter_;
    ShakeSettings settings_;
    Vector3 start_;
    std::vector<Vector2> points_;
};

}  // namespace engine::tween
