// The asset kinds other than data: text, audio, textures, sprite atlases (and the atlas-requested
// hook), template instantiation and scenes from the package.
#include <gtest/gtest.h>

#include "engine/assets/AssetPackage.h"
#include "engine/assets/AudioClipAsset.h"
#include "engine/assets/SceneAsset.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/TemplateAsset.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/TextureAsset.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "tests/support/CaseNames.h"
#include "tests/support/engine/PackageBuilder.h"

namespace {

using quor::test::PackageBuilder;
using quor::test::QuietLog;

using engine::AssetError;
using engine::AssetPackage;
using engine::AssetStatus;
using engine::SpriteAtlas;
using nlohmann::json;

// Used by the tests that call AddAtlas without a text of their own. Only the first sprite sets a
// pivot and a border; the others leave them out to show the defaults. The third rect ends exactly
// at the edge of the 32 x 32 picture (0 + 32 and 16 + 16), so a rect that touches the edge must be
// accepted.
const char* kAtlasJson = R"({
  "texture": "icons.png",
  "sprites": [
    {"name": "金币", "rect": [0, 0, 16, 16], "pivot": [0.5, 0], "border": [1, 2, 3, 4]},
    {"name": "休闲点", "rect": [16, 0, 16, 16]},
    {"name": "随机改造石_1", "rect": [0, 16, 32, 16]}
  ]
})";

// The first 24 bytes of a PNG: signature, then the header chunk's length, type, width and height.
std::string PngHead(uint32_t width, uint32_t height) {
    // The length of 16 is needed because the literal contains zero bytes; without it the string
    // would end at the first of them.
    std::string head("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
    // PNG stores its numbers with the highest byte first. A width of 100000 is 0x000186A0 and is
    // appended as 00 01 86 A0. Two numbers of 4 bytes bring the 16 bytes to 24.
    for (uint32_t v : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) head += static_cast<char>((v >> shift) & 0xff);
    return head;
}

// Holds a world for the game objects that tests create and a builder for the package folder. The
// package itself is a local of each test, so it is already gone when TearDown runs.
class AssetKindsTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::World::SetCurrent(&world_); }
    void TearDown() override {
        // The handler and the default package are static and outlive a test. A handler may capture
        // locals by reference and the default points to a package from the test body, so both are
        // cleared before the next test can use them.
        AssetPackage::SetAtlasRequestHandler(nullptr);
        AssetPackage::SetDefault(nullptr);
        engine::World::SetCurrent(nullptr);
    }
    // Writes the atlas "Atlas_OthersIcon" (a 32 x 32 picture in atlas/); false when PNG saving fails.
    bool AddAtlas(const char* json = kAtlasJson) {
        // Nothing is registered when the picture cannot be written, so callers have to check the
        // result and skip.
        if (!b_.Png("atlas/icons.png", 32, 32)) return false;
        // The texture path in the JSON is taken relative to the JSON file: "icons.png" next to it
        // means atlas/icons.png. The file's name differs from the location on purpose of the name
        // check, which expects the atlas to be called after the file.
        b_.Entry("Atlas_OthersIcon", "atlas", "atlas/其它图标.json", {"图集"}, json);
        return true;
    }

    engine::World world_;
    PackageBuilder b_;
};

TEST_F(AssetKindsTest, TextAndAudioKeepTheirBytes) {
    // The explicit length keeps the zero byte, which a loader that treats the sound as a C string
    // would lose together with what follows.
    b_.File("audio/main.ogg", std::string("OggS\0\x01", 6));
    b_.Entry("client", "text", "res/client.txt", {}, "第一行\n第二行")
        .Entry("BGM_主界面", "audio", "audio/main.ogg");
    auto package = b_.Open();
    auto text = package->Load<engine::TextAsset>("client");
    EXPECT_EQ(text->text(), "第一行\n第二行");
    EXPECT_EQ(text->name(), "client");
    auto clip = package->Load<engine::AudioClipAsset>("BGM_主界面");
    EXPECT_EQ(clip->bytes(), (std::vector<uint8_t>{'O', 'g', 'g', 'S', 0, 1}));
    // The clip is named after its file without the extension, not after its location.
    EXPECT_EQ(clip->name(), "main");
    EXPECT_NE(clip->path().find("audio/main.ogg"), std::string::npos);
}

TEST_F(AssetKindsTest, TextureLoadsAPngAndMakesAWholeSprite) {
    if (!b_.Png("map/tile_3.png", 8, 4, 0xff00ff00u)) GTEST_SKIP() << "PNG writing is not available";
    // Width and height differ, so exchanging them anywhere on the way to the image or the sprite's
    // rect shows up.
    b_.Entry("MapTile_3", "texture", "map/tile_3.png");
    auto package = b_.Open();
    auto handle = package->LoadAssetAsync("MapTile_3");
    package->Update();
    ASSERT_EQ(handle->status(), AssetStatus::Succeeded) << handle->error();
    auto texture = handle->Get<engine::TextureAsset>();
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->texture()->image().width(), 8);
    EXPECT_EQ(texture->texture()->image().height(), 4);
    EXPECT_EQ(texture->texture()->image().GetPixel(3, 2), 0xff00ff00u);
    auto sprite = texture->CreateSprite();
    EXPECT_EQ(sprite->rect(), engine::Rect(0, 0, 8, 4));
    EXPECT_EQ(sprite->texture(), texture->texture());

    // A sprite still on screen keeps its texture asset loaded after the handle is released.
    handle->Release();
    // The users go one by one: first the handle's hold, then the texture pointer, and last the
    // sprite. Unloading must be refused as long as the sprite is there.
    texture.reset();
    EXPECT_FALSE(package->TryUnloadUnusedAsset("MapTile_3"));
    sprite.reset();
    EXPECT_TRUE(package->TryUnloadUnusedAsset("MapTile_3"));
}

TEST_F(AssetKindsTest, UndecodablePictureFailsWithTheLocation) {
    // A PNG signature and header chunk, then bytes that are no PNG data.
    b_.File("map/bad.png", PngHead(4, 4) + "not a png, only its first bytes");
    b_.Entry("MapTile_bad", "texture", "map/bad.png");
    auto package = b_.Open();
    QuietLog quiet;
    auto handle = package->LoadAssetSync("MapTile_bad");
    EXPECT_EQ(handle->status(), AssetStatus::Failed);
    EXPECT_NE(handle->error().find("MapTile_bad: picture \"bad.png\" cannot be decoded"), std::string::npos)
        << handle->error();
}

// Textures are PNG only: a file of another format, whatever its name says, never reaches a decoder (the
// system library would otherwise pick one by the content, SVG and all), and a PNG whose header claims a
// picture no device could hold is refused before anything is allocated for it.
struct NotAPngCase {
    const char* name;
    // A std::string with its own length, because the samples contain zero bytes.
    std::string bytes;
    // The part of the error that follows the picture's name; the test looks for it anywhere in the
    // message.
    const char* expected;
};
// GoogleTest calls this to print a parameter. Without it a failure would show the raw bytes of the
// sample.
void PrintTo(const NotAPngCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the shared fixture with a parameter, so these tests have the same world and builder as the
// others.
class TextureFormat : public AssetKindsTest, public ::testing::WithParamInterface<NotAPngCase> {};

// The same bytes go through both users of pictures, a texture and an atlas. Both files are called
// tile.png, so the name cannot give the format away and both errors must read the same.
TEST_P(TextureFormat, OnlyPngIsDecoded) {
    b_.File("map/tile.png", GetParam().bytes);
    b_.Entry("MapTile", "texture", "map/tile.png");
    b_.File("atlas/tile.png", GetParam().bytes);
    b_.Entry("Atlas_Tile", "atlas", "atlas/tile.json", {}, R"({"texture": "tile.png", "sprites": []})");
    auto package = b_.Open();
    QuietLog quiet;
    for (const char* location : {"MapTile", "Atlas_Tile"}) {
        auto handle = package->LoadAssetSync(location);
        EXPECT_EQ(handle->status(), AssetStatus::Failed) << location;
        EXPECT_NE(handle->error().find(std::string("picture \"tile.png\" ") + GetParam().expected),
                  std::string::npos)
            << location << ": " << handle->error();
    }
}

// The samples stop at different checks. The first four lack the PNG signature. SignatureOnly
// passes that check and fails in decoding. The last two have a proper header with one side over
// the limit of 8192, the other being 4, so each side is checked by itself. 2147483647 is the
// largest signed 32-bit number and would show an overflow in a size calculation.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextureFormat,
    ::testing::Values(
        NotAPngCase{"Svg",
                    R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8">)"
                    R"(<rect width="8" height="8" fill="red"/></svg>)",
                    "is not a PNG file"},
        NotAPngCase{
            "Bmp",
            std::string("BM\x3a\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x01\0\0\0\x01\0\0\0\x01\0\x18\0", 30) +
                std::string(28, '\0'),
            "is not a PNG file"},
        NotAPngCase{"Jpeg", std::string("\xff\xd8\xff\xe0\0\x10JFIF\0", 11), "is not a PNG file"},
        NotAPngCase{"Empty", "", "is not a PNG file"},
        NotAPngCase{"SignatureOnly", std::string("\x89PNG\r\n\x1a\n", 8), "cannot be decoded"},
        NotAPngCase{"TooWide", PngHead(100000, 4) + std::string(64, '\0'),
                    "is 100000 x 4 pixels, larger than"},
        NotAPngCase{"TooTall", PngHead(4, 0x7fffffff) + std::string(64, '\0'),
                    "is 4 x 2147483647 pixels, larger than 8192 x 8192"}),
    quor::test::ByName());

// Every kind stored as JSON (data, templates, scenes, atlases) fails its load, never throws out of it, when
// the file is not valid JSON; the error names the location, the file, the place in it and the reason.
struct JsonFaultCase {
    const char* name;
    std::string text;
    const char* expected;  // after "file \"<file>\" is not valid JSON at "
};
// Prints the name alone; the text of the deepest case is more than 600,000 characters long.
void PrintTo(const JsonFaultCase& c, std::ostream* os) {
    *os << c.name;
}

class JsonFault : public AssetKindsTest, public ::testing::WithParamInterface<JsonFaultCase> {};

// Runs one faulty text through four asset kinds, each with its own x.json in a folder named after
// the kind. A kind whose loader parsed JSON in its own way would give a different message.
TEST_P(JsonFault, FailsTheLoadWithTheFileAndThePlace) {
    const std::vector<std::pair<std::string, std::string>> kinds = {
        {"data", "CFG_系统"}, {"template", "UH_Login"}, {"scene", "Game"}, {"atlas", "Atlas_X"}};
    for (const auto& [kind, location] : kinds)
        b_.Entry(location, kind, kind + "/x.json", {}, GetParam().text.c_str());
    auto package = b_.Open();
    QuietLog quiet;
    for (const auto& [kind, location] : kinds) {
        const std::string expected =
            location + ": file \"" + kind + "/x.json\" is not valid JSON at " + GetParam().expected;
        // Declared outside because the macro below runs its statement in a block of its own, where
        // a new variable would be lost.
        std::shared_ptr<engine::AssetHandle> handle;
        ASSERT_NO_THROW(handle = package->LoadAssetSync(location)) << kind;
        EXPECT_EQ(handle->status(), AssetStatus::Failed) << kind;
        EXPECT_EQ(handle->error(), expected) << kind;
        try {
            package->Resolve(location);
            ADD_FAILURE() << kind << ": expected AssetError";
        } catch (const AssetError& e) {
            // The exception from Resolve must carry the same text as the failed handle. As
            // expected is a std::string, the contents are compared, not the pointers.
            EXPECT_EQ(e.what(), expected) << kind;
        }
    }
}

// Wraps the given number of nested arrays in an object, so the real depth is levels + 1.
std::string Nested(int levels) {
    return "{\"$type\": \"Data_X\", \"list\": " + std::string(levels, '[') + std::string(levels, ']') + "}";
}

// The column is that of the last character read: 1e999 fills columns 26 to 30, so 30 is reported.
// A double ends near 1.8e308, which puts -2e308 just outside. In the nested case the first bracket
// is in column 29 and the object is level 1, so the 256th bracket, in column 28 + 256 = 284, opens
// level 257 and is refused there. With 300,000 levels, a parser that recursed without a limit
// could exhaust the stack.
INSTANTIATE_TEST_SUITE_P(
    Cases, JsonFault,
    ::testing::Values(JsonFaultCase{"NumberBeyondADouble", R"({"name": "R", "version": 1e999})",
                                    "line 1, column 30: number 1e999 is out of range"},
                      JsonFaultCase{"NegativeNumberBeyondADouble", "{\n  \"a\": [0,\n    -2e308]}",
                                    "line 3, column 10: number -2e308 is out of range"},
                      JsonFaultCase{
                          "Truncated", R"({"name": )",
                          "line 1, column 9: syntax error while parsing value - unexpected end of input; "
                          "expected '[', '{', or a literal"},
                      JsonFaultCase{"NestedTooDeep", Nested(300000),
                                    "line 1, column 284: arrays and objects nested deeper than 256 levels"}),
    quor::test::ByName());

TEST_F(AssetKindsTest, AtlasHandsOutSuffixedCopiesOfItsSprites) {
    if (!AddAtlas()) GTEST_SKIP() << "PNG writing is not available";
    auto package = b_.Open();
    auto atlas = package->Load<SpriteAtlas>("Atlas_OthersIcon");
    EXPECT_EQ(atlas->name(), "其它图标");
    EXPECT_EQ(atlas->spriteCount(), 3);

    auto coin = atlas->GetSprite("金币");
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->name(), "金币(Clone)");
    EXPECT_EQ(coin->rect(), engine::Rect(0, 0, 16, 16));
    EXPECT_EQ(coin->pivot(), (engine::Vector2{0.5f, 0}));
    EXPECT_EQ(coin->border(), (engine::Vector4{1, 2, 3, 4}));
    EXPECT_EQ(coin->texture(), atlas->texture());
    // The first copy is still held by coin, so the two addresses can differ only if the atlas made
    // a new sprite.
    EXPECT_NE(atlas->GetSprite("金币").get(), coin.get()) << "every call hands out a fresh copy";
    coin->set_name("changed");
    EXPECT_EQ(atlas->GetSprite("金币")->name(), "金币(Clone)") << "changing a copy leaves the atlas alone";
    // An unknown sprite name gives null and does not throw, so callers have to check the result.
    EXPECT_EQ(atlas->GetSprite("不存在"), nullptr);
    EXPECT_EQ(atlas->GetSprite("休闲点")->pivot(), (engine::Vector2{0.5f, 0.5f})) << "default pivot";

    std::vector<std::string> names;
    for (const auto& s : atlas->GetSprites()) {
        // Indexing by name strips the 7-character copy suffix.
        ASSERT_GE(s->name().size(), SpriteAtlas::kCopySuffix.size());
        names.push_back(s->name().substr(0, s->name().size() - SpriteAtlas::kCopySuffix.size()));
    }
    EXPECT_EQ(SpriteAtlas::kCopySuffix.size(), 7u);
    // The sprites come in the order of the JSON list, and removing the suffix gives back the names
    // the atlas itself reports.
    EXPECT_EQ(names, (std::vector<std::string>{"金币", "休闲点", "随机改造石_1"}));
    EXPECT_EQ(names, atlas->spriteNames());
}

struct AtlasErrorCase {
    const char* name;
    const char* json;
    // Searched for as a part of the message, so a case may give just the piece that matters to it.
    const char* expected;
};
void PrintTo(const AtlasErrorCase& c, std::ostream* os) {
    *os << c.name;
}

class AtlasError : public AssetKindsTest, public ::testing::WithParamInterface<AtlasErrorCase> {};

// Each text replaces the default atlas JSON while location and picture stay the same, so the
// reported subject must always be the atlas, even when the fault lies in a sprite or in the
// texture path.
TEST_P(AtlasError, NamesTheAtlasAndTheSprite) {
    if (!AddAtlas(GetParam().json)) GTEST_SKIP() << "PNG writing is not available";
    b_.Png("outside.png", 4, 4);
    auto package = b_.Open();
    try {
        package->Resolve("Atlas_OthersIcon");
        FAIL() << "expected AssetError";
    } catch (const AssetError& e) {
        EXPECT_EQ(e.subject(), "Atlas_OthersIcon");
        EXPECT_NE(std::string(e.what()).find(GetParam().expected), std::string::npos) << e.what();
    }
}

// In RectOutside the first sprite is good, which proves that the index in the message counts from
// 0 and points at the faulty one: 20 + 16 = 36 is past the 32 pixels. A rect of width 0 is refused
// with the same message although its corner lies inside. From the atlas folder, "../../" climbs
// one step above the package folder, which is refused as a path.
INSTANTIATE_TEST_SUITE_P(
    Cases, AtlasError,
    ::testing::Values(
        AtlasErrorCase{"RectOutside",
                       R"({"texture": "icons.png", "sprites": [{"name": "a", "rect": [0,0,1,1]},
                        {"name": "金币", "rect": [20, 20, 16, 16]}]})",
                       "sprites[1] \"金币\": rect lies outside the 32 x 32 texture"},
        AtlasErrorCase{"EmptyRect",
                       R"({"texture": "icons.png", "sprites": [{"name": "a", "rect": [0,0,0,4]}]})",
                       "rect lies outside"},
        AtlasErrorCase{"ShortRect",
                       R"({"texture": "icons.png", "sprites": [{"name": "a", "rect": [0,0,4]}]})",
                       "sprites[0] \"a\": \"rect\" needs 4 numbers"},
        AtlasErrorCase{"RectNotNumbers",
                       R"({"texture": "icons.png", "sprites": [{"name": "a", "rect": "0,0,4,4"}]})",
                       "Atlas_OthersIcon: sprites[0].rect: expected array, got string"},
        AtlasErrorCase{"NoName", R"({"texture": "icons.png", "sprites": [{"rect": [0,0,4,4]}]})",
                       "sprites[0]: missing \"name\""},
        AtlasErrorCase{"NoTexture", R"({"sprites": []})", "missing \"texture\""},
        AtlasErrorCase{"TextureMissing", R"({"texture": "nope.png", "sprites": []})",
                       "\"atlas/nope.png\" not found"},
        AtlasErrorCase{"TextureEscapes", R"({"texture": "../../outside.png", "sprites": []})",
                       "texture \"../../outside.png\" leaves the package folder"}),
    quor::test::ByName());

TEST_F(AssetKindsTest, AtlasTextureMayLiveInAParentFolderInsideThePackage) {
    if (!b_.Png("common/icons.png", 32, 32)) GTEST_SKIP() << "PNG writing is not available";
    // The counterpart of the escaping path: one "../" from the atlas folder is still inside the
    // package. What counts is where the path ends up, not whether it contains "..".
    b_.Entry("Atlas_X", "atlas", "atlas/x.json", {}, R"({"texture": "../common/icons.png", "sprites": []})");
    auto package = b_.Open();
    EXPECT_EQ(package->Load<SpriteAtlas>("Atlas_X")->texture()->image().width(), 32);
}

TEST_F(AssetKindsTest, HandedOutSpritesKeepTheAtlasInUse) {
    if (!AddAtlas()) GTEST_SKIP() << "PNG writing is not available";
    auto package = b_.Open();
    // The atlas pointer is a temporary and gone after this statement. From here on the sprite is
    // the one thing that keeps the atlas in use.
    auto sprite = package->Load<SpriteAtlas>("Atlas_OthersIcon")->GetSprite("金币");
    EXPECT_FALSE(package->TryUnloadUnusedAsset("Atlas_OthersIcon"));
    sprite.reset();
    EXPECT_TRUE(package->TryUnloadUnusedAsset("Atlas_OthersIcon"));
}

TEST_F(AssetKindsTest, AtlasRequestedByNameUsesTheHandlerOrTheDefaultPackage) {
    if (!AddAtlas()) GTEST_SKIP() << "PNG writing is not available";
    auto package = b_.Open();
    engine::LogCapture log;
    QuietLog quiet;

    // This has to come before SetDefault, as it needs a state with neither a handler nor a default
    // package. The result is null, not an exception.
    EXPECT_EQ(AssetPackage::RequestAtlas("Atlas_OthersIcon"), nullptr) << "no handler and no default package";
    AssetPackage::SetDefault(package.get());
    auto fromPackage = AssetPackage::RequestAtlas("Atlas_OthersIcon");
    ASSERT_NE(fromPackage, nullptr);
    // Compares addresses: the request gives the package's cached atlas, not a second copy.
    EXPECT_EQ(fromPackage.get(), package->Load<SpriteAtlas>("Atlas_OthersIcon").get());

    std::vector<std::string> asked;
    // Once set, the handler is asked for each request. It may answer a name that the package does
    // not contain with any atlas it likes, and a null answer reaches the caller as null, with the
    // name in the log.
    AssetPackage::SetAtlasRequestHandler([&](const std::string& name) {
        asked.push_back(name);
        return name == "战斗场景_UI" ? fromPackage : nullptr;
    });
    EXPECT_EQ(AssetPackage::RequestAtlas("战斗场景_UI"), fromPackage);
    EXPECT_EQ(AssetPackage::RequestAtlas("其它"), nullptr);
    EXPECT_EQ(asked, (std::vector<std::string>{"战斗场景_UI", "其它"}));
    EXPECT_TRUE(log.Contains("其它"));
}

TEST_F(AssetKindsTest, InstantiateBuildsObjectsThroughTheHook) {
    b_.Entry("FlyText", "template", "ui/FlyText.json", {}, R"({"name": "FlyText", "children": ["Text"]})")
        .Entry("CFG_音频", "text", "c.txt", {}, "x")
        .Entry("Broken", "template", "ui/Broken.json", {}, "{");
    auto package = b_.Open();

    // Must stay ahead of SetInstantiator, since it checks the package without a hook.
    EXPECT_THROW(package->InstantiateSync("FlyText"), AssetError) << "no instantiator set";
    int calls = 0;
    package->SetInstantiator([&](const engine::TemplateAsset& tmpl, bool active) {
        ++calls;
        // The hook gets the parsed template and builds the object itself; this one uses just the
        // name and leaves the children out.
        auto* obj = engine::GameObject::Create(tmpl.tree().at("name").get<std::string>());
        obj->SetActive(active);
        return obj;
    });
    // The location exists but is of the wrong kind. The error has to name that kind, and the hook
    // must not run: calls is 2 at the end, one for each good instantiation.
    try {
        package->InstantiateSync("CFG_音频");
        FAIL() << "expected AssetError";
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("CFG_音频: cannot instantiate: it is a text asset"),
                  std::string::npos)
            << e.what();
    }
    EXPECT_THROW(package->InstantiateSync("Nope"), AssetError);

    engine::GameObject* sync = package->InstantiateSync("FlyText");
    ASSERT_NE(sync, nullptr);
    EXPECT_EQ(sync->name(), "FlyText");
    EXPECT_TRUE(sync->activeSelf());
    EXPECT_TRUE(package->IsCached("FlyText"));

    engine::GameObject* async = nullptr;
    bool called = false;
    package->InstantiateAsync("FlyText", [&](engine::GameObject* obj) {
        called = true;
        async = obj;
    });
    EXPECT_FALSE(called) << "asynchronous instantiation waits for Update";
    package->Update();
    ASSERT_TRUE(called);
    ASSERT_NE(async, nullptr);
    // The template is shared but each instantiation must build its own object.
    EXPECT_NE(async, sync);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(package->UnloadUnusedAssets(), 1)
        << "instantiation does not keep a hold on the template handle";

    QuietLog quiet;
    // The synchronous form throws for a template that does not parse, while the asynchronous one
    // below reports it by calling back with null. In both, the hook is never reached.
    EXPECT_THROW(package->InstantiateSync("Broken"), AssetError);
    called = false;
    package->InstantiateAsync("Broken", [&](engine::GameObject* obj) {
        called = true;
        EXPECT_EQ(obj, nullptr);
    });
    package->Update();
    EXPECT_TRUE(called);
    EXPECT_EQ(calls, 2);
}

TEST_F(AssetKindsTest, SceneLoadsFromThePackageInSingleMode) {
    b_.Entry("Game", "scene", "scenes/Game.json", {}, R"({"roots": ["GameManager", "Canvas"]})")
        .Entry("Other", "scene", "scenes/Other.json", {}, "{}")
        .Entry("CFG", "text", "c.txt", {}, "x");
    auto package = b_.Open();
    // Placed in the scene that is active before the load. Single mode replaces that scene, so
    // "Old" must be missing from the roots at the end.
    engine::GameObject::Create("Old");
    package->SetSceneBuilder([](const engine::SceneAsset& asset, engine::Scene&) {
        for (const auto& name : asset.tree().at("roots")) engine::GameObject::Create(name.get<std::string>());
    });

    // Empty means the callback has not run yet, which a plain result could not tell from a
    // failure.
    std::optional<engine::AssetResult> result;
    package->LoadSceneAsync("Game", [&](const engine::AssetResult& r) { result = r; });
    EXPECT_FALSE(result.has_value());
    package->Update();
    EXPECT_FALSE(result.has_value()) << "the scene itself loads at the end of the frame";
    // Loading takes two steps: Update finishes the scene asset and asks the world for the change,
    // and this call carries it out and runs the callback. A frame loop would do it at the end of
    // the frame.
    world_.ApplyPendingSceneLoad();
    ASSERT_TRUE(result.has_value());
    EXPECT_TRUE(result->ok) << result->error;
    EXPECT_EQ(world_.activeScene().name(), "Game");
    std::vector<std::string> roots;
    for (auto* r : world_.activeScene().GetRootGameObjects()) roots.push_back(r->name());
    EXPECT_EQ(roots, (std::vector<std::string>{"GameManager", "Canvas"}));

    // The wrong asset kind is reported at once by an exception, not through the result callback.
    EXPECT_THROW(package->LoadSceneAsync("CFG"), AssetError);
}

TEST_F(AssetKindsTest, SceneWithoutABuilderNeedsOneRegisteredInCode) {
    b_.Entry("Game", "scene", "scenes/Game.json", {}, "{}")
        .Entry("Menu", "scene", "scenes/Menu.json", {}, "{}");
    auto package = b_.Open();
    // Registered for "Menu" alone, so of two scenes with the same empty content one can be built
    // and the other cannot.
    engine::SceneManager::RegisterScene("Menu",
                                        [](engine::Scene&) { engine::GameObject::Create("MenuRoot"); });

    QuietLog quiet;
    std::optional<engine::AssetResult> game, menu;
    package->LoadSceneAsync("Game", [&](const engine::AssetResult& r) { game = r; });
    package->LoadSceneAsync("Menu", [&](const engine::AssetResult& r) { menu = r; });
    package->Update();
    // The failure of "Game" is known right after Update, as no scene change gets requested for it.
    // "Menu" has its result only after the pending load is applied, and the failed request must
    // not disturb it.
    ASSERT_TRUE(game.has_value());
    EXPECT_FALSE(game->ok);
    EXPECT_NE(game->error.find("no scene builder"), std::string::npos) << game->error;
    world_.ApplyPendingSceneLoad();
    ASSERT_TRUE(menu.has_value());
    EXPECT_TRUE(menu->ok);
    EXPECT_EQ(world_.activeScene().name(), "Menu");
}

}  // namespace
