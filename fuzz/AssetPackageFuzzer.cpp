// Fuzzes the asset package's readers: the manifest, data assets read into the game's own record classes, and
// sprite atlases. The first byte of an input picks the reader (modulo 3: '0' the manifest, '1' a data
// asset, '2' an atlas in the seeds), the rest is the file. A refused file must come back as AssetError
// (manifest) or as a failed handle (loads).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "data/records/DataTypes.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/PackageManifest.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/render/PixelBuffer.h"
#include "fuzz/FuzzSupport.h"

namespace {

struct World {
    std::string folder;
    engine::TypeRegistry registry;
    std::unique_ptr<engine::AssetPackage> package;
};

World& TheWorld() {
    static World* world = [] {
        auto* w = new World;
        quorfuzz::QuietLogs();
        w->folder = quorfuzz::ScratchFolder("assets");
        Quor::Data::RegisterDataTypes(w->registry);
        // A picture for atlases, a text asset for references, and the two files the inputs replace.
        quorfuzz::WriteFile(w->folder + "/text/说明.txt", "说明");
        quorfuzz::WriteFile(w->folder + "/data/x.json", "{}");
        quorfuzz::WriteFile(w->folder + "/atlas/x.json", "{}");
        if (!engine::PixelBuffer(16, 16, 0xff0000ffu).SavePNG(w->folder + "/atlas/icons.png")) std::abort();
        quorfuzz::WriteFile(w->folder + "/manifest.json", R"({"version": "1.0.0", "entries": [
            {"location": "T_说明", "kind": "text", "file": "text/说明.txt"},
            {"location": "Atlas_Icons", "kind": "texture", "file": "atlas/icons.png", "tags": ["图集"]},
            {"location": "Fuzz_Data", "kind": "data", "file": "data/x.json", "tags": ["玩家装备"]},
            {"location": "Fuzz_Atlas", "kind": "atlas", "file": "atlas/x.json"}]})");
        w->package = std::make_unique<engine::AssetPackage>("Fuzz", w->folder);
        if (!w->package->InitializeOffline()) std::abort();
        w->package->SetTypeRegistry(w->registry);
        return w;
    }();
    return *world;
}

// Loads the location through a handle, as the game does, then lets the package forget it again.
void LoadAndForget(World& w, const std::string& location) {
    std::shared_ptr<engine::AssetHandle> handle = w.package->LoadAssetSync(location);
    if (handle->status() == engine::AssetStatus::Succeeded) {
        // A data asset that was read once must read again the same way (Clone reads its JSON anew).
        if (auto data = handle->Get<engine::DataAsset>()) data->Clone();
        if (auto atlas = handle->Get<engine::SpriteAtlas>()) atlas->GetSprites();
    }
    handle->Release();
    w.package->UnloadUnusedAssets();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    World& w = TheWorld();
    std::string_view file = quorfuzz::AsText(data + 1, size - 1);
    switch (data[0] % 3) {
        case 0:  // the manifest
            try {
                engine::PackageManifest::Parse(std::string(file), "Fuzz", w.folder);
            } catch (const engine::AssetError&) {
            }
            break;
        case 1:  // a data asset
            quorfuzz::WriteFile(w.folder + "/data/x.json", file);
            LoadAndForget(w, "Fuzz_Data");
            break;
        default:  // a sprite atlas over the package's picture
            quorfuzz::WriteFile(w.folder + "/atlas/x.json", file);
            LoadAndForget(w, "Fuzz_Atlas");
            break;
    }
    return 0;
}
