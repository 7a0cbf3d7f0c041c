// LayerCollisionMatrix: which pairs of the 32 layers meet each other in the trigger step.
//
// A symmetric 32x32 table of booleans kept as one 32-bit row per layer. A fresh matrix lets every
// pair meet. Physics2D owns one and reads it for each candidate pair; the layer masks of queries do
// not go through it. Indices outside 0..31 are refused with an error in the log.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace engine {

class LayerCollisionMatrix {
  public:
    LayerCollisionMatrix();

    // Sets whether layers a and b stop meeting (ignore) or meet again (both directions).
    void IgnoreLayerCollision(int a, int b, bool ignore = true);
    bool GetIgnoreLayerCollision(int a, int b) const;
    // Whether a collider on layer a and one on layer b meet; false for layers outside 0..31.
    bool Meets(int a, int b) const {
        if (!Valid(a) || !Valid(b)) return false;
        return ((rows_[static_cast<size_t>(a)] >> b) & 1u) != 0;
    }
    // The layers that `layer` meets, as a mask; 0 for a layer outside 0..31.
    uint32_t GetLayerCollisionMask(int layer) const;
    // Replaces the row of `layer` (and the matching column, keeping the table symmetric).
    void SetLayerCollisionMask(int layer, uint32_t mask);
    // Every pair meets again.
    void Reset();

  private:
    static bool Valid(int layer) { return layer >= 0 && layer < 32; }

    std::array<uint32_t, 32> rows_;
};

}  // namespace engine
