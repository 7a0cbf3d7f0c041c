/*
 * Passes each log line to standard error and to the attached sinks. The sink list, the echo switch
 * and the level share one state, built on first use and guarded by a mutex. The level filters only
 * standard error; sinks get every line. LogCapture is such a sink, storing lines for as long as it
 * lives.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <utility>
#include <vector>

namespace engine {
namespace {

// QUOR_LOG=debug|info|warning|error sets the lowest level echoed to standard error (info by default).
LogLevel LevelFromEnvironment() {
    const char* v = std::getenv("QUOR_LOG");
    if (!v) return LogLevel::Info;
    if (std::strcmp(v, "debug") == 0) return LogLevel::Debug;
    if (std::strcmp(v, "warning") == 0) return LogLevel::Warning;
    if (std::strcmp(v, "error") == 0) return LogLevel::Error;
    return LogLevel::Info;
}

struct LogState {
    std::mutex mutex;
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextId = 1;
    bool echo = true;
    // The environment is read once, when the state is first built; later changes go through
    // SetStderrLevel.
    LogLevel stderrLevel = LevelFromEnvironment();
};

LogState& State() {
    static LogState state;
    return state;
}

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "[debug] ";
        case LogLevel::Info:
            return "[info] ";
        case LogLevel::Warning:
            return "[warning] ";
        case LogLevel::Error:
            return "[error] ";
    }
    return "";
}

}  // namespace

void Log::Write(LogLevel level, std::string_view message) {
    auto& s = State();
    // Sinks are copied under the lock and called after it is released, so a sink may itself log or
    // add and remove sinks without deadlocking on the non-recursive mutex.
    std::vector<Sink> sinks;
    {
        std::lock_guard lock(s.mutex);
        if (s.echo && level >= s.stderrLevel)
            std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
        for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
    }
    for (auto& sink : sinks) sink(level, message);
}

int Log::AddSink(Sink sink) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    // Ids count up from 1 and are not handed out again after a removal.
    int id = s.nextId++;
    s.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    std::erase_if(s.sinks, [id](const auto& p) { return p.first == id; });
}

void Log::SetEchoToStderr(bool echo) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

void Log::SetStderrLevel(LogLevel level) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.stderrLevel = level;
}

bool Log::echoToStderr() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.echo;
}

LogCapture::LogCapture(bool quiet) : quiet_(quiet) {
    id_ = Log::AddSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
    if (quiet_) {
        // Quiet captures must end in reverse order of creation: an inner one saves false, and
        // ending it last would leave the echo off.
        previousEcho_ = Log::echoToStderr();
        Log::SetEchoToStderr(false);
    }
}

LogCapture::~LogCapture() {
    // The sink holds this object's address, so it is detached before lines_ is destroyed.
    Log::RemoveSink(id_);
    if (quiet_) Log::SetEchoToStderr(previousEcho_);
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& l : lines_) n += l.level == level;
    return n;
}

}  // namespace engine
