// Plays a headless input script against a running engine: waits, taps on objects by name path,
// raw touches, long presses and screenshots.
//
// A script is text, one step a line ('#' starts a comment):
//   wait N                 run N frames
//   tap PATH               press and release over the object at PATH ("Canvas/Panel_Login/Button_Login")
//   hold PATH SECONDS      press over PATH, keep the finger down for SECONDS, release
//   down X Y / move X Y / up X Y   raw touch 0 at screen pixels (origin bottom-left)
//   expect PATH            check that an active object is at PATH (fails the run otherwise)
//   screenshot FILE        save the last frame as PNG
// A step that cannot be done (unknown step, no such object, object inactive, bad number) or an expectation
// that does not hold stops the run with a message naming the line.
#pragma once

#include <string>
#include <vector>

namespace engine {

class Engine;

class ScriptRunner {
public:
    struct Result {
        bool ok = true;
        std::string error;  // "line 3: no object at Canvas/Missing"
    };

    explicit ScriptRunner(Engine& engine) : engine_(engine) {}

    Result RunFile(const std::string& path);
    Result RunText(const std::string& text);

private:
    bool Step(const std::vector<std::string>& words, std::string& error);
    void RunFrames(int n);

    Engine& engine_;
};

}  // namespace engine
