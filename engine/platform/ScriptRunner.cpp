#include "engine/platform/ScriptRunner.h"

#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

bool ParseInt(const std::string& s, int& out) {
    try {
        size_t used = 0;
        out = std::stoi(s, &used);
        return used == s.size();
    } catch (...) {
        return false;
    }
}

bool ParseFloat(const std::string& s, float& out) {
    try {
        size_t used = 0;
        out = std::stof(s, &used);
        return used == s.size() && std::isfinite(out);
    } catch (...) {
        return false;
    }
}

}  // namespace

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
        ++number;
        if (auto hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream ws(line);
        std::vector<std::string> words;
        for (std::string w; ws >> w;) words.push_back(w);
        if (words.empty()) continue;
        std::string error;
        if (!Step(words, error)) return {false, "line " + std::to_string(number) + ": " + error};
        if (engine_.quitRequested()) break;
    }
    return {};
}

void ScriptRunner::RunFrames(int n) {
    for (int i = 0; i < n && !engine_.quitRequested(); ++i) engine_.Frame();
}

bool ScriptRunner::Step(const std::vector<std::string>& w, std::string& error) {
    const std::string& op = w[0];
    auto need = [&](size_t n) {
        if (w.size() == n + 1) return true;
        error = "'" + op + "' takes " + std::to_string(n) + " argument(s)";
        return false;
    };
    auto target = [&](const std::string& path, Vector2& at) {
        GameObject* obj = GameObject::Find(path);
        if (!obj) {
            error = "no active object at " + path;
            return false;
        }
        auto p = engine_.ScreenPositionOf(*obj);
        if (!p) {
            error = "cannot tell where " + path + " is on screen";
            return false;
        }
        at = *p;
        return true;
    };
    if (op == "wait") {
        int n = 0;
        if (!need(1)) return false;
        if (!ParseInt(w[1], n) || n < 0) {
            error = "bad frame count " + w[1];
            return false;
        }
        RunFrames(n);
        return true;
    }
    if (op == "tap" || op == "hold") {
        if (!need(op == "tap" ? 1 : 2)) return false;
        float seconds = 0;
        if (op == "hold" && (!ParseFloat(w[2], seconds) || seconds < 0)) {
            error = "bad duration " + w[2];
            return false;
        }
        Vector2 at;
        if (!target(w[1], at)) return false;
        engine_.input().PointerDown(0, at);
        RunFrames(1);
        int frames = static_cast<int>(std::ceil(seconds / engine_.options().fixedDeltaTime));
        RunFrames(frames);
        engine_.input().PointerUp(0, at);
        RunFrames(1);
        return true;
    }
    if (op == "down" || op == "move" || op == "up") {
        if (!need(2)) return false;
        float x = 0, y = 0;
        if (!ParseFloat(w[1], x) || !ParseFloat(w[2], y)) {
            error = "bad position " + w[1] + " " + w[2];
            return false;
        }
        if (op == "down") engine_.input().PointerDown(0, {x, y});
        if (op == "move") engine_.input().PointerMove(0, {x, y});
        if (op == "up") engine_.input().PointerUp(0, {x, y});
        RunFrames(1);
        return true;
    }
    if (op == "expect") {
        if (!need(1)) return false;
        GameObject* obj = GameObject::Find(w[1]);
        if (!obj || !obj->activeInHierarchy()) {
            error = "expected an active object at " + w[1];
            return false;
        }
        return true;
    }
    if (op == "screenshot") {
        if (!need(1)) return false;
        if (!engine_.SaveScreenshot(w[1], &error)) {
            error = "screenshot " + w[1] + " failed: " + error;
            return false;
        }
        return true;
    }
    error = "unknown step '" + op + "'";
    return false;
}

}  // namespace engine
