// Runs of the quor-content-check command line on small packages: a clean one passes with its summary line,
// and each kind of broken content gives its own line naming the asset and the field.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/CaseNames.h"
#include "tests/support/engine/PackageBuilder.h"

extern char** environ;

namespace {

using nlohmann::json;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

struct RunResult {
    int status = -1;
    std::string out;
    std::string err;
};

// Runs the tool on a package folder, its output sent to files beside it.
RunResult RunTool(const std::filesystem::path& package) {
    const std::filesystem::path scratch = package.parent_path();
    const std::string out = (scratch / "stdout").string(), err = (scratch / "stderr").string();
    std::vector<std::string> args = {QUOR_CONTENT_CHECK_CLI, "--package", package.string()};
    std::vector<char*> argv;
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    RunResult result;
    if (spawned != 0) return result;
    int status = 0;
    waitpid(pid, &status, 0);
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.out = ReadFile(out);
    result.err = ReadFile(err);
    return result;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// A small package whose content is sound: a monster with its picture and an elite trait whose icon and
// keyword link resolve, a glossary and a player skill. Cases break one piece of it.
struct Content {
    json glossary = {{"$type", "Data_Config_Explain"},
                     {"m_serializedDict_explain", {{"屏障", "抵挡一次伤害"}}}};
    json monster = {{"$type", "Data_Actor_Monster"},
                    {"m_name", "绿史莱姆"},
                    {"m_container_ability", {{"m_list_data_characteristic", {"89001"}}}}};
    json trait = {{"$type", "Data_Characteristic_Spawn"},
                  {"m_name", "屏障"},
                  {"m_icon", {{"atlas", "Atlas_BattleScene_Actor"}, {"sprite", "绿史莱姆"}}},
                  {"m_describe", "登场时获得<E=关键词>屏障</E>。"}};

    std::filesystem::path Write() const {
        quor::test::PackageBuilder builder;
        EXPECT_TRUE(builder.Png("atlas/actor.png", 64, 32));
        builder.Entry(
            "Atlas_BattleScene_Actor", "atlas", "atlas/Atlas_BattleScene_Actor.json", {},
            R"({"texture": "actor.png", "sprites": [{"name": "绿史莱姆", "rect": [0, 0, 32, 32]}]})");
        builder.Data("CFG_名词解释", glossary)
            .Data("50001", monster, {"怪物"})
            .Data("89001", trait, {"精英特性"});
        builder.WriteManifest();
        return builder.folder();
    }
};

TEST(ContentCheck, ACleanPackagePassesWithOneSummaryLine) {
    const RunResult run = RunTool(Content().Write());
    EXPECT_EQ(run.status, 0) << run.out << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 1u) << run.out;
    EXPECT_EQ(lines[0].rfind("content check: 4 entries of ", 0), 0u) << lines[0];
}

struct BrokenCase {
    const char* name;
    std::function<void(Content&)> breakIt;
    const char* line;  // the line the fault prints
};

void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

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
};

class ContentCheckBroken : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(ContentCheckBroken, PrintsTheFaultAndFails) {
    Content content;
    GetParam().breakIt(content);
    const RunResult run = RunTool(content.Write());
    EXPECT_EQ(run.status, 1) << run.out << run.err;
    const std::vector<std::string> lines = Lines(run.out);
    EXPECT_EQ(lines, std::vector<std::string>{GetParam().line});
}

INSTANTIATE_TEST_SUITE_P(Faults, ContentCheckBroken, ::testing::ValuesIn(kBrokenCases), quor::test::ByName());

TEST(ContentCheck, ReportsEveryFaultOfOneFileAndStillChecksTheRest) {
    Content content;
    content.monster["m_container_ability"]["m_list_data_characteristic"] = {"89008", "89001", "89009"};
    content.monster["m_health"] = "很多";
    content.trait["m_describe"] = "<E=召唤物>灵狼</E>";
    const RunResult run = RunTool(content.Write());
    EXPECT_EQ(run.status, 1);
    const std::vector<std::string> expected = {
        R"(50001: m_container_ability.m_list_data_characteristic[0]: unknown location "89008")",
        R"(50001: m_container_ability.m_list_data_characteristic[2]: unknown location "89009")",
        "50001: m_health: expected number, got string",
        R"(89001: m_describe: keyword link "灵狼": no summoned actor is named "灵狼")",
    };
    EXPECT_EQ(Lines(run.out), expected);
}

}  // namespace
