/*
 * Edits a pair of layers through IgnoreLayerCollision, which writes both mirrored bits so that
 * Meets may read either row. Setters log and refuse a bad index, while the readers answer without
 * logging.
 */
#include "engine/physics/LayerCollisionMatrix.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

bool CheckLayer(int layer, const char* what) {
    if (layer >= 0 && layer < 32) return true;
    Log::Error(std::string("LayerCollisionMatrix::") + what + ": layer " + std::to_string(layer) +
               " is outside 0..31; nothing changed");
    return false;
}

}  // namespace

LayerCollisionMatrix::LayerCollisionMatrix() {
    Reset();
}

void LayerCollisionMatrix::Reset() {
    rows_.fill(0xFFFFFFFFu);
}

void LayerCollisionMatrix::IgnoreLayerCollision(int a, int b, bool ignore) {
    if (!CheckLayer(a, "IgnoreLayerCollision") || !CheckLayer(b, "IgnoreLayerCollision")) return;
    uint32_t bitA = 1u << a, bitB = 1u << b;
    if (ignore) {
        rows_[static_cast<size_t>(a)] &= ~bitB;
        rows_[static_cast<size_t>(b)] &= ~bitA;
    } else {
        rows_[static_cast<size_t>(a)] |= bitB;
        rows_[static_cast<size_t>(b)] |= bitA;
    }
}

bool LayerCollisionMatrix::GetIgnoreLayerCollision(int a, int b) const {
    // A bad index counts as ignored, in line with Meets returning false for it.
    if (!Valid(a) || !Valid(b)) return true;
    return !Meets(a, b);
}

uint32_t LayerCollisionMatrix::GetLayerCollisionMask(int layer) const {
    return Valid(layer) ? rows_[static_cast<size_t>(layer)] : 0u;
}

void LayerCollisionMatrix::SetLayerCollisionMask(int layer, uint32_t mask) {
    if (!CheckLayer(layer, "SetLayerCollisionMask")) return;
    // Going pair by pair updates the column too: mask 0x1 for layer 3 leaves row 3 with bit 0
    // alone and clears bit 3 in the other rows except row 0.
    for (int other = 0; other < 32; ++other) IgnoreLayerCollision(layer, other, ((mask >> other) & 1u) == 0);
}

}  // namespace engine
