// Checks on names and paths that arrive from outside the program (save files, callers, settings).
//
// The gallery and the web layer keep every file they touch inside the folder it belongs to: album
// and file names must be plain names (no separators, no "." or "..", no control characters), and a
// path handed back to us is accepted only when, with symbolic links and ".." resolved, it still lies
// inside its folder. Stateless; names that fail are refused, never rewritten.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {

class PathGuard {
  public:
    // A single path component that is safe to create in a folder of ours: non-empty, at most 255
    // bytes, no '/', '\\', NUL or other control character, not starting with '.' or white space and
    // not ending with white space.
    static bool IsPlainName(std::string_view name);
    // The canonical form of `path` (relative paths are taken inside `root`) when it lies strictly
    // inside `root`; nothing when it escapes, names the root itself, or either is empty.
    static std::optional<std::string> ResolveInside(const std::string& root, const std::string& path);
    // True when the text is empty or only white space.
    static bool IsBlank(std::string_view text);
};

}  // namespace engine
