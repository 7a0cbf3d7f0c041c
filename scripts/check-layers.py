#!/usr/bin/env python3
"""Checks that every C++ file includes only headers its layer may see.

    scripts/check-layers.py [ROOT]

ROOT is the source tree (default: the one this script lives in). Project headers are included by their
path from ROOT ("data/stores/Config_Base.h"). Prints one line per offence, "file:line: rule: what", and
exits 1 if there is any, 0 if there is none, 2 if the tree cannot be checked.

Rules:
  layer     the header belongs to a layer (or test helper) the file may not include
  sdl       an SDL header outside the engine
  missing   an include of a project header names no file (a moved or deleted header left behind)
  no-layer  the file is in a folder the table below does not know
"""

import os
import posixpath
import re
import subprocess
import sys

# Who may include whom: one row per group of files, the first row that matches a file wins. A name
# without '*' stands for that folder and everything in it; '*' matches within one part of a path, '**'
# across parts. The last column says whether the files may include SDL headers.
GAME = "engine foundation data ui startup actor combat battle screens"
ENGINE_TESTS = "engine tests/engine tests/support/engine tests/support/*"
RULES = [
    # files             may include                                                sdl
    ("engine",          "engine",                                                  True),
    ("foundation",      "engine foundation",                                       False),
    ("data",            "engine foundation data",                                  False),
    ("ui",              "engine foundation data ui",                               False),
    ("startup",         "engine foundation data ui startup",                       False),
    ("actor",           "engine foundation data ui actor",                         False),
    ("combat",          "engine foundation data ui actor combat",                  False),
    ("battle",          "engine foundation data ui actor combat battle",           False),
    ("screens",         "engine foundation data ui actor combat battle screens",   False),
    ("app",             GAME + " app",                                             False),
    # Engine test programs see the engine and the engine's test helpers only; they may drive SDL to test
    # the engine's backends.
    ("tests/engine",    ENGINE_TESTS,                                              True),
    ("bench/engine_*",  ENGINE_TESTS,                                              False),
    ("bench/Engine*",   ENGINE_TESTS,                                              False),
    # Not layers: these may include anything of the project.
    ("tests",           "**",                                                      False),
    ("bench",           "**",                                                      False),
    ("tools",           "**",                                                      False),
    ("fuzz",            "**",                                                      False),
]
# The test helpers of a layer, tests/support/<layer>/, follow that layer's row and may also use the
# helpers of the layers it may include; the shared helpers right in tests/support/ use none of the game.
# Their rows are made from the table above (see support_rules).
SUPPORT = "tests/support"

CPP_EXTENSIONS = (".h", ".hh", ".hpp", ".hxx", ".inl", ".ipp", ".c", ".cc", ".cpp", ".cxx")
SDL_HEADER = re.compile(r"^(SDL2/.*|SDL(_\w+)?\.h)$")
INCLUDE = re.compile(r"#\s*include\s*([<\"])([^\">]*)[\">]")


class Rule:
    def __init__(self, files, allowed, sdl):
        self.files = files
        self.label = files if "*" in files else files + "/"
        self.matches = glob_matcher(files)
        self.allowed_names = allowed.split()
        self.allowed = [glob_matcher(a) for a in self.allowed_names]
        self.allowed_text = ", ".join(a if "*" in a else a + "/" for a in self.allowed_names)
        self.sdl = sdl

    def may_include(self, path):
        return any(m(path) for m in self.allowed)


def glob_matcher(pattern):
    """A test for paths: a plain name matches the folder of that name and everything under it."""
    if "*" not in pattern:
        return lambda path: path == pattern or path.startswith(pattern + "/")
    parts = []
    for piece in re.split(r"(\*\*|\*)", pattern):
        if piece == "**":
            parts.append(".*")
        elif piece == "*":
            parts.append("[^/]*")
        else:
            parts.append(re.escape(piece))
    regex = re.compile("".join(parts) + r"\Z")
    return lambda path: regex.match(path) is not None


def support_rules(rules):
    """Rows for tests/support/<layer>/ made from the rows of the layers."""
    made = [Rule(SUPPORT + "/*", SUPPORT + "/*", False)]
    for rule in rules:
        if "*" in rule.files or "/" in rule.files or "**" in rule.allowed_names:
            continue
        layers = [a for a in rule.allowed_names if "*" not in a and "/" not in a]
        allowed = layers + [SUPPORT + "/" + name for name in layers] + [SUPPORT + "/*"]
        made.append(Rule(SUPPORT + "/" + rule.files, " ".join(allowed), False))
    return made


def make_rules():
    rules = [Rule(*row) for row in RULES]
    # Helper rows go first: they are narrower than the "tests" row.
    return support_rules(rules) + rules


def directives(text):
    """(line number, line text) of each preprocessor line, skipping comments and string literals."""
    found = []
    i, n, line = 0, len(text), 1
    at_line_start = True
    while i < n:
        c = text[i]
        if c == "\n":
            line += 1
            at_line_start = True
            i += 1
            continue
        if c in " \t\r\f\v\ufeff":
            i += 1
            continue
        if text.startswith("//", i):
            end = text.find("\n", i)
            i = n if end < 0 else end
            continue
        if text.startswith("/*", i):
            end = text.find("*/", i + 2)
            end = n if end < 0 else end + 2
            line += text.count("\n", i, end)
            i = end
            continue
        if c == "#" and at_line_start:
            end = text.find("\n", i)
            end = n if end < 0 else end
            found.append((line, text[i:end]))
            # The rest of the line is scanned as usual, so a comment opened on it is still seen.
            at_line_start = False
            i += 1
            continue
        at_line_start = False
        if c == '"':
            prefix = re.search(r"[A-Za-z0-9_]*\Z", text[max(0, i - 32) : i]).group(0)
            if prefix.endswith("R") and prefix in ("R", "u8R", "uR", "UR", "LR"):
                close = re.match(r"([^()\\ \n]{0,16})\(", text[i + 1 :])
                if close:
                    end = text.find(")" + close.group(1) + '"', i)
                    end = n if end < 0 else end + len(close.group(1)) + 2
                    line += text.count("\n", i, end)
                    i = end
                    continue
            i = skip_quoted(text, i, '"')
            continue
        if c == "'":
            prefix = re.search(r"[A-Za-z0-9_]*\Z", text[max(0, i - 32) : i]).group(0)
            if prefix and prefix not in ("u8", "u", "U", "L"):
                i += 1  # a digit separator, as in 1'000
                continue
            i = skip_quoted(text, i, "'")
            continue
        i += 1
    return found


def skip_quoted(text, i, quote):
    """Index just past the literal that starts at i; a literal never runs past its line."""
    j = i + 1
    while j < len(text):
        if text[j] == "\\":
            j += 2
            continue
        if text[j] == quote:
            return j + 1
        if text[j] == "\n":
            return j
        j += 1
    return j


def list_files(root):
    """The C++ files of the tree: those git knows (tracked or not ignored), else a walk of the folders."""
    try:
        top = subprocess.run(
            ["git", "-C", root, "rev-parse", "--show-toplevel"], capture_output=True, text=True, check=True
        ).stdout.strip()
        if os.path.realpath(top) == os.path.realpath(root):
            listed = subprocess.run(
                ["git", "-C", root, "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
                capture_output=True,
                text=True,
                check=True,
            ).stdout.split("\0")
            return sorted(
                {f for f in listed if f.endswith(CPP_EXTENSIONS) and os.path.isfile(os.path.join(root, f))}
            )
    except (OSError, subprocess.CalledProcessError):
        pass
    files = []
    for folder, subfolders, names in os.walk(root):
        rel_folder = os.path.relpath(folder, root)
        subfolders[:] = sorted(
            d
            for d in subfolders
            if not d.startswith(".") and not (rel_folder == "." and (d == "build" or d.startswith("build-")))
        )
        for name in names:
            if name.endswith(CPP_EXTENSIONS):
                files.append(posixpath.normpath(posixpath.join(rel_folder.replace(os.sep, "/"), name)))
    return sorted(files)


def project_folders(root, rules):
    """First parts of a path that mean "a file of this project" in an include."""
    names = {r.files.split("/")[0] for r in rules}
    for entry in os.listdir(root):
        if os.path.isdir(os.path.join(root, entry)) and not entry.startswith("."):
            if entry != "build" and not entry.startswith("build-"):
                names.add(entry)
    return names


def check_file(root, path, rules, folders):
    """The offences of one file, as (file, line, rule, what)."""
    rule = next((r for r in rules if r.matches(path)), None)
    if rule is None:
        return [(path, 1, "no-layer", "the file is in no folder of the table in scripts/check-layers.py")]
    try:
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            text = f.read()
    except OSError as e:
        return [(path, 1, "unreadable", e.strerror)]
    offences = []
    for line, directive in directives(text):
        m = INCLUDE.match(directive)
        if not m:
            continue
        quoted, name = m.group(1) == '"', m.group(2).strip()
        if SDL_HEADER.match(name):
            if not rule.sdl:
                what = "%s may not include the SDL header %s" % (rule.label, name)
                offences.append((path, line, "sdl", what))
            continue
        from_root = name.split("/")[0] in folders
        if from_root:
            target = posixpath.normpath(name)
        elif quoted:
            target = posixpath.normpath(posixpath.join(posixpath.dirname(path), name))
        else:
            continue  # a system or library header
        if target.startswith("../") or not os.path.isfile(os.path.join(root, target)):
            hint = "" if from_root else " (a header from outside the project is included with <...>)"
            offences.append((path, line, "missing", '"%s" names no file of the project%s' % (name, hint)))
        elif not rule.may_include(target):
            what = "%s may not include %s (it may include %s)" % (rule.label, target, rule.allowed_text)
            offences.append((path, line, "layer", what))
    return offences


def main(argv):
    if len(argv) > 2 or (len(argv) == 2 and argv[1].startswith("-")):
        print(__doc__.strip(), file=sys.stderr)
        return 2
    root = argv[1] if len(argv) == 2 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    if not os.path.isdir(root):
        print("check-layers: %s is not a folder" % root, file=sys.stderr)
        return 2
    rules = make_rules()
    files = list_files(root)
    if not files:
        print("check-layers: no C++ files under %s" % root, file=sys.stderr)
        return 2
    folders = project_folders(root, rules)
    offences = []
    for path in files:
        offences.extend(check_file(root, path, rules, folders))
    for path, line, rule, what in offences:
        print("%s:%d: %s: %s" % (path, line, rule, what))
    if offences:
        bad_files = len({o[0] for o in offences})
        print("check-layers: %d offence(s) in %d of %d files" % (len(offences), bad_files, len(files)))
        return 1
    print("check-layers: %d files, no offences" % len(files))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
