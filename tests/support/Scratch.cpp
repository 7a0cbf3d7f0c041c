#include "tests/support/Scratch.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace quor::test {
namespace fs = std::filesystem;

fs::path ScratchRoot() {
    const char* tmp = std::getenv("QUOR_TEST_TMP");
    fs::path root = tmp != nullptr && *tmp != '\0' ? fs::path(tmp) : fs::temp_directory_path() / "quor-test";
    fs::create_directories(root);
    return root;
}

std::string ScratchFolder(const std::string& name) {
    fs::path folder = ScratchRoot() / (name + "-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    return folder.string();
}

std::string TestCaseFileName() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string test =
        info != nullptr ? std::string(info->test_suite_name()) + "." + info->name() : "no-test";
    for (char& c : test)
        if (c == '/') c = '_';
    return test;
}

fs::path EmptyScratchFolder(const fs::path& relative) {
    // Emptying takes everything below the folder: only a folder strictly inside the root is taken.
    bool inside = !relative.empty() && relative.is_relative();
    for (const fs::path& part : relative) inside = inside && part != ".." && part != ".";
    if (!inside)
        throw std::invalid_argument("not a scratch folder below the root: '" + relative.string() + "'");
    fs::path folder = ScratchRoot() / relative;
    fs::remove_all(folder);
    fs::create_directories(folder);
    return folder;
}

fs::path TestScratchFolder(const std::string& area) {
    return EmptyScratchFolder(fs::path(area) / TestCaseFileName());
}

std::string ScratchFile(const std::string& fileName) {
    return (ScratchRoot() / fileName).string();
}

}  // namespace quor::test
