/*
 * Reads a package's manifest into a list of entries with two indexes over it, by location and by
 * tag. Load fetches the text and hands it to Parse, which checks the entries in turn and uses
 * ResolveInside to confirm that each file exists within the package folder. The first fault throws
 * AssetError, so a manifest comes back complete or not at all. Both indexes store positions in
 * entries_, and IndexOf and Tagged answer from them.
 */
#include "engine/assets/PackageManifest.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/assets/AssetError.h"
#include "engine/assets/JsonText.h"

namespace engine {
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

std::string Quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

// True when `inner` is `outer` itself or lies below it (both canonical).
bool IsWithin(const fs::path& outer, const fs::path& inner) {
    // Compared part by part, not as text, so /data/pkg2/a does not count as below /data/pkg: the
    // third parts differ.
    auto o = outer.begin(), i = inner.begin();
    for (; o != outer.end(); ++o, ++i)
        if (i == inner.end() || *o != *i) return false;
    return true;
}

}  // namespace

fs::path PackageManifest::ResolveInside(const fs::path& folder, const std::string& relative,
                                        std::string* reason) {
    // reason may be null; the empty path alone tells the caller that the check failed.
    auto fail = [&](std::string why) {
        if (reason) *reason = std::move(why);
        return fs::path();
    };
    if (relative.empty()) return fail("empty file path");
    // Joining an absolute path to folder would drop folder altogether.
    if (relative.front() == '/') return fail("file " + Quoted(relative) + " is an absolute path");
    if (relative.find('\\') != std::string::npos)
        return fail("file " + Quoted(relative) + " contains a backslash");
    // Only a whole part counts: a/../b.json is refused even though it ends inside the folder,
    // while a..b.json passes this test.
    for (const auto& part : fs::path(relative))
        if (part == "..") return fail("file " + Quoted(relative) + " leaves the package folder");

    std::error_code ec;
    fs::path full = folder / relative;
    if (!fs::exists(full, ec)) return fail("file " + Quoted(relative) + " not found");
    // The tests above look at the text only. canonical also follows symbolic links, so IsWithin
    // catches a link in the folder that points elsewhere. Both sides must be canonical for that
    // comparison.
    fs::path canonFile = fs::canonical(full, ec);
    if (ec) return fail("file " + Quoted(relative) + " cannot be resolved: " + ec.message());
    fs::path canonRoot = fs::canonical(folder, ec);
    if (ec) return fail("package folder cannot be resolved: " + ec.message());
    if (!IsWithin(canonRoot, canonFile))
        return fail("file " + Quoted(relative) + " leads outside the package folder");
    if (!fs::is_regular_file(canonFile, ec))
        return fail("file " + Quoted(relative) + " is not a regular file");
    return full;
}

PackageManifest PackageManifest::Load(const std::string& packageName, const fs::path& folder) {
    std::string subject = packageName + ": " + kFileName;
    std::error_code ec;
    if (!fs::is_directory(folder, ec))
        throw AssetError(subject, "package folder " + Quoted(folder.string()) + " not found");
    std::ifstream in(folder / kFileName, std::ios::binary);
    if (!in) throw AssetError(subject, "cannot open " + Quoted((folder / kFileName).string()));
    std::ostringstream text;
    // An empty file leaves the text empty, which Parse then reports as invalid JSON.
    text << in.rdbuf();
    return Parse(text.str(), packageName, folder);
}

PackageManifest PackageManifest::Parse(const std::string& text, const std::string& packageName,
                                       const fs::path& folder) {
    const std::string subject = packageName + ": " + kFileName;
    json root = ParseJsonText(text, subject);
    if (!root.is_object())
        throw AssetError(subject, "expected an object, got " + std::string(root.type_name()));

    PackageManifest m;
    auto version = root.find("version");
    if (version == root.end()) throw AssetError(subject, "missing \"version\"");
    if (!version->is_string())
        throw AssetError(subject, "\"version\": expected string, got " + std::string(version->type_name()));
    m.version_ = version->get<std::string>();

    auto entries = root.find("entries");
    if (entries == root.end()) throw AssetError(subject, "missing \"entries\"");
    if (!entries->is_array())
        throw AssetError(subject, "\"entries\": expected array, got " + std::string(entries->type_name()));

    for (size_t i = 0; i < entries->size(); ++i) {
        const json& e = (*entries)[i];
        std::string where = "entry " + std::to_string(i);
        // Uses where as it stands at the call, so messages also name the location once it is
        // known. It always throws, and the code after each call relies on that.
        auto fail = [&](const std::string& reason) { throw AssetError(subject, where + ": " + reason); };
        if (!e.is_object()) fail("expected an object, got " + std::string(e.type_name()));

        auto stringField = [&](const char* key) -> std::string {
            auto it = e.find(key);
            if (it == e.end()) fail(std::string("missing \"") + key + "\"");
            if (!it->is_string())
                fail(std::string("\"") + key + "\": expected string, got " + it->type_name());
            return it->get<std::string>();
        };

        AssetInfo info;
        info.location = stringField("location");
        if (info.location.empty()) fail("empty \"location\"");
        where += " (" + Quoted(info.location) + ")";
        if (auto prev = m.byLocation_.find(info.location); prev != m.byLocation_.end())
            fail("duplicate location, first used by entry " + std::to_string(prev->second));

        std::string kind = stringField("kind");
        auto parsed = ParseAssetKind(kind);
        if (!parsed) fail("unknown kind " + Quoted(kind));
        info.kind = *parsed;

        info.file = stringField("file");
        std::string reason;
        // A missing file fails the whole manifest here, before the asset is ever asked for.
        if (ResolveInside(folder, info.file, &reason).empty()) fail(reason);

        if (auto tags = e.find("tags"); tags != e.end()) {
            // "tags" may be left out, but a null value is not an array and fails.
            if (!tags->is_array()) fail("\"tags\": expected array, got " + std::string(tags->type_name()));
            for (size_t t = 0; t < tags->size(); ++t) {
                const json& tag = (*tags)[t];
                if (!tag.is_string())
                    fail("\"tags\"[" + std::to_string(t) + "]: expected string, got " +
                         std::string(tag.type_name()));
                std::string name = tag.get<std::string>();
                // Repeats are dropped, so ["a", "a"] puts this entry into the list of tag a once.
                if (!info.HasTag(name)) info.tags.push_back(std::move(name));
            }
        }

        // i is also the entry's position in entries_, since each earlier entry was either appended
        // or ended the parse by throwing. info is moved last because both indexes still read from
        // it.
        m.byLocation_.emplace(info.location, i);
        for (const auto& tag : info.tags) m.byTag_[tag].push_back(i);
        m.entries_.push_back(std::move(info));
    }
    return m;
}

std::optional<size_t> PackageManifest::IndexOf(std::string_view location) const {
    auto it = byLocation_.find(location);
    if (it == byLocation_.end()) return std::nullopt;
    return it->second;
}

const std::vector<size_t>& PackageManifest::Tagged(std::string_view tag) const {
    // Static, so the reference returned for an unknown tag stays valid; other results point into
    // byTag_ and depend on the manifest staying alive.
    static const std::vector<size_t> kNone;
    auto it = byTag_.find(tag);
    return it == byTag_.end() ? kNone : it->second;
}

}  // namespace engine
