// The package manifest: entry and tag order, version steps, and the errors of a bad manifest.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetPackage.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "tests/support/CaseNames.h"
#include "tests/support/engine/PackageBuilder.h"

namespace {

using quor::test::PackageBuilder;
using quor::test::QuietLog;

using engine::AssetError;
using engine::AssetInfo;
using engine::AssetKind;
using engine::AssetPackage;

// Keeps the order and any duplicates of the input, so comparing two results checks the sequence as
// well as the members.
std::vector<std::string> Locations(const std::vector<AssetInfo>& infos) {
    std::vector<std::string> out;
    for (const auto& i : infos) out.push_back(i.location);
    return out;
}

// The entries are written out of order by location and by file name, and their tags in mixed
// order, so a package that sorted by any of these would give a different list.
TEST(PackageManifest, KeepsManifestOrderForEntriesAndTags) {
    PackageBuilder b;
    b.Entry("怪物技能_3", "text", "t/c.txt", {"怪物技能"}, "c")
        .Entry("玩家技能_1001", "text", "t/a.txt", {"玩家技能", "技能"}, "a")
        .Entry("怪物技能_1", "text", "t/b.txt", {"怪物技能", "技能"}, "b")
        .Entry("玩家技能_7", "text", "t/d.txt", {"玩家技能"}, "d")
        .Entry("怪物技能_2", "text", "t/e.txt", {"技能", "怪物技能"}, "e");
    auto package = b.Open("2.3.4");

    EXPECT_EQ(package->version(), "2.3.4");
    EXPECT_EQ(
        Locations(package->infos()),
        (std::vector<std::string>{"怪物技能_3", "玩家技能_1001", "怪物技能_1", "玩家技能_7", "怪物技能_2"}));
    // A tag lists its assets in manifest order, not by name and not by the order tags were written.
    EXPECT_EQ(Locations(package->GetInfos("怪物技能")),
              (std::vector<std::string>{"怪物技能_3", "怪物技能_1", "怪物技能_2"}));
    // 怪物技能_2 names this tag first and still comes last, since only its place in the manifest
    // counts. 怪物技能_3 is absent although its one tag contains the characters 技能: a tag matches as a
    // whole, not as part of a longer one.
    EXPECT_EQ(Locations(package->GetInfos("技能")),
              (std::vector<std::string>{"玩家技能_1001", "怪物技能_1", "怪物技能_2"}));
    // A tag no entry carries gives an empty list, not an error.
    EXPECT_TRUE(package->GetInfos("没有").empty());

    // Two entries carry this tag, _1001 and _7; the front one is _1001 because it stands earlier
    // in the manifest.
    auto info = package->GetInfos("玩家技能").front();
    EXPECT_EQ(info.kind, AssetKind::Text);
    EXPECT_EQ(info.file, "t/a.txt");
    EXPECT_EQ(info.tags, (std::vector<std::string>{"玩家技能", "技能"}));
    // The asset name is not the location 玩家技能_1001 but matches the file t/a.txt without its folder
    // and extension.
    EXPECT_EQ(info.AssetName(), "a");
}

// Walks the version steps in order on one opened package: ask for the version, then update the
// manifest to it. An offline package can only be updated to the version it already holds.
TEST(PackageManifest, LocationValidityAndVersionSteps) {
    PackageBuilder b;
    b.Entry("CFG_系统", "text", "config/CFG_系统.txt", {}, "x");
    auto package = b.Open("1.0.7");

    EXPECT_TRUE(package->HasLocation("CFG_系统"));
    EXPECT_FALSE(package->HasLocation("CFG_不存在"));
    // An empty location is simply unknown, like any other missing one; the lookup does not throw.
    EXPECT_FALSE(package->HasLocation(""));

    auto version = package->RequestPackageVersion();
    // ASSERT rather than EXPECT, because the value read next means something only when the request
    // succeeded.
    ASSERT_TRUE(version.ok);
    EXPECT_EQ(version.value, "1.0.7");
    EXPECT_TRUE(package->UpdatePackageManifest("1.0.7").ok);
    auto other = package->UpdatePackageManifest("9.9.9");
    EXPECT_FALSE(other.ok);
    // The refusal must name the version that was asked for, not just say that it failed.
    EXPECT_NE(other.error.find("9.9.9"), std::string::npos) << other.error;
    // Open has already initialised the package, so this is the second call. It reports failure
    // through its result and does not throw.
    EXPECT_FALSE(package->InitializeOffline().ok) << "a second initialisation is refused";
}

// The manifest on disk is valid and does list A and t, yet the package answers as if empty until
// InitializeOffline has run. Queries return false, an empty list or a failed result; only the load
// throws.
TEST(PackageManifest, UninitialisedPackageKnowsNothingAndRefusesLoads) {
    PackageBuilder b;
    b.Entry("A", "text", "a.txt", {"t"}, "a").WriteManifest();
    AssetPackage package(b.packageName(), b.folder());
    EXPECT_FALSE(package.HasLocation("A"));
    EXPECT_TRUE(package.GetInfos("t").empty());
    EXPECT_FALSE(package.RequestPackageVersion().ok);
    // Written out instead of using EXPECT_THROW because the message is checked as well as the
    // type.
    try {
        package.LoadAssetSync("A");
        // Reached only if the load returns. FAIL records the failure and leaves the test, so a
        // load that wrongly succeeds cannot pass unnoticed.
        FAIL() << "expected AssetError";
    } catch (const AssetError& e) {
        EXPECT_NE(std::string(e.what()).find("not initialised"), std::string::npos) << e.what();
    }
}

// A package made from a name alone looks for its folder under the asset root. The root here is the
// parent of the builder's folder, so the name Default must lead back to that folder.
TEST(PackageManifest, PackageFolderDefaultsToTheAssetRoot) {
    PackageBuilder b("Default");
    b.Entry("A", "text", "a.txt", {}, "a").WriteManifest();
    // The asset root is shared by the whole process, so the old value is copied here and put back
    // for the tests that follow.
    std::string previous = engine::Paths::assetRoot();
    engine::Paths::SetAssetRoot(b.folder().parent_path().string());
    AssetPackage package("Default");
    // Restored before the folder is checked and the package initialised: both work only if the
    // constructor settled the folder and nothing reads the root again later.
    engine::Paths::SetAssetRoot(previous);
    EXPECT_EQ(package.folder(), b.folder());
    EXPECT_TRUE(package.InitializeOffline().ok);
}

// One row of the table below. The two pointers are not owned, so the text behind them must live
// until the case has run; string literals do, and so does the static buffer of NestedManifest.
struct BadManifestCase {
    const char* name;
    const char* manifest;            // manifest.json text
    std::vector<std::string> parts;  // fragments the error must contain
};
// Found by GoogleTest through the argument's namespace; a failing case is then shown by its name
// instead of a dump of the struct.
void PrintTo(const BadManifestCase& c, std::ostream* os) {
    *os << c.name;
}

class BadManifest : public ::testing::TestWithParam<BadManifestCase> {};

// Runs once for each row of the table, with a new package folder every time. Whatever the fault,
// the result must fail, the package must stay uninitialised and one error must be logged.
TEST_P(BadManifest, FailsWithTheLocationAndTheReason) {
    const BadManifestCase& c = GetParam();
    PackageBuilder b;
    // Real files for the entries to point at, so a row fails for its own fault and not for a
    // missing file. They also create the folder sub, which FolderAsFile names as if it were a
    // file.
    b.File("ok.txt", "fine").File("sub/ok2.txt", "fine");
    b.WriteRawManifest(c.manifest);
    AssetPackage package(b.packageName(), b.folder());

    // In place before the call, so the error logged during initialisation is counted below.
    engine::LogCapture log;
    QuietLog quiet;
    engine::AssetResult result = package.InitializeOffline();

    EXPECT_FALSE(result.ok);
    EXPECT_FALSE(package.initialized());
    EXPECT_NE(result.error.find("Default: manifest.json"), std::string::npos) << result.error;
    // Each fragment is searched for separately, so their order in the message is not checked.
    for (const auto& part : c.parts) EXPECT_NE(result.error.find(part), std::string::npos) << result.error;
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1) << "the failure is logged once";
}

// A manifest whose "entries" hold one array nested `levels` deep: a hostile file, valid JSON otherwise.
const char* NestedManifest(int levels) {
    // Static because the caller keeps only the pointer. Each call overwrites the same text, so a
    // second row with another depth would change the first row's manifest too.
    static std::string text;
    text = "{\"version\": \"1\", \"entries\": " + std::string(levels, '[') + std::string(levels, ']') + "}";
    return text.c_str();
}

// Joins adjacent string literals, so the arguments must be literals themselves, and they go into
// the JSON without escaping.
#define ENTRY(loc, kind, file) "{\"location\":\"" loc "\",\"kind\":\"" kind "\",\"file\":\"" file "\"}"

// Entry numbers count from 0, columns from 1. A number out of range is reported at its last
// character: 1e999 fills columns 13 to 17. In NestedTooDeep 28 characters precede the first
// bracket and the outer object is level 1, so bracket 256 opens level 257 at column 28 + 256 =
// 284.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadManifest,
    ::testing::Values(
        BadManifestCase{"NotJson", "{ \"version\": ", {"not valid JSON"}},
        BadManifestCase{"NotAnObject", "[1, 2]", {"expected an object, got array"}},
        BadManifestCase{"NoVersion", "{\"entries\": []}", {"missing \"version\""}},
        BadManifestCase{
            "VersionNotText", "{\"version\": 1, \"entries\": []}", {"\"version\": expected string"}},
        BadManifestCase{"NoEntries", "{\"version\": \"1\"}", {"missing \"entries\""}},
        BadManifestCase{
            "EntryNotObject", "{\"version\":\"1\",\"entries\":[\"x\"]}", {"entry 0", "expected an object"}},
        BadManifestCase{"NoLocation",
                        "{\"version\":\"1\",\"entries\":[{\"kind\":\"text\",\"file\":\"ok.txt\"}]}",
                        {"entry 0", "missing \"location\""}},
        BadManifestCase{"NoKind",
                        "{\"version\":\"1\",\"entries\":[{\"location\":\"CFG_音频\",\"file\":\"ok.txt\"}]}",
                        {"entry 0 (\"CFG_音频\")", "missing \"kind\""}},
        BadManifestCase{"NoFile",
                        "{\"version\":\"1\",\"entries\":[{\"location\":\"CFG_音频\",\"kind\":\"text\"}]}",
                        {"\"CFG_音频\"", "missing \"file\""}},
        BadManifestCase{"DuplicateLocation",
                        "{\"version\":\"1\",\"entries\":[" ENTRY("A", "text", "ok.txt") "," ENTRY(
                            "B", "text", "ok.txt") "," ENTRY("A", "text", "sub/ok2.txt") "]}",
                        {"entry 2 (\"A\")", "duplicate location", "entry 0"}},
        BadManifestCase{"UnknownKind",
                        "{\"version\":\"1\",\"entries\":[" ENTRY("A", "prefab", "ok.txt") "]}",
                        {"(\"A\")", "unknown kind \"prefab\""}},
        BadManifestCase{"DotDot",
                        "{\"version\":\"1\",\"entries\":[" ENTRY("A", "text", "sub/../../secret.txt") "]}",
                        {"(\"A\")", "leaves the package folder"}},
        BadManifestCase{"Absolute",
                        "{\"version\":\"1\",\"entries\":[" ENTRY("A", "text", "/etc/passwd") "]}",
                        {"(\"A\")", "absolute path"}},
        BadManifestCase{"MissingFile",
                        "{\"version\":\"1\",\"entries\":[" ENTRY("A", "text", "nope.txt") "]}",
                        {"(\"A\")", "\"nope.txt\" not found"}},
        BadManifestCase{"EmptyFile",
                        "{\"version\":\"1\",\"entries\":[" ENTRY("A", "text", "") "]}",
                        {"(\"A\")", "empty file path"}},
        BadManifestCase{"FolderAsFile",
                        "{\"version\":\"1\",\"entries\":[" ENTRY("A", "text", "sub") "]}",
                        {"(\"A\")", "not a regular file"}},
        BadManifestCase{
            "TagsNotArray",
            "{\"version\":\"1\",\"entries\":[{\"location\":\"A\",\"kind\":\"text\",\"file\":\"ok.txt\","
            "\"tags\":\"x\"}]}",
            {"(\"A\")", "\"tags\": expected array"}},
        BadManifestCase{
            "TagNotText",
            "{\"version\":\"1\",\"entries\":[{\"location\":\"A\",\"kind\":\"text\",\"file\":\"ok.txt\","
            "\"tags\":[\"ok\", 5]}]}",
            {"(\"A\")", "\"tags\"[1]: expected string, got number"}},
        // Numbers beyond a double and nesting past the limit are faults of the file like any other, with
        // the place they are at.
        BadManifestCase{"VersionOutOfRange",
                        "{\"version\": 1e999, \"entries\": []}",
                        {"not valid JSON at line 1, column 17", "number 1e999 is out of range"}},
        BadManifestCase{"NumberOutOfRangeOnALaterLine",
                        "{\"version\": \"1\",\n \"entries\": [],\n \"size\": -4e400}",
                        {"line 3, column 15", "number -4e400 is out of range"}},
        BadManifestCase{"TrailingText",
                        "{\"version\": \"1\", \"entries\": []} x",
                        {"not valid JSON at line 1, column 33", "expected end of input"}},
        BadManifestCase{"NestedTooDeep",
                        NestedManifest(100000),
                        {"not valid JSON at line 1, column 284", "nested deeper than 256 levels"}}),
    quor::test::ByName());

#undef ENTRY

// The path link.txt has no dot-dot and lies inside the folder, so checking the text of the path is
// not enough; the link has to be resolved.
TEST(PackageManifest, RejectsASymbolicLinkLeadingOutOfThePackage) {
    PackageBuilder b;
    std::filesystem::path outside = b.folder().parent_path() / "outside.txt";
    // The temporary stream closes at the end of this statement, so the target exists before the
    // link is checked and the failure cannot be a missing file.
    std::ofstream(outside) << "secret";
    std::filesystem::create_symlink(outside, b.folder() / "link.txt");
    b.Entry("A", "text", "link.txt");
    b.WriteManifest();
    AssetPackage package(b.packageName(), b.folder());
    QuietLog quiet;
    auto result = package.InitializeOffline();
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("leads outside the package folder"), std::string::npos) << result.error;
}

// The counterpart of the test above: a link is judged by where it leads, not refused for being a
// link.
TEST(PackageManifest, AcceptsASymbolicLinkThatStaysInside) {
    PackageBuilder b;
    b.File("real/a.txt", "inside");
    // A relative target would be resolved from the link's own folder, so this relies on b.folder()
    // being absolute.
    std::filesystem::create_symlink(b.folder() / "real/a.txt", b.folder() / "alias.txt");
    b.Entry("A", "text", "alias.txt");
    auto package = b.Open();
    EXPECT_TRUE(package->HasLocation("A"));
}

// The message must speak of the folder, which tells this failure from a folder that exists with a
// bad manifest in it.
TEST(PackageManifest, MissingPackageFolderFails) {
    AssetPackage package("Default", "/nonexistent/quor/Default");
    QuietLog quiet;
    auto result = package.InitializeOffline();
    EXPECT_FALSE(result.ok);
    EXPECT_NE(result.error.find("package folder"), std::string::npos) << result.error;
}

}  // namespace
