// A curve of float values over time, linear between its keys: sizes and rates over a lifetime.
//
// Effects use curves for values that change over a particle's life or over a system's loop (size
// over lifetime, curve-mode start values). Keys are kept sorted by time; before the first key the
// curve holds the first value, after the last key the last value. A curve is a plain value.
#pragma once

#include <initializer_list>
#include <vector>

namespace engine {

class AnimationCurve {
  public:
    struct Key {
        float time = 0;
        float value = 0;
        bool operator==(const Key&) const = default;
    };

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Key> keys);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float value);

    // Adds a key, keeping the keys sorted; a key at an existing time replaces it. Returns its index.
    int AddKey(float time, float value);
    void ClearKeys() { keys_.clear(); }
    const std::vector<Key>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

    // The value at `time`; 0 for a curve without keys.
    float Evaluate(float time) const;

    bool operator==(const AnimationCurve&) const = default;

  private:
    std::vector<Key> keys_;
};

}  // namespace engine
