// LogHelper: the developer overlay with the frame rate and the last five messages logged through it.
//
// One LogHelper lives on the object "Logger", made by the first use of Instance() and kept across scene
// loads; it keeps the messages, oldest first, and draws them in the engine's immediate-mode GUI pass on top
// of every screen. No game code calls it; it is a developer aid and draws nothing unless switched on: by
// SetOverlayEnabled(true), or by the environment variable QUOR_DEBUG_OVERLAY=1, read once at the first
// question. Messages are kept whether the overlay shows or not.
#pragma once

#include <cstddef>
#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/canvas/ImmediateGui.h"

namespace Quor::Tools {

class LogHelper final : public engine::Component {
  public:
    enum class LogLevel { Info = 0, Warning = 1, Error = 2 };

    // One kept message.
    struct Log {
        LogLevel level = LogLevel::Info;
        std::string message;
    };

    static constexpr std::size_t MAX_NUMBER = 5;  // messages kept
    static constexpr int FONT_SIZE = 30;          // font size of the overlay, GUI units

    // The overlay, made with its object "Logger" on first use; null when no engine runs.
    static LogHelper* Instance();

    // Keep a message at that level (dropped when no engine runs).
    static void Info(std::string message);
    static void Warning(std::string message);
    static void Error(std::string message);

    // ---- Developer switch ----
    static bool overlayEnabled();
    static void SetOverlayEnabled(bool enabled);

    // Keeps `log`: when five are kept already the oldest is dropped first. A level outside the three is kept
    // too; drawing it fails (see OnGUI).
    void Enqueue(Log log);
    const std::deque<Log>& LogQueue() const { return logQueue_; }

    // One GUI pass: the frame-rate label at m_rect2 in the error style, then the kept messages oldest first,
    // from m_rect down, 30 units apart, each in its level's style. A message of an unknown level ends the
    // pass with std::logic_error ("<LogHelper.OnGUI> error,reason:...").
    void OnGUI(engine::ui::ImmediateGui& gui);
    // The frame rate the label shows, from the smoothed real frame time (0 before the first frame).
    float framesPerSecond() const;

    LogHelper();
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    const engine::ui::ImmediateGui::Style& StyleOf(LogLevel level) const;

    std::deque<Log> logQueue_;
    engine::Rect m_rect{0, 0, 0, 30};      // first message line (GUI units: pixels from the top-left)
    engine::Rect m_rect2{900, 100, 0, 0};  // frame-rate label
    engine::ui::ImmediateGui::Style m_style_info;
    engine::ui::ImmediateGui::Style m_style_warning;
    engine::ui::ImmediateGui::Style m_style_error;
    float smoothFrameTime_ = 0;  // seconds, exponentially smoothed over about ten frames of real time
};

}  // namespace Quor::Tools
