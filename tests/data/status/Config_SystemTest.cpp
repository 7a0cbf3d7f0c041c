// The settings store: defaults from the audio record, the file's eleven members and their order, loading
// without marks, music forced back on after every start, plain marking setters, and unreadable files.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "data/stores/Config_System.h"
#include "tests/support/data/StatusFixture.h"

namespace {

using quor::test::Journal;
using quor::test::StatusTest;

using Quor::Config_System;
using Joystick = Config_System::JoystickType;

// The names must match the saved file in spelling and in order. The round-trip test compares this
// whole list with the keys read back, so a member that is added, dropped, renamed or moved fails
// there until the list follows.
const std::vector<std::string> kFileMembers = {"PicturePath_Home", "PicturePath_CharacterPortrait",
                                               "_JoystickType",    "ArmorBreakQ4",
                                               "ArmorBreakQ3",     "ArmorBreakQ2",
                                               "ArmorBreakQ1",     "BgmActive",
                                               "BgsActive",        "BgmValue",
                                               "BgsValue"};

using SystemTest = StatusTest;

// SetUp has removed the config folder, so Load finds no file and has to fall back on defaults. The
// two volumes come from the audio record that SetUp installs, 0.6 for music and 0.4 for sounds.
TEST_F(SystemTest, AFirstStartHoldsTheDefaultsAndWritesNothing) {
    Config_System store;
    store.Load();
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(journal.empty()) << "loading never marks the settings";
    EXPECT_EQ(store.PicturePath_Home(), "");
    EXPECT_EQ(store.PicturePath_CharacterPortrait(), "");
    EXPECT_EQ(store._JoystickType(), Joystick::Free);
    EXPECT_FALSE(store.ArmorBreakQ4() || store.ArmorBreakQ3() || store.ArmorBreakQ2() ||
                 store.ArmorBreakQ1());
    EXPECT_TRUE(store.BgmActive());
    EXPECT_TRUE(store.BgsActive());
    EXPECT_EQ(store.BgmValue(), kConfiguredBgm);
    EXPECT_EQ(store.BgsValue(), kConfiguredBgs);
    EXPECT_FALSE(std::filesystem::exists(PathOf("system.cfg")));
}

// The first store lives in its own block, so the second one can get the values from the file
// alone. The four ArmorBreak switches alternate between off and on, which makes a mix-up of
// neighbours visible.
TEST_F(SystemTest, ARoundTripKeepsEveryMemberInTheFilesOrder) {
    MakeGameRoot();  // it takes the marks
    {
        Config_System store;
        store.Load();
        store.SetPicturePath_Home("/sdcard/GamePicture/Home.png");
        store.SetPicturePath_CharacterPortrait("/sdcard/GamePicture/角色.png");
        store.Set_JoystickType(Joystick::Right);
        store.SetArmorBreakQ4(false);
        store.SetArmorBreakQ3(true);
        store.SetArmorBreakQ2(false);
        store.SetArmorBreakQ1(true);
        // Music has to be on here. With it off, the next Load would put back both audio switches
        // and both volumes, and the saved values could not be checked.
        store.SetBgmActive(true);
        store.SetBgsActive(false);
        // 0.25 and 1.0 have exact binary forms, so the exact comparisons after the trip through
        // JSON text hold.
        store.SetBgmValue(0.25f);
        store.SetBgsValue(1.0f);
        store.Save();
    }

    const nlohmann::ordered_json json = ReadSavedJson(PathOf("system.cfg"));
    EXPECT_EQ(Keys(json), kFileMembers);
    EXPECT_EQ(json["_JoystickType"], 3) << "the joystick type is written as its number";
    EXPECT_EQ(json["PicturePath_CharacterPortrait"], "/sdcard/GamePicture/角色.png");

    // The setters above have left marks. Dropping them lets the check after Load see just what
    // loading adds.
    journal.clear();
    Config_System loaded;
    loaded.Load();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(loaded.PicturePath_Home(), "/sdcard/GamePicture/Home.png");
    EXPECT_EQ(loaded.PicturePath_CharacterPortrait(), "/sdcard/GamePicture/角色.png");
    EXPECT_EQ(loaded._JoystickType(), Joystick::Right);
    EXPECT_FALSE(loaded.ArmorBreakQ4());
    EXPECT_TRUE(loaded.ArmorBreakQ3());
    EXPECT_FALSE(loaded.ArmorBreakQ2());
    EXPECT_TRUE(loaded.ArmorBreakQ1());
    EXPECT_TRUE(loaded.BgmActive());
    EXPECT_FALSE(loaded.BgsActive()) << "with music on, the sound switch stays as saved";
    EXPECT_EQ(loaded.BgmValue(), 0.25f);
    EXPECT_EQ(loaded.BgsValue(), 1.0f);
}

// A saved BgmActive of false makes Load restore the whole audio group: both switches go on, and
// the volumes become 0.6 and 0.4 instead of the saved 0.2 and 0.1. ArmorBreakQ2 is outside that
// group and keeps its saved value.
TEST_F(SystemTest, MusicSwitchedOffIsOnAgainAfterTheNextStartWhileTheFileKeepsTheOffState) {
    WriteSavedJson(PathOf("system.cfg"), {{"BgmActive", false},
                                          {"BgsActive", false},
                                          {"BgmValue", 0.2},
                                          {"BgsValue", 0.1},
                                          {"ArmorBreakQ2", true}});
    // The raw, still encrypted text is kept, so the comparison at the end notices any rewrite that
    // changes the file's bytes.
    const std::string before = ReadFile(PathOf("system.cfg"));

    Config_System store;
    store.Load();

    EXPECT_TRUE(store.BgmActive());
    EXPECT_TRUE(store.BgsActive());
    EXPECT_EQ(store.BgmValue(), kConfiguredBgm);
    EXPECT_EQ(store.BgsValue(), kConfiguredBgs);
    EXPECT_TRUE(store.ArmorBreakQ2()) << "the other settings are kept";
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(ReadFile(PathOf("system.cfg")), before);
}

// Each setter gets the value its own getter returns. A setter that skipped equal values would
// leave the journal empty and fail.
TEST_F(SystemTest, EverySetterStoresAndMarksAlsoWithTheValueItHolds) {
    MakeGameRoot();  // it takes the marks
    // One entry for each of the eleven members, in file order. The list is kept by hand, so a new
    // setter is untested until it is added here.
    const std::vector<std::function<void(Config_System&)>> setters = {
        [](Config_System& s) { s.SetPicturePath_Home(s.PicturePath_Home()); },
        [](Config_System& s) { s.SetPicturePath_CharacterPortrait(s.PicturePath_CharacterPortrait()); },
        [](Config_System& s) { s.Set_JoystickType(s._JoystickType()); },
        [](Config_System& s) { s.SetArmorBreakQ4(s.ArmorBreakQ4()); },
        [](Config_System& s) { s.SetArmorBreakQ3(s.ArmorBreakQ3()); },
        [](Config_System& s) { s.SetArmorBreakQ2(s.ArmorBreakQ2()); },
        [](Config_System& s) { s.SetArmorBreakQ1(s.ArmorBreakQ1()); },
        [](Config_System& s) { s.SetBgmActive(s.BgmActive()); },
        [](Config_System& s) { s.SetBgsActive(s.BgsActive()); },
        [](Config_System& s) { s.SetBgmValue(s.BgmValue()); },
        [](Config_System& s) { s.SetBgsValue(s.BgsValue()); },
    };
    Config_System store;
    store.Load();
    for (std::size_t i = 0; i < setters.size(); ++i) {
        // Without this the second round would already see two marks instead of one.
        journal.clear();
        setters[i](store);
        EXPECT_EQ(journal, (Journal{"mark"})) << "setter " << i;
    }
    // No limits: a volume outside 0..1 is stored as given.
    store.SetBgmValue(1.5f);
    EXPECT_EQ(store.BgmValue(), 1.5f);
}

TEST_F(SystemTest, AnUnreadableFileToastsAndGivesTheDefaults) {
    // The text decrypts and parses as JSON. What makes it unreadable is the type: BgmActive is the
    // number 1 where a boolean is needed.
    WriteFile(PathOf("system.cfg"), Quor::Tools::EncryptHelper::Encrypt("{\"BgmActive\": 1}"));
    Config_System store;
    store.Load();
    EXPECT_EQ(toasts, (std::vector<std::string>{"System config load failed!"}));
    EXPECT_TRUE(store.BgmActive());
    EXPECT_EQ(store.BgmValue(), kConfiguredBgm);
    EXPECT_EQ(store._JoystickType(), Joystick::Free);
    EXPECT_TRUE(journal.empty());
}

TEST_F(SystemTest, AnUnknownJoystickTypeFallsBackToTheFreeJoystick) {
    // 9 has the right type but names no joystick type, so just this member falls back.
    // ArmorBreakQ4 from the same file is still taken, and the problem goes to the log instead of a
    // toast.
    WriteSavedJson(PathOf("system.cfg"), {{"_JoystickType", 9}, {"ArmorBreakQ4", true}});
    engine::LogCapture log;
    Config_System store;
    store.Load();
    EXPECT_EQ(store._JoystickType(), Joystick::Free);
    EXPECT_TRUE(store.ArmorBreakQ4());
    EXPECT_TRUE(toasts.empty());
    EXPECT_TRUE(log.Contains("joystick"));
}

}  // namespace
