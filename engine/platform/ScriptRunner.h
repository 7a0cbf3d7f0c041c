// Plays a headless input script against a running engine: waits, taps on objects by name path,
// raw touches, long presses, screenshots and listings of the objects there are.
//
// A script is text, one step a line ('#' starts a comment):
//   wait N                 run N frames
//   tap PATH               press and release over the active object at PATH ("Boot/UI/Button_StoreLogin")
//   hold PATH SECONDS      press over PATH, keep the finger down for SECONDS, release
//   down X Y / move X Y / up X Y   raw touch 0 at screen pixels (origin bottom-left)
//   down PATH / move PATH / up PATH   the same over the active object at PATH (a drag from a button:
//                          down PATH, move X Y, up X Y); each raw touch step runs one frame
//   expect PATH            check that an active object is at PATH (fails the run otherwise)
//   await PATH N           run frames until a press at PATH would reach it (active, on the screen and
//                          the topmost UI hit there, or a child of it), at most N; fails after N frames
//   screenshot FILE        save the last frame as PNG
//   dump                   write the paths of every active object, one a line, to standard output
// An argument with spaces (or a '#') is written in double quotes: tap "Canvas/Panel Shop/Button Buy";
// inside quotes \" is a quote and \\ a backslash. A step's name is never quoted. A step that cannot be done
// (unknown step, no such object, object inactive or off the screen, bad or out-of-range number, unclosed
// quote) or an expectation that does not hold stops the run with a message naming the line.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace engine {

class Engine;
class GameObject;

class ScriptRunner {
  public:
    struct Result {
        bool ok = true;
        std::string error;  // "line 3: no active object at Canvas/Missing"
    };

    explicit ScriptRunner(Engine& engine);

    Result RunFile(const std::string& path);
    Result RunText(const std::string& text);
    // Where `dump` writes (standard output unless set).
    void SetOutput(std::ostream& out) { out_ = &out; }

    // The name paths of every active object of the current world, parents before their children, in
    // the order of the roots and of the siblings; a path a script must quote comes quoted.
    static std::vector<std::string> ActiveObjectPaths();
    // Splits one script line into words: blanks separate, double quotes group, '#' outside quotes ends
    // the line. False (with the reason) for an unclosed quote.
    static bool SplitWords(const std::string& line, std::vector<std::string>& words, std::string& error);
    // A word as a script must write it: quoted when it holds blanks, quotes, '#' or backslashes.
    static std::string Quote(const std::string& word);

  private:
    // The name path of `obj` from its root.
    static std::string PathOf(const GameObject& obj);
    bool Step(const std::vector<std::string>& words, std::string& error);
    void RunFrames(int n);

    Engine& engine_;
    std::ostream* out_;
};

}  // namespace engine
