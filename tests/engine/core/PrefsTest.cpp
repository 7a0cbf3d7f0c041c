/*
 * Saves preferences to a scratch folder and reads them back, then starts from a broken file.
 * PlayerPrefs is shared by the process, so each test sets its folder first and then calls Reload
 * to drop the values held in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Prefs.h"
#include "tests/support/Scratch.h"

using namespace engine;

namespace {
// A data folder of this process that does not exist yet: saving has to make it.
std::string ScratchDir(const char* name) {
    std::string dir = quor::test::ScratchFolder(name);
    std::filesystem::remove_all(dir);
    return dir;
}

TEST(PrefsTest, ValuesSurviveSaveAndReload) {
    std::string dir = ScratchDir("prefs");
    Paths::SetPersistentDataPath(dir);
    PlayerPrefs::Reload();
    // The default -1 differs from anything stored, so it shows that the key is absent.
    EXPECT_EQ(PlayerPrefs::GetInt("TermsPrivacyPolicy", -1), -1);
    PlayerPrefs::SetInt("TermsPrivacyPolicy", 1);
    PlayerPrefs::SetFloat("volume", 0.25f);
    PlayerPrefs::SetString("name", "玩家");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reload();
    EXPECT_EQ(PlayerPrefs::GetInt("TermsPrivacyPolicy"), 1);
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("volume"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetString("name"), "玩家");
    EXPECT_EQ(PlayerPrefs::GetInt("name", 7), 7) << "a value of another kind reads as the default";
    // A successful save leaves no temporary file behind.
    EXPECT_FALSE(std::filesystem::exists(dir + "/prefs.json.tmp"));
}

TEST(PrefsTest, UnreadableFileIsKeptAndPrefsStartEmpty) {
    std::string dir = ScratchDir("prefs-bad");
    std::filesystem::create_directories(dir);
    std::ofstream(dir + "/prefs.json") << "{not json";
    Paths::SetPersistentDataPath(dir);
    PlayerPrefs::Reload();
    // Set up after Reload and still sees the message, so the file is read at the first lookup,
    // HasKey, which also sets it aside as prefs.json.bad.
    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::HasKey("x"));
    EXPECT_TRUE(std::filesystem::exists(dir + "/prefs.json.bad"));
    EXPECT_TRUE(log.Contains("unreadable"));
}

}  // namespace
