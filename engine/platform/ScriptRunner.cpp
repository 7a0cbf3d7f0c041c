/*
 * Runs a text script of input steps and checks against the engine, one step per line. RunText
 * splits each line into words and hands them to Step, which pushes pointer events into the
 * engine's input and runs frames so that they take effect. The first step that fails ends the run
 * with its line number, and a quit request ends it without an error. Object paths are looked up
 * anew by each step that names one, so a step sees what the frames before it have changed. Quote
 * writes words in the form that SplitWords reads.
 */
#include "engine/platform/ScriptRunner.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/canvas/EventSystem.h"

namespace engine {
namespace {

// Tells malformed text from a number that is too large, so that the two get different messages.
enum class Number { Ok, Bad, OutOfRange };

// The step's name is a plain word: quotes are for its arguments. A quoted name would let a step through
// checks that read lines word by word (what a step writes to disk, for one).
bool StepNameIsBare(const std::string& line, std::string& error) {
    // The line must hold at least one word, which RunText checks first; otherwise there is no
    // start to search from.
    const size_t start = line.find_first_not_of(" \t\r");
    const size_t end = line.find_first_of(" \t\r", start);
    if (line.substr(start, end == std::string::npos ? std::string::npos : end - start).find('"') ==
        std::string::npos)
        return true;
    error = "a step's name is written without quotes";
    return false;
}

// A whole word as a whole number; OutOfRange when it is one but does not fit an int.
Number ParseInt(const std::string& s, int& out) {
    // strtoll would skip leading white space, which a quoted argument can contain, so it is
    // refused here.
    if (s.empty() || std::isspace(static_cast<unsigned char>(s[0]))) return Number::Bad;
    errno = 0;
    char* end = nullptr;
    const long long v = std::strtoll(s.c_str(), &end, 10);
    // Text left after the digits makes the word bad: "12x" stops at the x.
    if (end != s.c_str() + s.size()) return Number::Bad;
    // `out` is written only on Ok. The ERANGE test is needed because strtoll returns its own
    // largest or smallest value on overflow.
    if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return Number::OutOfRange;
    out = static_cast<int>(v);
    return Number::Ok;
}

// A whole word as a finite number; OutOfRange when it is one but too large for `limit`.
Number ParseReal(const std::string& s, double limit, double& out) {
    if (s.empty() || std::isspace(static_cast<unsigned char>(s[0]))) return Number::Bad;
    errno = 0;
    char* end = nullptr;
    const double v = std::strtod(s.c_str(), &end);
    if (end != s.c_str() + s.size() || std::isnan(v)) return Number::Bad;
    // strtod may also report ERANGE for a value too close to zero. Only a large result is an
    // overflow; a tiny one is accepted as it is.
    if (errno == ERANGE && std::abs(v) > 1) return Number::OutOfRange;
    // The word "inf" is read by strtod as a number and ends up here.
    if (std::isinf(v) || std::abs(v) > limit) return Number::OutOfRange;
    out = v;
    return Number::Ok;
}

}  // namespace

// out_ points at a stream that the runner does not own; `dump` writes to it.
ScriptRunner::ScriptRunner(Engine& engine) : engine_(engine), out_(&std::cout) {}

ScriptRunner::Result ScriptRunner::RunFile(const std::string& path) {
    std::ifstream in(path);
    if (!in) return {false, "cannot read the script " + path};
    std::stringstream buf;
    buf << in.rdbuf();
    return RunText(buf.str());
}

ScriptRunner::Result ScriptRunner::RunText(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        // Blank and comment lines are counted too, so the number in an error matches the script as
        // an editor shows it.
        ++number;
        std::vector<std::string> words;
        std::string error;
        // The order matters: words are valid only after SplitWords succeeds, and a step must not
        // run before its name has been checked.
        if (!SplitWords(line, words, error) || (!words.empty() && !StepNameIsBare(line, error)) ||
            (!words.empty() && !Step(words, error)))
            return {false, "line " + std::to_string(number) + ": " + error};
        if (engine_.quitRequested()) break;
    }
    return {};
}

// Quotes may open in the middle of a word and join what is around them: tap "Main Menu"/Play gives
// the two words tap and Main Menu/Play. Outside quotes a # ends the line, even directly after a
// word.
bool ScriptRunner::SplitWords(const std::string& line, std::vector<std::string>& words, std::string& error) {
    words.clear();
    std::string word;
    bool inWord = false, quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c == '"') {
                quoted = false;
            } else if (c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                word += line[++i];
            } else {
                word += c;
            }
            continue;
        }
        if (c == '#') break;
        if (c == ' ' || c == '\t' || c == '\r') {
            if (inWord) words.push_back(std::move(word));
            word.clear();
            inWord = false;
            continue;
        }
        // Set before looking at the quote, so that "" counts as an empty word instead of
        // vanishing.
        inWord = true;
        if (c == '"')
            quoted = true;
        else
            word += c;
    }
    if (quoted) {
        error = "unclosed quote";
        return false;
    }
    if (inWord) words.push_back(std::move(word));
    return true;
}

// Leaves a plain word alone and quotes one that SplitWords would split, cut or drop. An empty word
// becomes "", and A "B" becomes "A \"B\"".
std::string ScriptRunner::Quote(const std::string& word) {
    if (!word.empty() && word.find_first_of(" \t\r\"#\\") == std::string::npos) return word;
    std::string q = "\"";
    for (char c : word) {
        if (c == '"' || c == '\\') q += '\\';
        q += c;
    }
    return q + "\"";
}

std::vector<std::string> ScriptRunner::ActiveObjectPaths() {
    std::vector<std::string> paths;
    World* world = World::current();
    // Without a world the list is empty.
    if (!world) return paths;
    // Depth first, each object before its children.
    struct Walk {
        std::vector<std::string>& out;
        void operator()(GameObject& obj, const std::string& parent) {
            // Returning here skips the children as well, so a path is listed only if the objects
            // above it are active too.
            if (!obj.activeSelf() || obj.destroyed()) return;
            std::string path = parent.empty() ? obj.name() : parent + "/" + obj.name();
            // The path is quoted only for the output; the plain one is passed down, so quotes
            // never end up inside a child's path.
            out.push_back(Quote(path));
            for (int i = 0; i < obj.childCount(); ++i) (*this)(*obj.GetChild(i), path);
        }
    } walk{paths};
    for (GameObject* root : world->roots()) walk(*root, {});
    return paths;
}

// Walks up from the object and puts each parent's name in front. The result is not quoted.
std::string ScriptRunner::PathOf(const GameObject& obj) {
    std::string path = obj.name();
    for (const GameObject* p = obj.parent(); p; p = p->parent()) path = p->name() + "/" + path;
    return path;
}

void ScriptRunner::RunFrames(int n) {
    // The quit request is tested before each frame, so a long wait ends early. A count of 0 runs
    // nothing.
    for (int i = 0; i < n && !engine_.quitRequested(); ++i) engine_.Frame();
}

// Needs at least one word, the step's name. On failure it returns false with the reason in
// `error`.
bool ScriptRunner::Step(const std::vector<std::string>& w, std::string& error) {
    const std::string& op = w[0];
    auto need = [&](size_t n) {
        if (w.size() == n + 1) return true;
        error = "'" + op + "' takes " + std::to_string(n) + " argument(s)";
        return false;
    };
    // Finds where a press on the object has to go, and writes `at` only on success.
    auto target = [&](const std::string& path, Vector2& at) {
        GameObject* obj = GameObject::Find(path);
        if (!obj) {
            error = "no active object at " + path;
            return false;
        }
        // Find also reaches children that are switched off; pressing over them would do nothing.
        if (!obj->activeInHierarchy()) {
            error = "no active object at " + path + " (it is inactive)";
            return false;
        }
        auto p = engine_.ScreenPositionOf(*obj);
        if (!p) {
            error = "cannot tell where " + path + " is on screen";
            return false;
        }
        const Vector2Int screen = engine_.backend().ScreenSize();
        // Written as a negated test so that a NaN position fails as well. The right and top edges
        // are outside: on a screen 540 wide, x = 540 is refused.
        if (!(p->x >= 0 && p->y >= 0 && p->x < static_cast<float>(screen.x) &&
              p->y < static_cast<float>(screen.y))) {
            std::ostringstream where;
            where << path << " is off the screen (at " << p->x << ", " << p->y << " on " << screen.x << "x"
                  << screen.y << ")";
            error = where.str();
            return false;
        }
        at = *p;
        return true;
    };
    // A count of frames, 0 or more.
    auto frameCount = [&error](const std::string& text, int& n) {
        switch (ParseInt(text, n)) {
            case Number::Ok:
                // A negative count parses well but falls through to the message for a bad one.
                if (n >= 0) return true;
                [[fallthrough]];
            case Number::Bad:
                error = "bad frame count " + text;
                return false;
            case Number::OutOfRange:
                error = "frame count " + text + " is out of range (0 to " + std::to_string(INT_MAX) + ")";
                return false;
        }
        return false;
    };
    if (op == "wait") {
        int n = 0;
        if (!need(1) || !frameCount(w[1], n)) return false;
        RunFrames(n);
        return true;
    }
    if (op == "tap" || op == "hold") {
        if (!need(op == "tap" ? 1 : 2)) return false;
        int frames = 0;
        if (op == "hold") {
            const double step =
                engine_.options().fixedDeltaTime > 0 ? engine_.options().fixedDeltaTime : 1.0 / 60;
            // The finger stays down for whole frames; their count must fit an int.
            const double longest = std::floor(INT_MAX * step);
            double seconds = 0;
            // Bad durations are refused before the finger goes down, so a failed step leaves no
            // touch behind.
            switch (ParseReal(w[2], longest, seconds)) {
                case Number::Ok:
                    if (seconds >= 0) break;
                    [[fallthrough]];
                case Number::Bad:
                    error = "bad duration " + w[2];
                    return false;
                case Number::OutOfRange: {
                    std::ostringstream why;
                    // The default of six digits would print a limit like 35791394 as 3.57914e+07.
                    why.precision(12);
                    why << "duration " << w[2] << " is out of range (0 to " << longest << " seconds)";
                    error = why.str();
                    return false;
                }
            }
            // Rounds up so that the hold is not shorter than asked: with a step of 0.25, 0.6
            // seconds gives ceil(2.4) = 3 frames. The bound comes before the cast, as a double too
            // large for int must not be converted.
            frames = static_cast<int>(std::min<double>(std::ceil(seconds / step), INT_MAX));
        }
        Vector2 at;
        if (!target(w[1], at)) return false;
        // The press gets a frame of its own, then come the held frames, which are 0 for a tap. The
        // lift goes to the same position even if the object has moved meanwhile.
        engine_.input().PointerDown(0, at);
        RunFrames(1);
        RunFrames(frames);
        engine_.input().PointerUp(0, at);
        RunFrames(1);
        return true;
    }
    if (op == "down" || op == "move" || op == "up") {
        // The finger goes down, moves or lifts at `at`, and a frame runs.
        auto touch = [&](Vector2 at) {
            // Each of these steps handles one event, so a drag is written as down, one or more
            // moves and up, and the finger stays down between the lines.
            if (op == "down") engine_.input().PointerDown(0, at);
            if (op == "move") engine_.input().PointerMove(0, at);
            if (op == "up") engine_.input().PointerUp(0, at);
            RunFrames(1);
            return true;
        };
        if (w.size() == 2) {
            // Over an object: a drag that starts on a button and ends on the battlefield, say.
            Vector2 at;
            return target(w[1], at) && touch(at);
        }
        if (w.size() != 3) {
            error = "'" + op + "' takes 1 or 2 argument(s)";
            return false;
        }
        double x = 0, y = 0;
        // The limit of FLT_MAX keeps the conversion to float below within range.
        const Number nx = ParseReal(w[1], FLT_MAX, x), ny = ParseReal(w[2], FLT_MAX, y);
        if (nx == Number::Bad || ny == Number::Bad) {
            error = "bad position " + w[1] + " " + w[2];
            return false;
        }
        if (nx == Number::OutOfRange || ny == Number::OutOfRange) {
            error = "position " + w[1] + " " + w[2] + " is out of range";
            return false;
        }
        // Positions given as numbers are not checked against the screen, unlike those of an
        // object.
        return touch(Vector2{static_cast<float>(x), static_cast<float>(y)});
    }
    if (op == "await") {
        int limit = 0;
        if (!need(2) || !frameCount(w[2], limit)) return false;
        // Pressable: a press at the object's place would reach it (or a child of it), not whatever lies
        // over it or shows through a hidden panel.
        std::string why;
        auto pressable = [&] {
            Vector2 at;
            // target() leaves its reason in `error`; it is kept in `why` for the final message.
            if (!target(w[1], at)) {
                why = error;
                return false;
            }
            const ui::EventSystem* events = ui::EventSystem::current();
            GameObject* hit = events ? events->RaycastFirst(at) : nullptr;
            GameObject* obj = GameObject::Find(w[1]);
            // A label inside a button may be what the press hits first, so descendants of the
            // object count as well.
            if (hit && (hit == obj || hit->transform()->IsChildOf(obj->transform()))) return true;
            why = hit ? "a press there reaches " + Quote(PathOf(*hit)) : "a press there reaches no UI object";
            return false;
        };
        // Looks before running a frame: a limit of 0 checks once, and a limit of 3 checks up to
        // four times with three frames between.
        for (int frame = 0;; ++frame) {
            if (pressable()) {
                // Earlier tries may have left a message, which must not remain after success.
                error.clear();
                return true;
            }
            if (frame == limit || engine_.quitRequested()) {
                error = w[1] + " was not pressable within " + w[2] + " frames (" + why + ")";
                return false;
            }
            RunFrames(1);
        }
    }
    if (op == "expect") {
        if (!need(1)) return false;
        GameObject* obj = GameObject::Find(w[1]);
        // Find also returns objects that are switched off, so being found is not enough. Unlike
        // await, this neither waits nor asks for a place on screen.
        if (!obj || !obj->activeInHierarchy()) {
            error = "expected an active object at " + w[1];
            return false;
        }
        return true;
    }
    if (op == "screenshot") {
        if (!need(1)) return false;
        if (!engine_.SaveScreenshot(w[1], &error)) {
            // SaveScreenshot is given `error` for its reason, which is then put behind the file
            // name.
            error = "screenshot " + w[1] + " failed: " + error;
            return false;
        }
        return true;
    }
    if (op == "dump") {
        if (!need(0)) return false;
        // The paths are quoted where needed, so a printed line can be used as a step's argument.
        for (const std::string& path : ActiveObjectPaths()) *out_ << path << '\n';
        out_->flush();
        return true;
    }
    error = "unknown step '" + op + "'";
    return false;
}

}  // namespace engine
