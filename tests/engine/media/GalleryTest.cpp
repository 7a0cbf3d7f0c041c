// The gallery layer: a picture saved into an album and loaded back pixel for pixel, replacing a saved
// picture, names and paths from outside kept inside their folders, picks on Linux and in tests.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/gallery/LocalGallery.h"
#include "engine/platform/gallery/PathGuard.h"
#include "engine/platform/gallery/ScriptedGallery.h"
#include "engine/render/Texture2D.h"
#include "tests/engine/media/MediaTest.h"
#include "tests/support/CaseNames.h"

namespace {

using namespace engine;
using namespace engine::gallery;

namespace fs = std::filesystem;

// A picture with a different colour in every pixel, so any mix-up of rows, columns or channels shows.
PixelBuffer Pattern(int w, int h) {
    // Columns give distinct values as long as x * 7 fits a byte: column 32 of a 33 wide picture
    // gives 224. The fourth channel is 255 - x, so a picture whose alpha was dropped or forced to
    // opaque also compares unequal.
    PixelBuffer img(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.SetPixel(x, y,
                         PixelBuffer::Pack(static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 5),
                                           static_cast<uint8_t>(x + y), static_cast<uint8_t>(255 - x)));
    return img;
}

// The sizes are compared as well as the pixel data, because 8 x 8 and 16 x 4 hold the same number
// of pixels.
bool SamePixels(const PixelBuffer& a, const PixelBuffer& b) {
    return a.width() == b.width() && a.height() == b.height() && a.pixels() == b.pixels();
}

class GalleryTest : public mediatest::MediaTest {
  protected:
    // The base set-up runs first, since it starts the engine and points the data path at this
    // test's own folder. The pictures folder is a different leaf, so emptying it leaves the data
    // folder alone.
    void SetUp() override {
        MediaTest::SetUp();
        pictures_ = mediatest::ScratchFolder("pictures");
        gallery_ = std::make_unique<LocalGallery>(LocalGalleryOptions{pictures_, ""});
    }
    // Saves and runs frames until the saver reports; (success, path).
    std::pair<bool, std::string> Save(Gallery& g, const PixelBuffer& img, const std::string& album,
                                      const std::string& file) {
        // Empty means no answer yet, which is not the same as an answer of false. The callback
        // fills this local by reference, so the frames that deliver the answer are run before the
        // method returns.
        std::optional<std::pair<bool, std::string>> got;
        g.SaveImageToAlbum(img, album, file,
                           [&](bool ok, const std::string& path) { got.emplace(ok, path); });
        EXPECT_FALSE(got.has_value()) << "the saver answers on a later frame";
        // Stops at the first answer and gives up after three frames, so a saver that stays silent
        // fails the test instead of hanging it.
        for (int i = 0; i < 3 && !got; ++i) Frames(1);
        EXPECT_TRUE(got.has_value());
        // A missing answer is turned into a failed save, so callers can unpack the pair without
        // touching an empty optional.
        return got.value_or(std::pair<bool, std::string>{false, ""});
    }
    // Runs frames until the picker answers and returns what it gave. The result may rightly be
    // empty, so a separate flag records that the callback ran at all.
    std::optional<std::string> Pick(Gallery& g, const std::string& mime = "image/*") {
        std::optional<std::string> picked;
        bool answered = false;
        g.PickImage("选择背景图", mime, [&](const std::optional<std::string>& p) {
            picked = p;
            answered = true;
        });
        for (int i = 0; i < 3 && !answered; ++i) Frames(1);
        EXPECT_TRUE(answered);
        return picked;
    }

    std::string pictures_;
    std::unique_ptr<LocalGallery> gallery_;
};

// Covers the blocking load and the one that answers on a later frame. Width and height differ and
// both are odd, so swapped dimensions or padded rows would not pass.
TEST_F(GalleryTest, SavedPictureLoadsBackPixelForPixel) {
    PixelBuffer picture = Pattern(33, 17);
    auto [ok, path] = Save(*gallery_, picture, "GamePicture", "Home.png");
    ASSERT_TRUE(ok);
    // The gallery reports its path with links resolved, so the expected text starts from the
    // canonical data folder; a scratch folder reached through a link would otherwise not match.
    EXPECT_EQ(path, fs::canonical(dataFolder()).string() + "/gallery/GamePicture/Home.png");
    EXPECT_TRUE(gallery_->FileExists("GamePicture", "Home.png"));

    auto texture = gallery_->LoadImage(path);
    ASSERT_TRUE(texture);
    EXPECT_TRUE(SamePixels(texture->image(), picture));

    std::shared_ptr<Texture2D> later;
    bool answered = false;
    // With -1 as the size argument the picture comes back at its full size, as the pixel
    // comparison below shows.
    gallery_->LoadImageAsync(path, -1, [&](std::shared_ptr<Texture2D> t) {
        later = std::move(t);
        answered = true;
    });
    EXPECT_FALSE(answered);
    Frames(1);
    ASSERT_TRUE(later);
    EXPECT_TRUE(SamePixels(later->image(), picture));
}

TEST_F(GalleryTest, SavingAgainReplacesTheFileAndAFailedSaveKeepsTheOldOne) {
    ASSERT_TRUE(Save(*gallery_, Pattern(8, 8), "GamePicture", "Home.png").first);
    // The second picture has another size as well as another pattern, so an old file left in place
    // cannot pass for the new one.
    PixelBuffer second = Pattern(12, 4);
    auto [ok, path] = Save(*gallery_, second, "GamePicture", "Home.png");
    ASSERT_TRUE(ok);
    int files = 0;
    // Every entry in the album folder counts, whatever its name, so a temporary file left behind
    // by the save would raise the count to two.
    for ([[maybe_unused]] auto& e : fs::directory_iterator(fs::path(path).parent_path())) ++files;
    EXPECT_EQ(files, 1) << "one Home.png, no second file and no leftovers";
    EXPECT_TRUE(SamePixels(gallery_->LoadImage(path)->image(), second));

    LogCapture log;
    EXPECT_FALSE(Save(*gallery_, PixelBuffer(), "GamePicture", "Home.png").first)
        << "an empty picture cannot be saved";
    // The failed save must not have truncated or removed Home.png: it still holds the 12 x 4
    // picture.
    EXPECT_TRUE(SamePixels(gallery_->LoadImage(path)->image(), second));
}

TEST_F(GalleryTest, DeleteRemovesOnlyASavedFile) {
    ASSERT_TRUE(Save(*gallery_, Pattern(2, 2), "GamePicture", "CharacterPortrait.png").first);
    EXPECT_TRUE(gallery_->DeleteFile("GamePicture", "CharacterPortrait.png"));
    EXPECT_FALSE(gallery_->FileExists("GamePicture", "CharacterPortrait.png"));
    // Deleting a file that is already gone reports false, so true means that a file was really
    // removed.
    EXPECT_FALSE(gallery_->DeleteFile("GamePicture", "CharacterPortrait.png"));
    // Albums are folders under "gallery" in the data folder, so ".." as an album would name the
    // data folder itself.
    EXPECT_FALSE(gallery_->DeleteFile("..", "union_id.png"));
}

// One album and file pair that must be refused. The name labels the case in the test's name, so it
// has to be unique and made of characters GoogleTest accepts there.
struct UnsafeName {
    const char* name;
    const char* album;
    const char* file;
};
// GoogleTest finds this by argument lookup, so it has to stay in the namespace of UnsafeName.
// PrintToString adds quotes and escapes, which keeps the line break and the leading space visible
// in a failure message.
void PrintTo(const UnsafeName& c, std::ostream* os) {
    *os << ::testing::PrintToString(std::string(c.album)) << ", "
        << ::testing::PrintToString(std::string(c.file));
}

// Joining the fixture with the parameter interface gives each case the full GalleryTest set-up, so
// every pair starts with empty folders.
class GalleryNameTest : public GalleryTest, public ::testing::WithParamInterface<UnsafeName> {};

TEST_P(GalleryNameTest, UnsafeAlbumOrFileNamesAreRefusedNotRewritten) {
    const char* album = GetParam().album;
    const char* file = GetParam().file;
    LogCapture log;
    // Goes through the whole save path, which must still answer on a later frame when the name is
    // refused.
    auto [ok, path] = Save(*gallery_, Pattern(2, 2), album, file);
    EXPECT_FALSE(ok);
    EXPECT_EQ(path, "");
    // The path lookup applies the same rule as the save, so a refused pair cannot be turned into a
    // path by asking for it directly.
    EXPECT_FALSE(gallery_->AlbumFilePath(album, file).has_value());
    // These are the places the climbing names would reach: gallery/../evil.png and
    // gallery/GamePicture/../../evil.png both land in the data folder, while
    // gallery/GamePicture/../evil.png lands in the gallery folder.
    EXPECT_FALSE(fs::exists(dataFolder() + "/evil.png"));
    EXPECT_FALSE(fs::exists(dataFolder() + "/gallery/evil.png"));
    EXPECT_TRUE(log.Contains("refused"));
}

// Each case breaks one part of an otherwise good pair. The absolute ones matter because
// std::filesystem drops the left side when an absolute path is appended, so "/tmp" would replace
// the gallery folder instead of going below it.
INSTANTIATE_TEST_SUITE_P(Names, GalleryNameTest,
                         ::testing::Values(UnsafeName{"AlbumIsTheParent", "..", "evil.png"},
                                           UnsafeName{"FileInTheParent", "GamePicture", "../evil.png"},
                                           UnsafeName{"AlbumClimbsOut", "GamePicture/../..", "evil.png"},
                                           UnsafeName{"AbsoluteAlbum", "/tmp", "evil.png"},
                                           UnsafeName{"AbsoluteFile", "GamePicture", "/tmp/evil.png"},
                                           UnsafeName{"EmptyAlbum", "", "evil.png"},
                                           UnsafeName{"EmptyFile", "GamePicture", ""},
                                           UnsafeName{"NotAPicture", "GamePicture", "evil.exe"},
                                           UnsafeName{"OnlyAnEnding", "GamePicture", ".png"},
                                           UnsafeName{"BackslashInTheAlbum", "Game\\Picture", "evil.png"},
                                           UnsafeName{"LineBreakInTheFile", "GamePicture", "evil\n.png"},
                                           UnsafeName{"LeadingSpaceInTheAlbum", " GamePicture", "evil.png"}),
                         quor::test::ByName());

TEST_F(GalleryTest, LoadsFromOutsideThePictureAndAlbumFoldersAreRefused) {
    const std::string outside = mediatest::ScratchFolder("outside");
    // The outside file is a real, readable picture, so a refusal comes from where it lies and not
    // from a failed load.
    ASSERT_TRUE(Pattern(4, 4).SavePNG(outside + "/secret.png"));
    ASSERT_TRUE(Pattern(4, 4).SavePNG(pictures_ + "/mine.png"));
    fs::create_symlink(outside, pictures_ + "/link");
    LogCapture log;
    EXPECT_FALSE(gallery_->LoadImage(outside + "/secret.png"));
    // This path begins with the pictures folder's own text and leaves it through "..", so
    // comparing prefixes without folding the path first would let it in.
    EXPECT_FALSE(
        gallery_->LoadImage(pictures_ + "/../" + fs::path(outside).filename().string() + "/secret.png"));
    EXPECT_FALSE(gallery_->LoadImage(pictures_ + "/link/secret.png")) << "a link does not lead out either";
    EXPECT_FALSE(gallery_->LoadImage(""));
    EXPECT_FALSE(gallery_->LoadImage(pictures_ + "/missing.png"));
    // Shows that the refusals above are not simply a loader that refuses everything.
    EXPECT_TRUE(gallery_->LoadImage(pictures_ + "/mine.png"));
    EXPECT_TRUE(gallery_->LoadImage("mine.png")) << "a name is taken inside the pictures folder";
}

TEST_F(GalleryTest, LoadCanScaleALargePictureDown) {
    // A single flat colour survives any averaging during scaling, so the pixel check can be exact.
    ASSERT_TRUE(PixelBuffer(400, 100, PixelBuffer::Pack(200, 100, 50)).SavePNG(pictures_ + "/wide.png"));
    auto full = gallery_->LoadImage("wide.png");
    // The limit applies to the longer side and the shape is kept: 400 x 100 limited to 100 is
    // scaled by a quarter, giving 100 x 25.
    auto small = gallery_->LoadImage("wide.png", 100);
    ASSERT_TRUE(full && small);
    EXPECT_EQ(full->width(), 400);
    EXPECT_EQ(small->width(), 100);
    EXPECT_EQ(small->height(), 25);
    EXPECT_EQ(small->image().GetPixel(50, 10), PixelBuffer::Pack(200, 100, 50));
}

TEST_F(GalleryTest, PickTakesTheChosenFileThenThePickFileThenTheNewestPicture) {
    EXPECT_FALSE(Pick(*gallery_).has_value()) << "an empty pictures folder: nothing to pick";

    ASSERT_TRUE(Pattern(2, 2).SavePNG(pictures_ + "/old.png"));
    ASSERT_TRUE(Pattern(3, 3).SavePNG(pictures_ + "/new.png"));
    // Two files written right after each other can carry the same time, so the old one is set back
    // an hour to make the order certain.
    fs::last_write_time(pictures_ + "/old.png", fs::file_time_type::clock::now() - std::chrono::hours(1));
    // Written last and so the newest file in the folder: a picker that went by time alone would
    // choose it.
    std::ofstream(pictures_ + "/notes.txt") << "not a picture";
    EXPECT_EQ(Pick(*gallery_), fs::canonical(pictures_ + "/new.png").string());
    // Asking for another type gives nothing, even though a text file is there.
    EXPECT_FALSE(Pick(*gallery_, "text/plain").has_value());

    // An ofstream does not create missing folders, so the folder is made before the pick file is
    // written.
    Paths::CreateDirectories(gallery_->albumsFolder());
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before the pick reads it. The line break at the end is not part of the name.
    std::ofstream(gallery_->pickFilePath()) << "old.png\n";
    EXPECT_EQ(Pick(*gallery_), fs::canonical(pictures_ + "/old.png").string());

    // A pick set in code wins over the pick file, but for one pick only; after that the file,
    // which is still there, counts again.
    gallery_->SetNextPick("new.png");
    EXPECT_EQ(Pick(*gallery_), fs::canonical(pictures_ + "/new.png").string());
    EXPECT_EQ(Pick(*gallery_), fs::canonical(pictures_ + "/old.png").string())
        << "the chosen file is used once";

    LogCapture log;
    // A bad entry ends the pick with nothing. It does not fall back to the newest picture,
    // although new.png is still in the folder.
    std::ofstream(gallery_->pickFilePath(), std::ios::trunc) << "../../etc/passwd\n";
    EXPECT_FALSE(Pick(*gallery_).has_value())
        << "the pick file cannot name a file outside the pictures folder";
    EXPECT_EQ(gallery_->CheckPermission(), Permission::Granted);
}

TEST_F(GalleryTest, ScriptedGalleryScriptsPermissionPicksAndSaves) {
    ScriptedGallery g;
    g.SetPermission(Permission::Denied);
    bool answered = false;
    // Starts with a value, so the later check proves that the callback delivered an empty answer
    // and did not merely leave the variable alone.
    std::optional<std::string> picked = "untouched";
    // The permission comes back from the call at once, while the callback still waits for a frame.
    EXPECT_EQ(g.PickImage("选择背景图", "image/*",
                          [&](const std::optional<std::string>& p) {
                              picked = p;
                              answered = true;
                          }),
              Permission::Denied);
    Frames(1);
    EXPECT_TRUE(answered) << "refused access still answers, with nothing";
    EXPECT_FALSE(picked.has_value());

    g.SetPermission(Permission::Granted);
    g.QueuePick("camera/IMG_1.png");
    g.AddPicture("camera/IMG_1.png", Pattern(5, 5));
    // The queued path is handed back exactly as given; no such file has to exist on disk, because
    // AddPicture supplies the pixels under that name.
    EXPECT_EQ(Pick(g), "camera/IMG_1.png");
    EXPECT_EQ(g.pickCalls().back().mime, "image/*");
    EXPECT_EQ(g.pickCalls().back().title, "选择背景图");
    auto loaded = g.LoadImage("camera/IMG_1.png");
    ASSERT_TRUE(loaded);

    auto [ok, path] = Save(g, loaded->image(), "GamePicture", "Home.png");
    ASSERT_TRUE(ok);
    EXPECT_TRUE(g.FileExists("GamePicture", "Home.png"));
    EXPECT_TRUE(SamePixels(g.LoadImage(path)->image(), Pattern(5, 5)));
    // Saves now fail but still answer, and a failed one must not leave a file that FileExists
    // would report.
    g.SetSavesFail(true);
    EXPECT_FALSE(Save(g, loaded->image(), "GamePicture", "CharacterPortrait.png").first);
    EXPECT_FALSE(g.FileExists("GamePicture", "CharacterPortrait.png"));
}

TEST_F(GalleryTest, RenderTargetTextureHasNoPixelsToSave) {
    LogCapture log;
    Texture2D empty;
    // Three states are needed here: no answer, saved and refused. The test wants the last, so a
    // callback that never runs must not pass for it.
    std::optional<bool> ok;
    gallery_->SaveTextureToAlbum(empty, "GamePicture", "Home.png",
                                 [&](bool s, const std::string&) { ok = s; });
    Frames(1);
    ASSERT_TRUE(ok.has_value());
    EXPECT_FALSE(*ok);
}

// ---- Names and paths ----

TEST(PathGuardTest, PlainNames) {
    // Letters beyond ASCII, spaces inside the name and a single character are all fine.
    for (const char* good : {"GamePicture", "Home.png", "角色立绘.png", "a b.png", "x"})
        EXPECT_TRUE(PathGuard::IsPlainName(good)) << good;
    for (const char* bad : {"", ".", "..", ".hidden", "a/b", "a\\b", "tab\there", "end ", " start"})
        EXPECT_FALSE(PathGuard::IsPlainName(bad)) << bad;
    // The length is passed because the string would otherwise end at the NUL; with it, all eight
    // characters are checked, the NUL included.
    EXPECT_FALSE(PathGuard::IsPlainName(std::string("nul\0byte", 8)));
    // One more than the 255 bytes that common Linux file systems allow for a name.
    EXPECT_FALSE(PathGuard::IsPlainName(std::string(256, 'a')));
}

TEST(PathGuardTest, ResolveInsideKeepsPathsInTheirFolder) {
    const std::string root = mediatest::ScratchFolder();
    fs::create_directories(root + "/album");
    const std::string canon = fs::canonical(root).string();
    // x.png does not exist, so a path can be resolved before its file is written.
    EXPECT_EQ(PathGuard::ResolveInside(root, "album/x.png"), canon + "/album/x.png");
    EXPECT_EQ(PathGuard::ResolveInside(root + "/", root + "/album/./x.png"), canon + "/album/x.png");
    // ".." is judged by where the path ends: this one goes back up to the root and no further, so
    // it stays inside.
    EXPECT_EQ(PathGuard::ResolveInside(root, "album/../y.png"), canon + "/y.png");
    EXPECT_FALSE(PathGuard::ResolveInside(root, "../x.png"));
    EXPECT_FALSE(PathGuard::ResolveInside(root, "/etc/passwd"));
    EXPECT_FALSE(PathGuard::ResolveInside(root, root + "-sibling/x.png")) << "a name prefix is not a folder";
    // The folder itself is not a path inside the folder.
    EXPECT_FALSE(PathGuard::ResolveInside(root, "."));
    EXPECT_FALSE(PathGuard::ResolveInside(root, "   "));
    EXPECT_FALSE(PathGuard::ResolveInside("", "x.png"));
}

}  // namespace
