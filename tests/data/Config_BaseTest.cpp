// Save-file access and the loading protocol: folder, atomic writes, the file format seen from outside, and
// the fall-back to defaults (with the toast and the kept copy) for files that cannot be read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "data/stores/ConfigJson.h"
#include "data/stores/Config_Base.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "foundation/tools/EncryptHelper.h"
#include "tests/data/Config_Fixture.h"
#include "tests/support/data/SeamFakes.h"
#include "tests/support/foundation/GameFixture.h"
#include "tests/support/foundation/SaveTextTool.h"

namespace {

namespace fs = std::filesystem;
using Quor::Config_Base;
using Quor::ConfigJson;
using Quor::Tools::EncryptHelper;
using savetest::Config_Fixture;
using savetest::FixtureProp;

// Bytes are read unchanged, without newline translation. A path that can't be opened gives an
// empty string, so a test about whether a file exists has to ask fs::exists.
std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Puts content on disk without going through a store, so a test can plant damaged or hand-made
// saves. The parent folder is created first because SetUp deletes it and an ofstream creates no
// folders.
void WriteFile(const std::string& path, const std::string& content) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << content;
}

// Every test starts without a save folder, with a quiet game root to take the marks, and with the toasts
// and marks recorded.
class SaveStoreTest : public quor::test::GameTest {
  protected:
    // The static local fixes the folder on first use, so all tests of the suite share one path and
    // TearDownTestSuite removes that same one.
    static const std::string& DataFolder() {
        static const std::string folder = quor::test::ScratchFolder("data-save");
        return folder;
    }
    static void TearDownTestSuite() { fs::remove_all(DataFolder()); }

    void SetUp() override {
        quor::test::GameTest::SetUp();
        engine::Paths::SetPersistentDataPath(DataFolder());
        // This has to be a fatal check: on a mismatch SetUp returns here, before the remove_all
        // below could delete a folder outside the scratch area.
        ASSERT_EQ(Config_Base::FolderPath(), DataFolder() + "/config");
        fs::remove_all(Config_Base::FolderPath());
        // Many tests provoke load errors on purpose. TearDown turns the echo on again because the
        // setting is global and would carry over to other suites.
        engine::Log::SetEchoToStderr(false);
        MakeQuietGameRoot();
    }
    void TearDown() override {
        engine::Log::SetEchoToStderr(true);
        quor::test::GameTest::TearDown();
    }

    static std::string FilePath() { return Config_Base::FolderPath() + "/fixture.cfg"; }

    // The integers are picked to expose a detour through double: 9'007'199'254'740'993 is 2^53 +
    // 1, which a double rounds to ...992. In the same way 0.1f must come out as 0.1 and not as its
    // widened value 0.10000000149. Members not set here keep their constructor values. A change
    // here has to be repeated in kFilledJson.
    static Config_Fixture Filled() {
        Config_Fixture f;
        f.s_dataTicks = 638'000'000'000'000'001;
        f.s_timer = 12.5f;
        f.s_level = 30;
        f.m_name = "存档玩家";
        f.m_mainProp = FixtureProp::暴击率;
        f.m_list_id = {9'007'199'254'740'993};
        f.m_dict_prop = {{FixtureProp::攻击力, 0.1f}};
        f.m_list_slot = {{5, FixtureProp::生命值, 2.0f}};
        f.SetGold(123);
        return f;
    }

    // Declaration order matters for these four members: toasts refers into dataSeams, and the
    // recorder's callback appends to changed. Each is therefore built after what it uses and
    // destroyed before it.
    quor::test::DataSeams dataSeams;
    std::vector<std::string>& toasts = dataSeams.ui.toasts;
    std::vector<Config_Base*> changed;
    quor::test::MarkRecorder marks{[this](Config_Base* store) { changed.push_back(store); }};
};

// Compared as text, so member order and number form count as well as the values. An enum is
// written as its number when it is a value (m_mainProp is 2) but as its name when it is a
// dictionary key.
const char* const kFilledJson =
    R"({"s_dataTicks":638000000000000001,"s_timer":12.5,"s_level":30,"m_ratio":0.5,"m_flag":false,)"
    R"("m_name":"存档玩家","m_mainProp":2,"m_list_id":[9007199254740993],"m_dict_unlocked":{},)"
    R"("m_dict_prop":{"攻击力":0.1},"m_optional":null,"m_optional_pair":null,)"
    R"("m_list_slot":[{"m_slotId":5,"m_prop":1,"m_value":2.0}],"Gold":123,"Summary":"Lv30"})";

// ---------------------------------------------------------------------------------------------------------
// Writing

TEST_F(SaveStoreTest, SavingCreatesTheFolderAndWritesTheEncodedCompactJson) {
    ASSERT_FALSE(fs::exists(Config_Base::FolderPath()));
    Config_Fixture store = Filled();
    store.Save();

    ASSERT_TRUE(fs::is_regular_file(FilePath()));
    std::string text = ReadFile(FilePath());
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // The vector's 8 bytes take 11 Base64 digits and one '=', so the padding sign sits at index
    // 11, in the middle of the text.
    EXPECT_EQ(text[11], '=');
    // Decoded by the published format (key and vector from the first 12 characters), not by EncryptHelper.
    EXPECT_EQ(quor::test::DecodeSaveText(text), kFilledJson);
    // Nothing but the save file is left in the folder.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(Config_Base::FolderPath()))
        names.push_back(entry.path().filename().string());
    EXPECT_EQ(names, std::vector<std::string>{"fixture.cfg"});
}

TEST_F(SaveStoreTest, OpensslDecodesASaveFile) {
    // A scratch folder apart from DataFolder keeps the tool's working files away from the save
    // under test.
    std::string scratch = quor::test::ScratchFolder("data-save-openssl");
    if (!quor::test::OpensslDesAvailable(scratch))
        GTEST_SKIP() << "openssl with DES (legacy provider) is not available";
    Filled().Save();
    EXPECT_EQ(quor::test::OpensslDecodeSaveText(ReadFile(FilePath()), scratch), kFilledJson);
    fs::remove_all(scratch);
}

TEST_F(SaveStoreTest, SavingAgainReplacesTheWholeContentAlsoWhenShorter) {
    Config_Fixture store = Filled();
    // The long name makes the first file far larger than the second, so leftovers of an overwrite
    // without truncation would show in the size and in the decoding.
    store.m_name = std::string(3000, 'x');
    store.Save();
    auto longSize = fs::file_size(FilePath());

    store.m_name = "短";
    store.Save();
    std::string text = ReadFile(FilePath());
    EXPECT_LT(text.size(), longSize);
    auto json = quor::test::DecodeSaveText(text);
    ASSERT_TRUE(json.has_value());
    EXPECT_EQ(*json, ConfigJson::Serialize(store));
}

TEST_F(SaveStoreTest, AStaleTemporaryFileFromAnInterruptedWriteIsReplaced) {
    WriteFile(FilePath() + ".tmp", "half a save");
    Filled().Save();
    EXPECT_FALSE(fs::exists(FilePath() + ".tmp"));
    EXPECT_EQ(quor::test::DecodeSaveText(ReadFile(FilePath())), kFilledJson);
}

TEST_F(SaveStoreTest, AFailedWriteRaisesAndLeavesTheOldFileIntact) {
    Filled().Save();
    std::string before = ReadFile(FilePath());
    // A folder where the temporary file must go makes the write fail before the old file is touched.
    fs::create_directories(FilePath() + ".tmp/blocker");

    Config_Fixture other;
    other.m_name = "other";
    // The blocking folder has content of its own, so a plain remove can't clear it out of the way
    // either.
    EXPECT_THROW(other.Save(), std::system_error);
    EXPECT_EQ(ReadFile(FilePath()), before);

    Config_Fixture loaded;
    loaded.Load();
    EXPECT_EQ(loaded.m_name, "存档玩家");
    EXPECT_TRUE(toasts.empty());
}

// ---------------------------------------------------------------------------------------------------------
// Reading

TEST_F(SaveStoreTest, LoadingASavedFileRestoresTheStore) {
    Config_Fixture saved = Filled();
    saved.Save();
    // Filled() calls SetGold, which marks the store it fills. Those marks are dropped so that the
    // check below sees only the ones made by Load.
    changed.clear();

    Config_Fixture loaded;
    loaded.Load();
    EXPECT_EQ(ConfigJson::Serialize(loaded), kFilledJson);
    EXPECT_EQ(loaded.initialCalls, 0);
    EXPECT_TRUE(toasts.empty());
    // The setter marked the live store; the scratch object the file was read into was never marked.
    ASSERT_FALSE(changed.empty());
    for (Config_Base* store : changed) EXPECT_EQ(store, &loaded);
}

TEST_F(SaveStoreTest, AMissingFileGivesDefaultsWithoutToastOrWrite) {
    std::unique_ptr<Config_Fixture> read;
    Config_Fixture store;
    // A missing file is reported by false and a null result, not by an exception. That is how Load
    // can tell a first start from a damaged save and stay silent.
    EXPECT_FALSE(store.ReadFile(read));
    EXPECT_EQ(read, nullptr);

    store.Load();
    EXPECT_EQ(store.initialCalls, 1);
    EXPECT_EQ(store.m_name, "新玩家");
    EXPECT_EQ(store.Gold(), 100);
    EXPECT_TRUE(toasts.empty());
    EXPECT_FALSE(fs::exists(FilePath()));
}

TEST_F(SaveStoreTest, MembersMissingFromTheFileKeepTheConstructorValuesNotTheDefaults) {
    WriteFile(FilePath(), EncryptHelper::Encrypt(R"({"s_level":5})"));
    Config_Fixture store;
    store.Load();
    EXPECT_EQ(store.s_level, 5);
    EXPECT_EQ(store.m_name, "");  // InitialDatas would give "新玩家"
    EXPECT_EQ(store.initialCalls, 0);
    EXPECT_TRUE(toasts.empty());
}

TEST_F(SaveStoreTest, UnreadableFilesToastKeepACopyAndFallBackToFreshDefaults) {
    std::string valid = EncryptHelper::Encrypt(ConfigJson::Serialize(Filled()));
    const quor::test::Bytes vector = {9, 8, 7, 6, 5, 4, 3, 2};
    struct Case {
        const char* what;
        std::string content;
    } cases[] = {
        {"truncated", valid.substr(0, valid.size() / 2)},
        {"not Base64", "这不是存档!!!!!!!!!!!!!!!!!!!!!!"},
        {"bad padding", quor::test::MakeSaveText(vector, {'{', '}', 1, 2, 3, 4, 5, 6})},
        {"empty file", ""},
        {"shorter than 12 characters", "AQIDBAUG"},
        {"valid codec, not JSON", EncryptHelper::Encrypt("{\"s_level\":")},
        {"valid JSON of the wrong shape", EncryptHelper::Encrypt(R"({"s_level":"high"})")},
        // Decodes and parses, but the store refuses a slot id halfway through taking the values over.
        {"unknown id while applying",
         EncryptHelper::Encrypt(R"({"s_level":40,"m_name":"部分","m_list_id":[5,6],)"
                                R"("m_list_slot":[{"m_slotId":1},{"m_slotId":-3}]})")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Starting from an empty folder lets each case's copy get the plain .bad name. With the
        // previous copy still there, different content would go to .bad.1.
        fs::remove_all(Config_Base::FolderPath());
        toasts.clear();
        WriteFile(FilePath(), c.content);

        engine::LogCapture log;
        Config_Fixture store;
        store.Load();

        EXPECT_EQ(toasts, std::vector<std::string>{Config_Fixture::FAILED_TOAST});
        EXPECT_TRUE(log.Contains("fixture.cfg")) << "the failure reaches the developer log";
        // Defaults on a fresh store: nothing read before the failure survives.
        EXPECT_EQ(store.initialCalls, 1);
        // In the last case the file carries level 40 and the name "部分" ahead of the refused slot
        // -3. Level 1 here shows that these partly applied values were discarded.
        EXPECT_EQ(store.s_level, 1);
        EXPECT_EQ(store.m_name, "新玩家");
        EXPECT_EQ(store.m_list_id, std::vector<std::int64_t>{1});
        EXPECT_TRUE(store.m_list_slot.empty());
        EXPECT_EQ(store.Gold(), 100);
        // The damaged file is kept beside it and also stays in place until the next write.
        EXPECT_EQ(ReadFile(FilePath() + ".bad"), c.content);
        EXPECT_EQ(ReadFile(FilePath()), c.content);

        // The next save replaces the damaged file with a readable one, while the .bad copy keeps
        // the original bytes.
        store.Save();
        EXPECT_EQ(quor::test::DecodeSaveText(ReadFile(FilePath())), ConfigJson::Serialize(store));
        EXPECT_EQ(ReadFile(FilePath() + ".bad"), c.content);
    }
}

TEST_F(SaveStoreTest, EachDifferentUnreadableFileIsKeptUnderItsOwnName) {
    WriteFile(FilePath(), "first broken save");
    Config_Fixture().Load();
    Config_Fixture().Load();  // the same bytes again: no second copy
    WriteFile(FilePath(), "second broken save");
    Config_Fixture().Load();

    // Copies are told apart by content: three loads give three toasts but only two copies, because
    // the second load meets bytes already kept.
    EXPECT_EQ(ReadFile(FilePath() + ".bad"), "first broken save");
    EXPECT_EQ(ReadFile(FilePath() + ".bad.1"), "second broken save");
    EXPECT_FALSE(fs::exists(FilePath() + ".bad.2"));
    EXPECT_EQ(toasts.size(), 3u);
}

TEST_F(SaveStoreTest, AFolderInPlaceOfTheFileIsAnUnreadableFile) {
    fs::create_directories(FilePath());
    Config_Fixture store;
    store.Load();
    EXPECT_EQ(toasts, std::vector<std::string>{Config_Fixture::FAILED_TOAST});
    EXPECT_EQ(store.m_name, "新玩家");
    // The temporary name is free this time, so the refusal comes from the target itself: a file
    // can't take the place of a folder.
    EXPECT_THROW(store.Save(), std::system_error);
}

TEST_F(SaveStoreTest, AToastWithoutAnInstalledUiFailsNamingTheInterface) {
    // Overrides the fake from dataSeams with no interface at all for this scope, so the toast for
    // the broken file has no receiver.
    Quor::ScopedSeam<Quor::DataToUi> none(nullptr);
    WriteFile(FilePath(), "broken");
    try {
        // The exception has to leave Load itself. Returning normally reaches ADD_FAILURE, and the
        // message must contain DataToUi so that the log tells which interface was not installed.
        Config_Fixture().Load();
        ADD_FAILURE() << "the toast went nowhere";
    } catch (const std::logic_error& e) {
        EXPECT_NE(std::string(e.what()).find("DataToUi"), std::string::npos) << e.what();
    }
}

}  // namespace
