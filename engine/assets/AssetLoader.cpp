/*
 * Turns a manifest entry into a finished asset object. Load resolves the entry's file to a path
 * inside the package folder, and the entry's kind then decides how the file is read and which
 * class receives the result. Text and audio take the bytes as they are, the JSON kinds are parsed
 * first, and an atlas also loads the picture it names through the same method as a plain texture.
 * The methods are const and keep no results, so caching is left to the caller. Errors raised here
 * carry the entry's location as their subject.
 */
#include "engine/assets/AssetLoader.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

#include "engine/assets/AssetError.h"
#include "engine/assets/AudioClipAsset.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/JsonText.h"
#include "engine/assets/PackageManifest.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/TextureAsset.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Texture2D.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::string Quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// One sprite entry of an atlas file, read with the data reader so errors carry the field path.
struct AtlasSpriteEntry {
    // An entry has to supply name and rect: both start empty, and LoadAtlas refuses an empty name
    // or a rect without four numbers.
    std::string name;
    std::vector<float> rect;
    // These start values already have the lengths LoadAtlas demands, so an entry whose read leaves
    // them untouched gets a centred pivot and no border.
    std::vector<float> pivot{0.5f, 0.5f};
    std::vector<float> border{0, 0, 0, 0};

    void Read(JsonReader& r) {
        r.Field("name", name);
        r.Field("rect", rect);
        r.Field("pivot", pivot);
        r.Field("border", border);
    }
};

// Read only fills the fields; LoadAtlas checks the values afterwards, where it can name the sprite
// at fault.
struct AtlasFile {
    std::string texture;
    std::vector<AtlasSpriteEntry> sprites;

    void Read(JsonReader& r) {
        r.Field("texture", texture);
        r.Field("sprites", sprites);
    }
};

}  // namespace

// The path is resolved before the switch, so a file that PathOf refuses fails the same way for
// every kind. The lines after the switch give the asset its name and location, which Data skips by
// returning early.
std::shared_ptr<Asset> AssetLoader::Load(const AssetInfo& info) const {
    fs::path path = PathOf(info, info.file);
    std::shared_ptr<Asset> asset;
    switch (info.kind) {
        case AssetKind::Text:
            asset = std::make_shared<TextAsset>(ReadBytes(info, path));
            break;
        case AssetKind::Audio: {
            std::string bytes = ReadBytes(info, path);
            asset = std::make_shared<AudioClipAsset>(path.string(),
                                                     std::vector<uint8_t>(bytes.begin(), bytes.end()));
            break;
        }
        case AssetKind::Template:
            asset = std::make_shared<TemplateAsset>(ParseJson(info, ReadBytes(info, path)));
            break;
        case AssetKind::Scene:
            asset = std::make_shared<SceneAsset>(ParseJson(info, ReadBytes(info, path)));
            break;
        case AssetKind::Texture:
            asset = std::make_shared<TextureAsset>(LoadTexture(info, path, info.AssetName()));
            break;
        case AssetKind::Atlas:
            asset = LoadAtlas(info, path);
            break;
        case AssetKind::Data:
            // FromJson names the asset and the location itself.
            return DataAsset::FromJson(ParseJson(info, ReadBytes(info, path)), info.location,
                                       info.AssetName(), registry_, package_);
    }
    asset->set_name(info.AssetName());
    asset->set_location(info.location);
    return asset;
}

// ResolveInside reports a refusal as an empty path with the cause in reason, which becomes the
// error text. The picture of an atlas passes through here as well, so a path has been checked
// before the loader opens it.
fs::path AssetLoader::PathOf(const AssetInfo& info, const std::string& relative) const {
    std::string reason;
    fs::path path = PackageManifest::ResolveInside(folder_, relative, &reason);
    if (path.empty()) throw AssetError(info.location, reason);
    return path;
}

// Binary mode keeps line ends unchanged on every platform. An empty file is no error here: it
// gives an empty string, and the code that takes the text or bytes has to deal with it.
std::string AssetLoader::ReadBytes(const AssetInfo& info, const fs::path& path) const {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AssetError(info.location, "cannot open file " + Quoted(info.file));
    std::ostringstream bytes;
    bytes << in.rdbuf();
    if (in.bad()) throw AssetError(info.location, "cannot read file " + Quoted(info.file));
    return bytes.str();
}

json AssetLoader::ParseJson(const AssetInfo& info, const std::string& text) const {
    return ParseJsonText(text, info.location, "file " + Quoted(info.file) + " is ");
}

// Shared by plain textures and atlases. Messages name the picture from path, not from info.file as
// ReadBytes does, because for an atlas info.file is the JSON file. The checks run from cheap to
// costly: signature, size in the header, then the full decode.
std::shared_ptr<Texture2D> AssetLoader::LoadTexture(const AssetInfo& info, const fs::path& path,
                                                    const std::string& name) const {
    const std::string picture = "picture " + Quoted(path.filename().string());
    std::ifstream in(path, std::ios::binary);
    if (!in) throw AssetError(info.location, "cannot open " + picture);
    std::ostringstream read;
    read << in.rdbuf();
    if (in.bad()) throw AssetError(info.location, "cannot read " + picture);
    const std::string bytes = read.str();

    // Textures are PNG only. The decoder is reached only with the PNG signature in front, so a file of any
    // other format (SVG, JPEG, a renamed text file) never meets the decoder of that format.
    static constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The length is tested first, so memcmp never reads past the end of a file shorter than the
    // signature.
    if (bytes.size() < sizeof kSignature || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0)
        throw AssetError(info.location, picture + " is not a PNG file (textures must be PNG)");
    // The header chunk comes first and gives the size; a picture beyond any texture a device can hold is
    // refused before the decoder allocates for it.
    auto be32 = [&](size_t at) {
        // PNG stores numbers with the highest byte first. Reading through unsigned char keeps
        // bytes from 0x80 up from turning negative; the bytes 00 00 02 00 give 2 << 8 = 512. Four
        // bytes must exist from `at` on, which the size check below ensures before the first call.
        const auto* p = reinterpret_cast<const unsigned char*>(bytes.data()) + at;
        return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
    };
    // After the 8 signature bytes come a 4-byte chunk length and the chunk type at 12, then the
    // width at 16 and the height at 20. The height ends at byte 23, hence the minimum of 24 bytes.
    if (bytes.size() < 24 || bytes.compare(12, 4, "IHDR") != 0)
        throw AssetError(info.location, picture + " cannot be decoded: the PNG header chunk is missing");
    const uint32_t width = be32(16), height = be32(20);
    // Each side is tested alone: 8192 passes, 8193 is refused.
    if (width > kMaxTextureSide || height > kMaxTextureSide) {
        throw AssetError(info.location, picture + " is " + std::to_string(width) + " x " +
                                            std::to_string(height) + " pixels, larger than " +
                                            std::to_string(kMaxTextureSide) + " x " +
                                            std::to_string(kMaxTextureSide));
    }

    std::string error;
    PixelBuffer image = PixelBuffer::LoadFromMemory(bytes.data(), bytes.size(), &error);
    if (image.empty()) {
        throw AssetError(info.location,
                         picture + " cannot be decoded: " + (error.empty() ? "empty image" : error));
    }
    return std::make_shared<Texture2D>(std::move(image), name);
}

// The picture is loaded before the sprites are examined, because each rect is checked against its
// real size. The first bad sprite fails the whole atlas, so a partly filled one is never returned.
std::shared_ptr<Asset> AssetLoader::LoadAtlas(const AssetInfo& info, const fs::path& path) const {
    json tree = ParseJson(info, ReadBytes(info, path));
    if (!tree.is_object())
        throw AssetError(info.location, "expected an object, got " + std::string(tree.type_name()));
    AtlasFile file;
    JsonReader reader(tree, info.location, registry_);
    file.Read(reader);
    if (file.texture.empty()) throw AssetError(info.location, "missing \"texture\"");

    // The texture path is relative to the atlas file's folder and must stay inside the package.
    fs::path relative = (fs::path(info.file).parent_path() / file.texture).lexically_normal();
    // With the atlas at ui/icons.json, ../img/a.png becomes img/a.png and is accepted, while
    // ../../a.png becomes ../a.png and is refused. An absolute path needs its own test, because
    // joining it to the folder would replace the folder. The empty test protects the dereference
    // of begin().
    if (fs::path(file.texture).is_absolute() || (!relative.empty() && *relative.begin() == ".."))
        throw AssetError(info.location, "texture " + Quoted(file.texture) + " leaves the package folder");
    std::shared_ptr<Texture2D> texture =
        LoadTexture(info, PathOf(info, relative.generic_string()), info.AssetName());
    const float tw = static_cast<float>(texture->image().width());
    const float th = static_cast<float>(texture->image().height());

    std::vector<Sprite> sprites;
    sprites.reserve(file.sprites.size());
    for (size_t i = 0; i < file.sprites.size(); ++i) {
        const AtlasSpriteEntry& s = file.sprites[i];
        // The index goes in first, so that even a sprite without a name can be found in the file.
        std::string where = "sprites[" + std::to_string(i) + "]";
        if (s.name.empty()) throw AssetError(info.location, where + ": missing \"name\"");
        where += " " + Quoted(s.name);
        if (s.rect.size() != 4)
            throw AssetError(info.location, where + ": \"rect\" needs 4 numbers [x, y, w, h]");
        if (s.pivot.size() != 2) throw AssetError(info.location, where + ": \"pivot\" needs 2 numbers");
        if (s.border.size() != 4)
            throw AssetError(info.location, where + ": \"border\" needs 4 numbers [l, b, r, t]");
        Rect rect(s.rect[0], s.rect[1], s.rect[2], s.rect[3]);
        // A rect may touch the far edges: on a texture 256 wide, x 192 with width 64 ends at 256
        // and passes, while x 193 ends at 257 and fails.
        if (rect.width <= 0 || rect.height <= 0 || rect.x < 0 || rect.y < 0 || rect.xMax() > tw ||
            rect.yMax() > th) {
            throw AssetError(info.location, where + ": rect lies outside the " +
                                                std::to_string(static_cast<int>(tw)) + " x " +
                                                std::to_string(static_cast<int>(th)) + " texture");
        }
        sprites.emplace_back(texture, rect, Vector2{s.pivot[0], s.pivot[1]},
                             Vector4{s.border[0], s.border[1], s.border[2], s.border[3]}, s.name);
    }
    // The texture can be moved only here, after the loop has passed it to every sprite.
    return std::make_shared<SpriteAtlas>(std::move(texture), std::move(sprites));
}

}  // namespace engine
