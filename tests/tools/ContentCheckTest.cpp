// Runs of the quor-content-check command line on small packages: a clean one passes with its summary line,
// and each kind of broken content gives its own line naming the asset and the field.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/CaseNames.h"
#include "tests/support/engine/PackageBuilder.h"

// Each test fills a Content, breaks one or more pieces of it or none, lets Write lay it out as a
// package folder and passes that folder to RunTool. RunTool starts the checker as a separate
// process and brings back its exit status and both output streams. The tests expect status 0 with
// one summary line for sound content, and status 1 with the exact fault lines otherwise. Because
// whole outputs are compared, a piece of sample content that causes an extra line fails the tests
// too. A change to a Content counts only if it is made before Write, which serialises the members
// as they stand.
extern char** environ;

namespace {

using nlohmann::json;

// Binary mode keeps the bytes as written. A file that cannot be opened gives an empty string, so a
// missing output file looks the same as a silent run.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct RunResult {
    // Stays -1 when the tool did not start or was ended by a signal. An exit status lies in
    // 0..255, so -1 can match neither of the values the tests expect.
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the tool on a package folder, its output sent to files beside it.
RunResult RunTool(const std::filesystem::path& package) {
    // The output files go into the parent of the package folder, so they do not turn up among the
    // files being checked.
    const std::filesystem::path scratch = package.parent_path();
    const std::string out = (scratch / "stdout").string(), err = (scratch / "stderr").string();
    std::vector<std::string> args = {QUOR_CONTENT_CHECK_CLI, "--package", package.string()};
    // argv holds pointers into the strings of `args`, so `args` must not grow or change between
    // here and the spawn.
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    // The argument array has to end with a null pointer; without it the spawn would read past the
    // vector.
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions are carried out in the child, so the output of the test program itself is not
    // redirected. O_TRUNC drops the text of an earlier run that used the same parent folder.
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so the first argument must be a usable path to the tool.
    // It returns an error number directly, with 0 for success, and the child gets this process's
    // environment.
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    RunResult result;
    if (spawned != 0) return result;
    int status = 0;
    // The wait comes before the files are read: only after the child has ended is its output
    // complete.
    waitpid(pid, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadFile(out);
    result.err = ReadFile(err);
    return result;
}

// Blank lines are dropped, so a final newline does not add an entry and the tests can compare
// whole vectors.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// A WAV file of a few silent samples (mono, 16-bit, 22050 Hz).
std::string SilentWav() {
    // 64 samples of 2 bytes make 128 data bytes. The RIFF size written below is then 36 + 128 =
    // 164, which is the file length without its first 8 bytes.
    const std::uint32_t samples = 64, data = samples * 2;
    std::string wav = "RIFF";
    // WAV numbers are stored lowest byte first: 22050 is 0x5622 and comes out as 22 56 00 00.
    auto u32 = [&wav](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) wav += static_cast<char>((v >> (8 * i)) & 0xff);
    };
    auto u16 = [&wav](std::uint16_t v) {
        wav += static_cast<char>(v & 0xff);
        wav += static_cast<char>(v >> 8);
    };
    u32(36 + data);
    wav += "WAVEfmt ";
    u32(16);
    u16(1);
    u16(1);
    u32(22050);
    // Bytes per second: 22050 samples of 2 bytes, one channel. This and the block size after it
    // must agree with the rate, channel count and 16 bits given around them.
    u32(22050 * 2);
    u16(2);
    u16(16);
    wav += "data";
    u32(data);
    wav += std::string(data, '\0');
    return wav;
}

// The battle sound kinds, each with the one clip "Sfx".
json BattleClips() {
    json clips = json::object();
    for (const char* kind :
         {"技能释放",       "技能吟唱中",    "冲刺",         "传送",     "被击退",   "被拉近",
          "受到常规伤害",   "受到暴击伤害",  "受到真实伤害", "恢复生命", "恢复能量", "获得增益状态",
          "获得负面状态",   "获得特殊状态",  "获得无敌",     "获得霸体", "获得屏障", "获得抵御",
          "获得净化",       "获得吸血",      "获得反伤",     "获得中毒", "获得出血", "获得眩晕",
          "获得嘲讽",       "获得魅惑",      "获得缴械",     "获得沉默", "获得禁锢", "伤害被免疫",
          "负面状态被免疫", "控制状态被免疫"})
        clips[kind] = {"Sfx"};
    return clips;
}

json Goods(int id, int type) {
    return {{"m_id", id}, {"m_goodsType", type}, {"m_probability", 10}, {"m_price", 100}};
}

json Quest(int id, int type) {
    return {{"m_questId", id}, {"m_questType", type}, {"m_rewardScope", 10}, {"m_value1", 5}};
}

// A small package whose content is sound: a monster with its picture and an elite trait whose icon and
// keyword link resolve, a glossary and a player skill. Cases break one piece of it, or add an item or a
// configuration record (with the pictures and sounds it needs) and break that.
struct Content {
    // The one entry, 屏障, is the word the trait's description links to; a link to another word has
    // nothing to resolve to.
    json glossary = {{"$type", "Data_Config_Explain"},
                     {"m_serializedDict_explain", {{"屏障", "抵挡一次伤害"}}}};
    // m_name is also the name of the sprite looked up as the actor's picture, so renaming the
    // monster alone already breaks the package. The ability list points at the location under
    // which Write stores the trait.
    json monster = {{"$type", "Data_Actor_Monster"},
                    {"m_name", "绿史莱姆"},
                    {"m_container_ability", {{"m_list_data_characteristic", {"89001"}}}}};
    json trait = {{"$type", "Data_Characteristic_Spawn"},
                  {"m_name", "屏障"},
                  {"m_icon", {{"atlas", "Atlas_BattleScene_Actor"}, {"sprite", "绿史莱姆"}}},
                  {"m_describe", "登场时获得<E=关键词>屏障</E>。"}};
    // Added by the cases that need them.
    std::optional<json> shop, quest, audio, material, armor, effect;

    // The builder is gone when this returns, yet RunTool reads the folder afterwards, so the files
    // must outlast the builder.
    std::filesystem::path Write() const {
        quor::test::PackageBuilder builder;
        // EXPECT is used because the ASSERT macros return without a value and do not compile in a
        // function that returns a path. The later atlases reuse this picture; their 32 × 32
        // sprites fit inside its 64 × 32 pixels.
        EXPECT_TRUE(builder.Png("atlas/actor.png", 64, 32));
        builder.Entry(
            "Atlas_BattleScene_Actor", "atlas", "atlas/Atlas_BattleScene_Actor.json", {},
            R"({"texture": "actor.png", "sprites": [{"name": "绿史莱姆", "rect": [0, 0, 32, 32]}]})");
        builder.Data("CFG_名词解释", glossary)
            .Data("50001", monster, {"怪物"})
            .Data("89001", trait, {"精英特性"});
        if (shop) builder.Data("CFG_商店", *shop);
        if (quest) builder.Data("CFG_悬赏", *quest);
        // The clip is written together with the configuration that names "Sfx", so a package
        // without audio gains no extra entry.
        if (audio) {
            builder.File("audio/sfx.wav", SilentWav());
            builder.Entry("Sfx", "audio", "audio/sfx.wav");
            builder.Data("CFG_音频", *audio);
        }
        if (material) {
            builder.Entry(
                "Atlas_BattleScene_UI", "atlas", "atlas/Atlas_BattleScene_UI.json", {},
                R"({"texture": "actor.png", "sprites": [{"name": "方形_蓝色", "rect": [0, 0, 32, 32]}]})");
            builder.Data("材料_1003", *material, {"材料"});
        }
        if (armor) {
            builder.Entry(
                "Atlas_ArmorIcon", "atlas", "atlas/Atlas_ArmorIcon.json", {},
                R"({"texture": "actor.png", "sprites": [{"name": "铁甲", "rect": [0, 0, 32, 32]}]})");
            builder.Data("301", *armor, {"玩家装备"});
        }
        if (effect) builder.Data("装备效果", *effect);
        builder.WriteManifest();
        return builder.folder();
    }
};

json Shop(const json& gold) {
    return {{"$type", "Data_Config_Shop"}, {"m_list_allDataGoods_gold", gold}};
}
// Quest 1 is named as the initial quest here, so the list passed in has to contain a quest with id
// 1.
json Quests(const json& quests) {
    return {{"$type", "Data_Config_Quest"}, {"m_list_initialQuestId", {1}}, {"m_list_allDataQuest", quests}};
}
json Armour(const std::string& describe, const json& effects) {
    json values = json::array();
    // Indexes 0 to 4 get 0.1 to 0.5 and the other ten get 0. Quality-value group 2 starts at index
    // 5, so a description with <G2*2> reads a zero, while one without such markup is unaffected.
    for (int i = 0; i < 15; ++i) values.push_back(i < 5 ? 0.1 * (i + 1) : 0.0);
    return {{"$type", "Data_Armor"},
            {"m_name", "铁甲"},
            {"m_array_allQualityValue", values},
            {"m_container_armorEffect_allQuality",
             {{"m_describe", describe}, {"m_list_data_armorEffect", effects}}}};
}

TEST(ContentCheck, ACleanPackagePassesWithOneSummaryLine) {
    const RunResult run = RunTool(Content().Write());
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 1u) << run.out;
    // The four entries are the atlas, the glossary, the monster and the trait; the PNG is not
    // counted. rfind with position 0 can match only at the start, which makes this a prefix test.
    EXPECT_EQ(lines[0].rfind("content check: 4 entries of ", 0), 0u) << lines[0];
}

struct BrokenCase {
    const char* name;
    std::function<void(Content&)> breakIt;
    const char* line;  // the line the fault prints
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenCase. Without it a failing case would be shown as raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

// Each case may cause exactly one line of output. A new case must therefore keep the rest of its
// record sound and add whatever that record refers to.
const BrokenCase kBrokenCases[] = {
    {"MissingSprite", [](Content& c) { c.trait["m_icon"]["sprite"] = "红史莱姆"; },
     R"(89001: m_icon: atlas "Atlas_BattleScene_Actor" has no sprite "红史莱姆")"},
    {"SpriteOfAMissingAtlas", [](Content& c) { c.trait["m_icon"]["atlas"] = "Atlas_OthersIcon"; },
     R"(89001: m_icon: unknown location "Atlas_OthersIcon")"},
    {"PictureNamedByTheRecord", [](Content& c) { c.monster["m_name"] = "蓝史莱姆"; },
     R"(50001: m_name: atlas "Atlas_BattleScene_Actor" has no sprite "蓝史莱姆" (the actor's picture))"},
    {"DanglingReference",
     [](Content& c) { c.monster["m_container_ability"]["m_list_data_characteristic"] = {"89009"}; },
     R"(50001: m_container_ability.m_list_data_characteristic[0]: unknown location "89009")"},
    {"KeywordWithoutItsEntry", [](Content& c) { c.trait["m_describe"] = "获得<E=关键词>无敌</E>。"; },
     R"(89001: m_describe: keyword link "无敌": the glossary "CFG_名词解释" has no entry "无敌")"},
    {"UnknownSkillId", [](Content& c) { c.trait["m_describe"] = "释放<E=玩家技能>火球_9999_4</E>。"; },
     R"(89001: m_describe: keyword link "火球": no player skill has the id 9999)"},
    {"UnknownLinkKey", [](Content& c) { c.trait["m_describe"] = "<E=技能>火球</E>"; },
     R"(89001: m_describe: keyword link "火球": unknown key "技能")"},
    {"UnclosedLink", [](Content& c) { c.trait["m_describe"] = "获得<E=关键词>屏障。"; },
     R"(89001: m_describe: keyword-link markup that forms no link ("<E=key>shown</E>"))"},
    {"TaggedAssetOfTheWrongClass", [](Content& c) { c.monster["$type"] = "Data_Actor_Boss"; },
     R"(50001: tagged "怪物" but is a Data_Actor_Boss, not a Data_Actor_Monster)"},
    // Items and configuration records.
    {"GoodsFoundAgainAtAnotherPosition", [](Content& c) { c.shop = Shop(json::array({Goods(2001, 3)})); },
     "CFG_商店: m_list_allDataGoods_gold[0].m_id: the id 2001 names position 1, but the record is at "
     "position 0, "
     "so a saved offer would come back as another record"},
    {"GoodsOfAMissingMaterial",
     [](Content& c) {
         // Ids 2000 and 2001 stand at positions 0 and 1, where they belong, so the position fault
         // of the case above stays away and only the material is reported.
         c.shop = Shop(json::array({Goods(2000, 3), Goods(2001, 5)}));
     },
     "CFG_商店: m_list_allDataGoods_gold[1].m_goodsType: sells material 1003 (高能碎片), which the package "
     "lacks"},
    {"FollowUpQuestMissing",
     [](Content& c) {
         // Quest 2 exists and quest 9 does not, so the fault is reported at index 1 of the list
         // and not at index 0.
         json first = Quest(1, 0);
         first["m_list_autoAcceptQuestId"] = {2, 9};
         c.quest = Quests(json::array({first, Quest(2, 5)}));
     },
     "CFG_悬赏: m_list_allDataQuest[0].m_list_autoAcceptQuestId[1]: no quest has the id 9"},
    {"QuestQualityOutOfReach",
     [](Content& c) {
         json extract = Quest(1, 4);
         // Quality 3 at level 1 rises by 1 a level: 4 at level 2 and 5 at level 3, the value the
         // message names.
         extract.update({{"m_itemQuality", 3},
                         {"m_allowUpgrade", true},
                         {"m_upgradeMaxLevel", 3},
                         {"m_upgradeValue", 1}});
         c.quest = Quests(json::array({extract}));
     },
     "CFG_悬赏: m_list_allDataQuest[0].m_upgradeMaxLevel: at level 3 the target quality is 5, which no piece "
     "has, so the quest cannot complete"},
    {"BattleSoundKindWithoutClips",
     [](Content& c) {
         json clips = BattleClips();
         clips.erase("获得眩晕");
         c.audio =
             json::object({{"$type", "Data_Config_Audio"},
                           {"m_serializedDict_bgmClips",
                            {{"主界面", "Sfx"}, {"商店", "Sfx"}, {"战斗开始", "Sfx"}, {"领主出现", "Sfx"}}},
                           {"m_serializedDict_battleClips", clips}});
     },
     R"(CFG_音频: m_serializedDict_battleClips: no clip for "获得眩晕")"},
    {"MaterialWithoutIcon",
     [](Content& c) {
         c.material = json::object({{"$type", "Data_Material"},
                                    {"m_materialType", 1003},
                                    {"m_quality", 2},
                                    {"m_describe", "碎片"}});
     },
     "材料_1003: m_icon: the material has no icon, so its cells show a bare frame"},
    {"ArmourTextReadsAnEmptyQualityGroup",
     [](Content& c) { c.armor = Armour("防御力提高<G2*2>%。", json::array()); },
     "301: m_array_allQualityValue[5]: quality-value group 2 is 0 at quality 白色, but "
     "m_container_armorEffect_allQuality.m_describe reads it"},
    {"ArmourCooldownReadsASkillRange",
     [](Content& c) {
         // The description reads no quality value, so the zero groups do no harm. The effect list
         // names the location under which Write stores `effect`, so both members have to be set.
         c.armor = Armour("每隔一段时间生效。", json::array({"装备效果"}));
         // Only the type is given, yet the expected line names m_commonValue_cdTime: a field left
         // out of the record is checked as well.
         c.effect = json::object({{"$type", "Data_ArmorEffect_TimeExecute"}});
     },
     "装备效果: m_commonValue_cdTime: reads the skill's range, but an armour effect has no skill here"},
};

class ContentCheckBroken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(ContentCheckBroken, PrintsTheFaultAndFails) {
    Content content;
    GetParam().breakIt(content);
    const RunResult run = RunTool(content.Write());
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    // Comparing the whole vector also fails the case when the fault is printed twice or brings a
    // second one with it.
    EXPECT_EQ(lines, std::vector<std::string>{GetParam().line});
}

INSTANTIATE_TEST_SUITE_P(Faults, ContentCheckBroken, ::testing::ValuesIn(kBrokenCases), quor::test::ByName());

TEST(ContentCheck, ReportsEveryFaultOfOneFileAndStillChecksTheRest) {
    Content content;
    // The middle id is the trait that exists, so the faults must carry the indexes 0 and 2; a
    // checker that stopped at the first bad id would miss the last.
    content.monster["m_container_ability"]["m_list_data_characteristic"] = {"89008", "89001", "89009"};
    content.monster["m_health"] = "很多";
    content.trait["m_describe"] = "<E=召唤物>灵狼</E>";
    const RunResult run = RunTool(content.Write());
    EXPECT_EQ(run.status, 1);
    // The order counts: both references of 50001 come before its field of the wrong type, and the
    // next record follows.
    const std::vector<std::string> expected = {
        R"(50001: m_container_ability.m_list_data_characteristic[0]: unknown location "89008")",
        R"(50001: m_container_ability.m_list_data_characteristic[2]: unknown location "89009")",
        "50001: m_health: expected number, got string",
        R"(89001: m_describe: keyword link "灵狼": no summoned actor is named "灵狼")",
    };
    EXPECT_EQ(Lines(run.out), expected);
}

}  // namespace
