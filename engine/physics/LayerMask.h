// LayerMask: the table of the 32 object layers by name, and masks built from layer names.
//
// Every GameObject sits on one layer (0..31). Cameras draw, and physics queries and triggers
// select, by layer, so the table is shared by the whole process like a project setting. Layers 0..7
// are the engine's own ("Default", "TransparentFX", "Ignore Raycast", "Water", "UI" and three
// unnamed); the game names layers 8..31 at start (see Physics2D::ConfigureGameLayers). A LayerMask
// value is a set of layers, one bit per layer.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

class LayerMask {
  public:
    static constexpr int kLayerCount = 32;
    // The first layer the game may name; lower indices belong to the engine.
    static constexpr int kFirstUserLayer = 8;
    static constexpr uint32_t kEverything = 0xFFFFFFFFu;
    static constexpr uint32_t kNothing = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(uint32_t bits) : value(bits) {}  // NOLINT: masks mix with plain ints
    constexpr LayerMask(int bits) : value(static_cast<uint32_t>(bits)) {}  // NOLINT
    constexpr operator uint32_t() const { return value; }                  // NOLINT
    static constexpr LayerMask Everything() { return LayerMask(kEverything); }

    // Whether `layer` is in the mask; layers outside 0..31 are in no mask.
    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount && ((value >> layer) & 1u) != 0;
    }
    // The mask holding just `layer`; 0 for an index outside 0..31 (an unknown name's -1 included).
    static constexpr uint32_t Bit(int layer) {
        return layer >= 0 && layer < kLayerCount ? (1u << layer) : 0u;
    }

    // ---- The layer table ----
    // Index of the layer with this name, or -1 when no layer has it.
    static int NameToLayer(std::string_view name);
    // Name of a layer; empty for an unnamed layer or an index outside 0..31.
    static std::string LayerToName(int layer);
    // Names (or, with an empty name, clears) a user layer 8..31. Refused, with an error in the log,
    // for engine layers, indices out of range and a name another layer already has.
    static bool SetLayerName(int layer, std::string name);
    // The mask of the named layers; names no layer has add nothing.
    static uint32_t GetMask(std::initializer_list<std::string_view> names);
    template <class... Names>
    static uint32_t GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
    // Lowest user layer without a name, or -1 when all are taken.
    static int FirstFreeUserLayer();
    // Back to the engine's layers only (tests, tools).
    static void ResetToDefaults();

    uint32_t value = 0;
};

}  // namespace engine
