// The store platform's game side: the resource "client", the circular avatar and its download.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/assets/TextAsset.h"
#include "engine/core/Log.h"
#include "engine/platform/store/LocalStorePlatform.h"
#include "engine/render/PixelBuffer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "foundation/tools/EncryptHelper.h"
#include "startup/StorePlatformHelper.h"
#include "tests/foundation/startup/StartupFixture.h"

namespace startuptest {
namespace {

using Quor::StorePlatformHelper;

// A picture whose every pixel tells where it is: red = x, green = y.
engine::Texture2D Numbered(int width, int height) {
    engine::PixelBuffer image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.SetPixel(
                x, y, engine::PixelBuffer::Pack(static_cast<uint8_t>(x), static_cast<uint8_t>(y), 7, 255));
        }
    }
    return engine::Texture2D(std::move(image));
}

TEST(StorePlatformHelperClientTest, TheShippedResourceDecodesToThePlaceholderCredentials) {
    std::shared_ptr<engine::TextAsset> client = Quor::BuiltinResources::Load<engine::TextAsset>("client");
    StorePlatformHelper::ClientData clear = StorePlatformHelper::DecodeClient(client->text());
    EXPECT_EQ(clear.id, "quor-local-client");
    EXPECT_EQ(clear.token, "quor-local-token");
    Quor::BuiltinResources::Reset();
}

TEST(StorePlatformHelperClientTest, ARecordThatDoesNotFitIsRefused) {
    const std::string id = Quor::Tools::EncryptHelper::Encrypt("id");
    EXPECT_THROW(StorePlatformHelper::DecodeClient("not json"), std::invalid_argument);
    EXPECT_THROW(StorePlatformHelper::DecodeClient("[1, 2]"), std::invalid_argument);
    EXPECT_THROW(StorePlatformHelper::DecodeClient("{\"id\": \"" + id + "\"}"), std::invalid_argument);
    EXPECT_THROW(StorePlatformHelper::DecodeClient("{\"id\": \"" + id + "\", \"token\": 5}"),
                 std::invalid_argument);
    // Clear text where save text belongs.
    EXPECT_THROW(StorePlatformHelper::DecodeClient("{\"id\": \"" + id + "\", \"token\": \"plain token\"}"),
                 Quor::Tools::EncryptError);
}

class StorePlatformHelperTest : public StartupTest {};

TEST_F(StorePlatformHelperTest, AnUnreadableClientResourceIsReportedAndTheLoginThenFailsWithItsReason) {
    const std::string folder = ScratchFolder("bad-client");
    std::ofstream(folder + "/manifest.json")
        << R"({"version": "1", "entries": [{"location": "client", "kind": "text", "file": "client.json", "tags": []}]})";
    std::ofstream(folder + "/client.json") << R"({"id": "abc", "token": "def"})";
    Quor::BuiltinResources::SetFolder(folder);
    engine::LogCapture log;
    EXPECT_FALSE(StorePlatformHelper::Initial());
    EXPECT_TRUE(log.Contains("the resource \"client\" cannot be used"));
    EXPECT_EQ(store_->initCalls(), 0);
}

TEST(StorePlatformHelperCircleTest, AWidePictureGivesASquareOfItsHeightWithTransparentCorners) {
    engine::Texture2D wide = Numbered(200, 100);
    std::shared_ptr<engine::Texture2D> circle = StorePlatformHelper::CreateCircularTexture(wide);
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->width(), 100);
    EXPECT_EQ(circle->height(), 100);
    for (auto [x, y] : {std::pair{0, 0}, {99, 0}, {0, 99}, {99, 99}, {10, 10}}) {
        EXPECT_EQ(circle->image().GetPixel(x, y), 0u) << x << "," << y;
    }
    // Inside, column j takes source column j / 100 × 200 and row i takes row i / 100 × 100.
    EXPECT_EQ(circle->image().GetPixel(50, 50), engine::PixelBuffer::Pack(100, 50, 7, 255));
    EXPECT_EQ(circle->image().GetPixel(25, 50), engine::PixelBuffer::Pack(50, 50, 7, 255));
    EXPECT_EQ(circle->image().GetPixel(50, 1), engine::PixelBuffer::Pack(100, 1, 7, 255));
}

TEST(StorePlatformHelperCircleTest, TheCircleOfASmallSquareIsExact) {
    // n = 4, c = 2: a pixel is kept when (i − 2)² + (j − 2)² ≤ 4.
    std::shared_ptr<engine::Texture2D> circle = StorePlatformHelper::CreateCircularTexture(Numbered(4, 4));
    const char* kept[4] = {"..#.", ".###", "####", ".###"};
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            const uint32_t expected =
                kept[i][j] == '#'
                    ? engine::PixelBuffer::Pack(static_cast<uint8_t>(j), static_cast<uint8_t>(i), 7, 255)
                    : 0u;
            EXPECT_EQ(circle->image().GetPixel(j, i), expected) << "row " << i << " column " << j;
        }
    }
    EXPECT_EQ(StorePlatformHelper::CreateCircularTexture(engine::Texture2D()), nullptr);
}

TEST_F(StorePlatformHelperTest, ALocalAccountWithAPictureGetsACircularAvatar) {
    std::filesystem::create_directories(dataFolder_ + "/store");
    ASSERT_TRUE(Numbered(200, 100).image().SavePNG(dataFolder_ + "/store/avatar.png"));
    engine::store::StorePlatform::Set(std::make_unique<engine::store::LocalStorePlatform>());
    ASSERT_TRUE(StorePlatformHelper::Initial());
    bool signedIn = false;
    engine::TaskHandle login = engine_->routines().StartTask(StorePlatformHelper::Login(signedIn));
    ASSERT_TRUE(RunUntil([&] { return login.IsDone(); }, 10));
    EXPECT_TRUE(signedIn);
    ASSERT_TRUE(RunUntil([] { return StorePlatformHelper::Avatar() != nullptr; }, 60));
    std::shared_ptr<engine::Sprite> avatar = StorePlatformHelper::Avatar();
    EXPECT_EQ(avatar->size(), engine::Vector2(100, 100));
    EXPECT_EQ(avatar->pivot(), engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(avatar->texture()->image().GetPixel(0, 0), 0u);
}

TEST_F(StorePlatformHelperTest, AnAccountWithoutAPictureAddressOrWithABadOneKeepsNoAvatar) {
    for (const char* address : {"", "   ", "ftp://example.com/a.png"}) {
        store_->QueueLogin(engine::store::LoginResult::Success({"名字", address, "u-1"}));
        ASSERT_TRUE(StorePlatformHelper::Initial());
        bool signedIn = false;
        engine::TaskHandle login = engine_->routines().StartTask(StorePlatformHelper::Login(signedIn));
        ASSERT_TRUE(RunUntil([&] { return login.IsDone(); }, 10));
        EXPECT_TRUE(signedIn);
        Frames(10);
        EXPECT_EQ(StorePlatformHelper::Avatar(), nullptr) << "\"" << address << "\"";
    }
}

}  // namespace
}  // namespace startuptest
