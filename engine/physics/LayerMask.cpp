/*
 * Holds the layer names in one function-local table, filled with the engine's names on first use.
 * Lookups scan it in index order, and SetLayerName refuses a name held by another layer, so a name
 * leads to one index.
 */
#include "engine/physics/LayerMask.h"

#include <array>

#include "engine/core/Log.h"

namespace engine {
namespace {

using Table = std::array<std::string, LayerMask::kLayerCount>;

Table DefaultTable() {
    Table t;
    t[0] = "Default";
    t[1] = "TransparentFX";
    t[2] = "Ignore Raycast";
    t[4] = "Water";
    t[5] = "UI";
    return t;
}

Table& Names() {
    // Built on the first call, so code that runs during static initialisation elsewhere finds it
    // ready.
    static Table table = DefaultTable();
    return table;
}

}  // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Unnamed layers are stored as empty strings, so an empty name would otherwise match layer 3,
    // the first unnamed one.
    if (name.empty()) return -1;
    const Table& t = Names();
    for (int i = 0; i < kLayerCount; ++i)
        if (t[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string LayerMask::LayerToName(int layer) {
    if (layer < 0 || layer >= kLayerCount) return {};
    return Names()[static_cast<size_t>(layer)];
}

bool LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < kFirstUserLayer || layer >= kLayerCount) {
        Log::Error("LayerMask::SetLayerName: layer " + std::to_string(layer) +
                   " cannot be named (the game names layers " + std::to_string(kFirstUserLayer) + " to " +
                   std::to_string(kLayerCount - 1) + ")");
        return false;
    }
    Table& t = Names();
    if (!name.empty()) {
        int existing = NameToLayer(name);
        // Giving a layer the name it already has passes.
        if (existing >= 0 && existing != layer) {
            Log::Error("LayerMask::SetLayerName: the name \"" + name + "\" already belongs to layer " +
                       std::to_string(existing));
            return false;
        }
    }
    t[static_cast<size_t>(layer)] = std::move(name);
    return true;
}

uint32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    uint32_t mask = 0;
    // An unknown name gives -1, for which Bit returns 0; "Default" and "UI" give 1 | 32 = 33.
    for (std::string_view n : names) mask |= Bit(NameToLayer(n));
    return mask;
}

int LayerMask::FirstFreeUserLayer() {
    const Table& t = Names();
    for (int i = kFirstUserLayer; i < kLayerCount; ++i)
        if (t[static_cast<size_t>(i)].empty()) return i;
    return -1;
}

void LayerMask::ResetToDefaults() {
    Names() = DefaultTable();
}

}  // namespace engine
