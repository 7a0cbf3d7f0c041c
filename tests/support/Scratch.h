// Scratch folders for tests. Everything lands under $QUOR_TEST_TMP (the test entry point points it at the
// build's test-tmp folder), or under the system's temporary folder when it is unset, so a test never writes
// into the source tree or the player's data folder.
#pragma once

#include <filesystem>
#include <string>

namespace quor::test {

// The folder all scratch folders live in (created).
std::filesystem::path ScratchRoot();

// A folder for this test process, "<name>-<pid>" (created, not emptied). ctest runs the cases of one program
// side by side in separate processes, so each gets its own; the cases of one process can share files in it.
std::string ScratchFolder(const std::string& name);

// The folder `relative` under the root, emptied first: for folders a test fills from scratch. Throws
// std::invalid_argument for a path that is empty, absolute or climbs with "..", which could name the root
// itself or a folder outside it.
std::filesystem::path EmptyScratchFolder(const std::filesystem::path& relative);

// The running test case as a file name: "Suite.Case", with the '/' of parameterised names turned into '_';
// "no-test" outside a test case.
std::string TestCaseFileName();

// A folder for the running test case, "<area>/<Suite.Case>" under the root, emptied first.
std::filesystem::path TestScratchFolder(const std::string& area);

// The path of a file right under the scratch root: where tests save pictures for a look by eye.
std::string ScratchFile(const std::string& fileName);

}  // namespace quor::test
