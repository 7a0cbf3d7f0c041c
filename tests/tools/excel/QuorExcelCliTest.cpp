// End-to-end runs of the quor-excel command line: JSON in, workbook out, and back to JSON.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/tools/excel/TestWorkbooks.h"

// POSIX leaves this declaration to the program; passing it on gives the tool the test's
// environment.
extern char** environ;

namespace {

using exceltest::ReadFile;
using exceltest::ScratchDir;
using exceltest::WriteFile;

// Runs the tool with its output sent to files; returns the exit status.
int RunTool(std::vector<std::string> args, const std::string& out, const std::string& err) {
    // The tool's path serves as argv[0] and as the file to run; posix_spawn does no PATH search.
    args.insert(args.begin(), QUOR_EXCEL_CLI);
    std::vector<char*> argv;
    // The pointers lead into the strings of `args`, which must not change from here until the
    // spawn.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // O_TRUNC lets a test reuse the same two files, each run replacing the last output.
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    // Exit statuses are 0 to 255, so -1 cannot be mistaken for one when the tool did not start or
    // was killed by a signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(QuorExcelCli, WritesAWorkbookFromJsonAndPrintsItBack) {
    ScratchDir dir;
    const std::string json = dir.File("in.json"), book = dir.File("out.xlsx");
    const std::string out = dir.File("stdout"), err = dir.File("stderr");
    WriteFile(json, R"({"sheets": [{"name": "表", "cells": [
        {"row": 0, "column": 0, "data": "名称", "style": "首行标题"},
        {"row": 1, "column": 0, "data": "剑", "style": "左对齐正文"}]}]})");
    ASSERT_EQ(RunTool({"write", book, json, "--freeze", "1"}, out, err), 0) << ReadFile(err);
    ASSERT_EQ(RunTool({"read", book}, out, err), 0) << ReadFile(err);
    const nlohmann::json printed = nlohmann::json::parse(ReadFile(out));
    // Names, positions and texts survive the round trip, but the second cell's style does not:
    // written as 左对齐正文, it is expected back as 首行标题.
    const nlohmann::json expected = nlohmann::json::parse(R"({"sheets": [{"name": "表", "cells": [
        {"row": 0, "column": 0, "data": "名称", "style": "首行标题"},
        {"row": 1, "column": 0, "data": "剑", "style": "首行标题"}]}]})");
    // Comparing parsed JSON ignores whitespace and key order.
    EXPECT_EQ(printed, expected);
}

TEST(QuorExcelCli, ReportsRefusalsAndMisuseWithNonZeroStatus) {
    ScratchDir dir;
    const std::string out = dir.File("stdout"), err = dir.File("stderr");
    const std::string notBook = dir.File("plain.xlsx");
    WriteFile(notBook, "not a zip");
    EXPECT_EQ(RunTool({"read", notBook}, out, err), 1);
    EXPECT_NE(ReadFile(err).find("not an xlsx workbook"), std::string::npos) << ReadFile(err);

    const std::string badJson = dir.File("bad.json");
    WriteFile(badJson, "{\"sheets\": [");
    EXPECT_EQ(RunTool({"write", dir.File("x.xlsx"), badJson}, out, err), 1);
    EXPECT_NE(ReadFile(err).find("bad JSON"), std::string::npos) << ReadFile(err);

    // Status 2 means a misused command line, status 1 a refused input.
    EXPECT_EQ(RunTool({"frobnicate"}, out, err), 2);
    // The JSON file is still broken, so status 2 shows that the option is judged first.
    EXPECT_EQ(RunTool({"write", dir.File("x.xlsx"), badJson, "--freeze", "two"}, out, err), 2);
}

}  // namespace
