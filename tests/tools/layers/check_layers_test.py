#!/usr/bin/env python3
"""Runs scripts/check-layers.py on small trees made in a scratch folder and compares what it reports.

    check_layers_test.py [Refused|Accepted|Usage]     (no argument: all of them)
"""

import os
import re
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
SCRIPT = os.path.join(HERE, "..", "..", "..", "scripts", "check-layers.py")
OFFENCE = re.compile(r"^(\S+):(\d+): ([a-z-]+): ")

# One header in each layer and in each test-helper folder, each including the one below it, so the tree is
# clean by itself. The cases add files (or replace these).
BASE = {
    "engine/core/E.h": "#pragma once\n#include <vector>\n",
    "foundation/F.h": '#include "engine/core/E.h"\n',
    "data/D.h": '#include "foundation/F.h"\n',
    "ui/U.h": '#include "data/D.h"\n',
    "startup/S.h": '#include "ui/U.h"\n',
    "actor/A.h": '#include "ui/U.h"\n',
    "combat/C.h": '#include "actor/A.h"\n',
    "battle/B.h": '#include "combat/C.h"\n',
    "screens/Sc.h": '#include "battle/B.h"\n',
    "app/main.cpp": '#include "screens/Sc.h"\n#include "startup/S.h"\n#include "engine/core/E.h"\n',
    "tests/support/Scratch.h": "#include <string>\n",
    "tests/support/engine/EF.h": '#include "engine/core/E.h"\n#include "tests/support/Scratch.h"\n',
    "tests/support/foundation/GF.h": '#include "foundation/F.h"\n#include "tests/support/engine/EF.h"\n',
}


def includes(*headers):
    return "".join('#include "%s"\n' % h for h in headers)


# name, files added to the base tree, the offences expected: (file, line, rule)
REFUSED = [
    ("data includes ui", {"data/Bad.cpp": '#include "data/D.h"\n#include "ui/U.h"\n'},
     {("data/Bad.cpp", 2, "layer")}),
    ("engine includes foundation", {"engine/core/Bad.h": '#include "foundation/F.h"\n'},
     {("engine/core/Bad.h", 1, "layer")}),
    ("foundation includes startup", {"foundation/Bad.cpp": '#include "startup/S.h"\n'},
     {("foundation/Bad.cpp", 1, "layer")}),
    ("actor includes startup", {"actor/Bad.cpp": '#include "startup/S.h"\n'},
     {("actor/Bad.cpp", 1, "layer")}),
    ("ui includes a later layer", {"ui/Bad.cpp": '#include "actor/A.h"\n'}, {("ui/Bad.cpp", 1, "layer")}),
    ("combat includes battle", {"combat/Bad.cpp": '#include "battle/B.h"\n'},
     {("combat/Bad.cpp", 1, "layer")}),
    ("screens includes app", {"app/Setup.h": "", "screens/Bad.cpp": '#include "app/Setup.h"\n'},
     {("screens/Bad.cpp", 1, "layer")}),
    ("SDL headers outside the engine",
     {"foundation/W.cpp": "#include <SDL.h>\n", "data/T.cpp": "#include <SDL2/SDL_ttf.h>\n",
      "ui/I.cpp": '#include "SDL_image.h"\n', "tests/ui/T.cpp": "#include <SDL_mixer.h>\n",
      "tests/support/engine/Sdl.h": "#include <SDL.h>\n"},
     {("foundation/W.cpp", 1, "sdl"), ("data/T.cpp", 1, "sdl"), ("ui/I.cpp", 1, "sdl"),
      ("tests/ui/T.cpp", 1, "sdl"), ("tests/support/engine/Sdl.h", 1, "sdl")}),
    ("engine test programs include game headers",
     {"tests/engine/core/T.cpp": '#include "engine/core/E.h"\n#include "foundation/F.h"\n',
      "tests/engine/ui/T.cpp": '#include "tests/support/foundation/GF.h"\n',
      "bench/EngineFrameBench.cpp": '#include "ui/U.h"\n',
      "bench/engine_scroll.cpp": '#include "data/D.h"\n'},
     {("tests/engine/core/T.cpp", 2, "layer"), ("tests/engine/ui/T.cpp", 1, "layer"),
      ("bench/EngineFrameBench.cpp", 1, "layer"), ("bench/engine_scroll.cpp", 1, "layer")}),
    ("test helpers include a later layer",
     {"tests/support/engine/Bad.h": '#include "data/D.h"\n',
      "tests/support/foundation/Bad.h": '#include "ui/U.h"\n',
      "tests/support/Bad.h": '#include "engine/core/E.h"\n'},
     {("tests/support/engine/Bad.h", 1, "layer"), ("tests/support/foundation/Bad.h", 1, "layer"),
      ("tests/support/Bad.h", 1, "layer")}),
    ("includes of files that are not there",
     {"data/Moved.cpp": '#include "data/Gone.h"\n#include "Gone.h"\n#include "../../outside.h"\n'
                        '#include <foundation/Gone.h>\n'},
     {("data/Moved.cpp", line, "missing") for line in (1, 2, 3, 4)}),
    ("other spellings of an include from above",
     {"data/sub/R.cpp": '#include "../../ui/U.h"\n', "foundation/A.cpp": "#include <ui/U.h>\n",
      "data/S.cpp": '  #  include   "ui/U.h"  // spaced\n', "data/T.cpp": '/* note */ #include "ui/U.h"\n'},
     {("data/sub/R.cpp", 1, "layer"), ("foundation/A.cpp", 1, "layer"), ("data/S.cpp", 1, "layer"),
      ("data/T.cpp", 1, "layer")}),
    ("a file in no known folder", {"misc/X.cpp": "int x;\n", "X.h": "\n"},
     {("misc/X.cpp", 1, "no-layer"), ("X.h", 1, "no-layer")}),
    ("only real directives count, and each on its own line",
     {"data/C.cpp": '// #include "ui/U.h"\n'                # 1
                    "/* a comment that spans lines\n"       # 2
                    '#include "ui/U.h"\n'                   # 3
                    "*/\n"                                  # 4
                    'const char* s = R"x(\n'                # 5
                    '#include "ui/U.h"\n'                   # 6
                    ')x";\n'                                # 7
                    "int n = 1'000; char q = '\"';\n"       # 8
                    '#include "ui/U.h"\n'                   # 9
                    '#include "data/D.h"\n'                 # 10
                    '#include "screens/Sc.h"\n'},           # 11
     {("data/C.cpp", 9, "layer"), ("data/C.cpp", 11, "layer")}),
]

# name, files added to the base tree; none of them is an offence
ACCEPTED = [
    ("the base tree: each layer includes the one below", {}),
    ("each layer includes itself and every layer below",
     {"engine/core/E.cpp": '#include "engine/core/E.h"\n',
      "data/All.cpp": '#include "engine/core/E.h"\n#include "foundation/F.h"\n#include "data/D.h"\n',
      "startup/All.cpp": includes("engine/core/E.h", "data/D.h", "ui/U.h", "startup/S.h"),
      "screens/All.cpp": includes("engine/core/E.h", "foundation/F.h", "data/D.h", "ui/U.h", "actor/A.h",
                                  "combat/C.h", "battle/B.h", "screens/Sc.h")}),
    ("SDL headers in the engine and its test programs",
     {"engine/platform/Sdl.cpp": '#include <SDL.h>\n#include <SDL2/SDL_ttf.h>\n#include "SDL_image.h"\n',
      "tests/engine/render/T.cpp": "#include <SDL.h>\n"}),
    ("tests, tools, benchmarks and fuzzers include anything",
     {"tests/ui/T.cpp": '#include "screens/Sc.h"\n#include "tests/support/foundation/GF.h"\n',
      "tools/excel/T.cpp": '#include "app/main.cpp"\n#include "startup/S.h"\n',
      "bench/ui_bench.cpp": '#include "ui/U.h"\n#include "bench/Summary.h"\n', "bench/Summary.h": "\n",
      "fuzz/F.cpp": '#include "data/D.h"\n'}),
    ("engine test programs include the engine and its helpers",
     {"tests/engine/Fix.h": '#include "tests/support/engine/EF.h"\n',
      "tests/engine/core/T.cpp": '#include "tests/engine/Fix.h"\n#include "tests/support/Scratch.h"\n'
                                 '#include "engine/core/E.h"\n',
      "bench/EngineBench.cpp": '#include "engine/core/E.h"\n#include "tests/support/engine/EF.h"\n'}),
    ("a quoted include next to the file",
     {"engine/core/E.cpp": '#include "E.h"\n', "data/x/Y.cpp": '#include "../D.h"\n'}),
    ("system and library headers",
     {"data/L.cpp": "#include <vector>\n#include <nlohmann/json.hpp>\n#include <gtest/gtest.h>\n"
                    "#include INCLUDE_MACRO\n#if __has_include(<optional>)\n#endif\n"}),
]


def run_check(files, with_base=True):
    """Exit status, offences and output of the check on a tree of the base files and the given ones."""
    tree = dict(BASE) if with_base else {}
    tree.update(files)
    with tempfile.TemporaryDirectory(prefix="layer-check-") as root:
        for path, text in tree.items():
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w", encoding="utf-8") as f:
                f.write(text)
        proc = subprocess.run([sys.executable, SCRIPT, root], capture_output=True, text=True)
    output = proc.stdout + proc.stderr
    offences = set()
    for line in proc.stdout.splitlines():
        m = OFFENCE.match(line)
        if m:
            offences.add((m.group(1), int(m.group(2)), m.group(3)))
    return proc.returncode, offences, output


class Refused(unittest.TestCase):
    def test_an_include_from_above_its_layer(self):
        for name, files, expected in REFUSED:
            with self.subTest(name):
                status, offences, output = run_check(files)
                self.assertEqual(status, 1, output)
                self.assertEqual(offences, expected, output)
                # Every offence line names its file and line, and the count is told at the end.
                self.assertIn("check-layers: %d offence(s)" % len(expected), output)


class Accepted(unittest.TestCase):
    def test_what_the_layers_allow(self):
        for name, files in ACCEPTED:
            with self.subTest(name):
                status, offences, output = run_check(files)
                self.assertEqual((status, offences), (0, set()), output)
                self.assertIn("no offences", output)


class Usage(unittest.TestCase):
    def test_a_tree_that_cannot_be_checked_fails(self):
        # A wrong folder must not pass as a clean tree.
        status, _, output = run_check({"README.md": "no C++ here\n"}, with_base=False)
        self.assertEqual(status, 2, output)
        proc = subprocess.run([sys.executable, SCRIPT, "/nonexistent/tree"], capture_output=True, text=True)
        self.assertEqual(proc.returncode, 2, proc.stdout + proc.stderr)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1] + sys.argv[1:], verbosity=2)
