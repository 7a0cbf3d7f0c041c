/*
 * Decides whether a name may become a file and whether a path stays in its folder. ResolveInside
 * brings root and path to canonical form and compares them part by part, reporting failures as
 * nothing, not by exceptions from the file system calls.
 */
#include "engine/platform/gallery/PathGuard.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace engine {
namespace {

bool IsSpace(unsigned char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

}  // namespace

bool PathGuard::IsPlainName(std::string_view name) {
    if (name.empty() || name.size() > 255) return false;
    // The empty test above must come first, as front and back need at least one character.
    if (name.front() == '.' || IsSpace(static_cast<unsigned char>(name.front())) ||
        IsSpace(static_cast<unsigned char>(name.back())))
        return false;
    return std::none_of(name.begin(), name.end(), [](char ch) {
        auto c = static_cast<unsigned char>(ch);
        return c == '/' || c == '\\' || c < 0x20 || c == 0x7f;
    });
}

std::optional<std::string> PathGuard::ResolveInside(const std::string& root, const std::string& path) {
    namespace fs = std::filesystem;
    if (root.empty() || IsBlank(path) || path.find('\0') != std::string::npos) return std::nullopt;
    std::error_code ec;
    // weakly_canonical resolves links in the part that exists and folds "." and ".." in the rest.
    fs::path base = fs::weakly_canonical(fs::absolute(root, ec), ec);
    if (ec) return std::nullopt;
    // An absolute path is judged as given; a relative one starts at the resolved root, not at the
    // working directory.
    fs::path candidate = fs::path(path).is_absolute() ? fs::path(path) : base / path;
    fs::path resolved = fs::weakly_canonical(candidate, ec);
    if (ec) return std::nullopt;
    auto b = base.begin(), r = resolved.begin();
    // Comparing whole components keeps /a/pics2/x out of /a/pics, which a plain text prefix would
    // let in.
    for (; b != base.end(); ++b, ++r) {
        if (b->empty() && std::next(b) == base.end()) break;  // trailing separator of the root
        if (r == resolved.end() || *r != *b) return std::nullopt;
    }
    if (r == resolved.end()) return std::nullopt;  // the root itself
    return resolved.string();
}

bool PathGuard::IsBlank(std::string_view text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return IsSpace(static_cast<unsigned char>(c)); });
}

}  // namespace engine
