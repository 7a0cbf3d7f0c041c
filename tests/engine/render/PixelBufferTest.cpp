#include <gtest/gtest.h>

#include <bit>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/render/PixelBuffer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/render/PixelAssert.h"
#include "tests/support/Scratch.h"

namespace fs = std::filesystem;
using engine::Color;
using engine::PixelBuffer;
using rendertest::PixelNear;

namespace {

fs::path TempDir(const std::string& name) {
    return quor::test::EmptyScratchFolder(fs::path("quor-render-tests") / name);
}

// A 3x2 picture whose every pixel differs in every channel, alpha included.
PixelBuffer Sample() {
    PixelBuffer img(3, 2);
    img.SetPixel(0, 0, PixelBuffer::Pack(255, 0, 0, 255));
    img.SetPixel(1, 0, PixelBuffer::Pack(0, 255, 0, 128));
    img.SetPixel(2, 0, PixelBuffer::Pack(0, 0, 255, 0));
    img.SetPixel(0, 1, PixelBuffer::Pack(1, 2, 3, 4));
    img.SetPixel(1, 1, PixelBuffer::Pack(250, 251, 252, 253));
    img.SetPixel(2, 1, PixelBuffer::Pack(17, 34, 51, 68));
    return img;
}

TEST(PixelBuffer, ConstructionFillsAndRejectsSizesWithoutArea) {
    PixelBuffer img(4, 3, PixelBuffer::Pack(9, 8, 7, 6));
    EXPECT_EQ(img.width(), 4);
    EXPECT_EQ(img.height(), 3);
    EXPECT_EQ(img.pixels().size(), 12u);
    EXPECT_EQ(img.GetPixel(3, 2), PixelBuffer::Pack(9, 8, 7, 6));

    for (auto [w, h] : {std::pair{0, 5}, {5, 0}, {-3, 4}, {4, -3}}) {
        PixelBuffer e(w, h, 1);
        EXPECT_TRUE(e.empty()) << w << "x" << h;
        EXPECT_EQ(e.width(), 0);
        EXPECT_TRUE(e.pixels().empty());
    }
}

TEST(PixelBuffer, PixelValuesAreRgbaBytesInMemory) {
    PixelBuffer img(1, 1, Color::FromBytes(10, 20, 30, 40).ToRGBA32());
    const auto* bytes = reinterpret_cast<const unsigned char*>(img.data());
    if (std::endian::native == std::endian::little) {
        EXPECT_EQ(bytes[0], 10);
        EXPECT_EQ(bytes[1], 20);
        EXPECT_EQ(bytes[2], 30);
        EXPECT_EQ(bytes[3], 40);
    }
    Color c = img.GetColor(0, 0);
    EXPECT_FLOAT_EQ(c.r, 10 / 255.f);
    EXPECT_FLOAT_EQ(c.a, 40 / 255.f);
    EXPECT_EQ(img.GetColor(1, 0), Color::clear());
    EXPECT_EQ(img.GetColor(-1, 0), Color::clear());
}

TEST(PixelBuffer, PngRoundTripKeepsEveryPixelExactly) {
    fs::path file = TempDir("roundtrip") / "sample.png";
    PixelBuffer original = Sample();
    std::string error;
    ASSERT_TRUE(original.SavePNG(file.string(), &error)) << error;
    EXPECT_FALSE(fs::exists(file.string() + ".part"));

    PixelBuffer loaded = PixelBuffer::Load(file.string(), &error);
    ASSERT_EQ(loaded.width(), 3) << error;
    ASSERT_EQ(loaded.height(), 2);
    EXPECT_EQ(loaded.pixels(), original.pixels());

    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    PixelBuffer fromMemory = PixelBuffer::LoadFromMemory(bytes.data(), bytes.size(), &error);
    EXPECT_EQ(fromMemory.pixels(), original.pixels()) << error;
}

TEST(PixelBuffer, SaveReplacesAnOlderFile) {
    fs::path file = TempDir("replace") / "p.png";
    ASSERT_TRUE(PixelBuffer(2, 2, PixelBuffer::Pack(1, 1, 1)).SavePNG(file.string()));
    ASSERT_TRUE(Sample().SavePNG(file.string()));
    EXPECT_EQ(PixelBuffer::Load(file.string()).pixels(), Sample().pixels());
}

TEST(PixelBuffer, FailuresReportAReasonAndGiveAnEmptyImage) {
    fs::path dir = TempDir("errors");
    {
        std::string error;
        PixelBuffer img = PixelBuffer::Load((dir / "missing.png").string(), &error);
        EXPECT_TRUE(img.empty());
        EXPECT_NE(error.find("missing.png"), std::string::npos) << error;
    }
    {
        const char junk[] = "this is not a picture at all";
        std::string error;
        EXPECT_TRUE(PixelBuffer::LoadFromMemory(junk, sizeof junk, &error).empty());
        EXPECT_FALSE(error.empty());
        error.clear();
        EXPECT_TRUE(PixelBuffer::LoadFromMemory(nullptr, 10, &error).empty());
        EXPECT_FALSE(error.empty());
    }
    {
        std::string error;
        EXPECT_FALSE(PixelBuffer().SavePNG((dir / "empty.png").string(), &error));
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(fs::exists(dir / "empty.png"));
    }
    {
        std::string error;
        fs::path nowhere = dir / "no-such-folder" / "x.png";
        EXPECT_FALSE(Sample().SavePNG(nowhere.string(), &error));
        EXPECT_FALSE(error.empty());
    }
    {
        // Failing to save over an existing picture leaves the old one intact and no scrap behind.
        fs::path file = dir / "keep.png";
        ASSERT_TRUE(Sample().SavePNG(file.string()));
        fs::create_directory(file.string() + ".part");  // the temporary name cannot be written
        EXPECT_FALSE(PixelBuffer(1, 1).SavePNG(file.string()));
        EXPECT_EQ(PixelBuffer::Load(file.string()).pixels(), Sample().pixels());
    }
}

TEST(Texture2D, PixelAccessOutsideThePictureIsHarmless) {
    engine::Texture2D tex(PixelBuffer(2, 2, PixelBuffer::Pack(5, 6, 7, 8)));
    EXPECT_EQ(tex.width(), 2);
    EXPECT_EQ(tex.GetPixel(1, 1), Color::FromBytes(5, 6, 7, 8));
    EXPECT_EQ(tex.GetPixel(2, 0), Color::clear());
    EXPECT_EQ(tex.GetPixel(0, -1), Color::clear());
    tex.SetPixel(5, 5, Color::red());
    tex.SetPixel(-1, 0, Color::red());
    tex.SetPixel(0, 1, Color::red());
    EXPECT_TRUE(PixelNear(tex.image(), 0, 1, {255, 0, 0, 255}, 0));
    EXPECT_TRUE(PixelNear(tex.image(), 1, 1, {5, 6, 7, 8}, 0));
}

TEST(Sprite, CreateCoversTheWholeTexture) {
    auto tex = std::make_shared<engine::Texture2D>(PixelBuffer(12, 7));
    auto sprite = engine::Sprite::Create(tex);
    EXPECT_EQ(sprite->rect(), engine::Rect(0, 0, 12, 7));
    EXPECT_EQ(sprite->pivot(), engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(sprite->size(), engine::Vector2(12, 7));
    EXPECT_EQ(engine::Sprite::Create(nullptr)->rect(), engine::Rect());
}

}  // namespace
