// The engine log: debug, info, warning and error lines to standard error, and to any attached sinks.
//
// Tests and the debug overlay attach a sink to read what was logged. Messages are plain UTF-8 strings.
// Debug lines (what a developer wants to know, such as which font or renderer was picked) are kept off
// standard error unless QUOR_LOG=debug is set in the environment or SetStderrLevel asks for them.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Debug, Info, Warning, Error };

class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view message);
    static void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
    static void Info(std::string_view message) { Write(LogLevel::Info, message); }
    static void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
    static void Error(std::string_view message) { Write(LogLevel::Error, message); }

    // Adds a sink; returns an id for RemoveSink.
    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Standard error output can be silenced (tests that provoke errors on purpose).
    static void SetEchoToStderr(bool echo);
    static bool echoToStderr();
    // Lowest level echoed to standard error (sinks always receive everything).
    static void SetStderrLevel(LogLevel level);
};

// Collects log lines while alive; handy in tests. By default it also keeps them off standard error
// (the lines a test provokes on purpose), restoring the echo when it goes.
class LogCapture {
  public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    explicit LogCapture(bool quiet = true);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    int Count(LogLevel level) const;

  private:
    int id_;
    bool quiet_;
    bool previousEcho_ = true;
    std::vector<Line> lines_;
};

}  // namespace engine
