/*
 * Keeps the latest messages in a short queue and paints them, with a smoothed frame rate, over the
 * screen. The static log calls go through Keep to one shared instance, which is created on demand.
 * Enabling the component registers a draw callback with the immediate-mode GUI; the callback asks
 * the switch on each pass, so the overlay can be toggled without registering again. Update feeds
 * the frame time that the label inverts.
 */
#include "foundation/tools/LogHelper.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"

namespace Quor::Tools {

namespace {

engine::Ref<LogHelper>& InstanceRef() {
    static engine::Ref<LogHelper> instance;
    return instance;
}

// The developer switch: unset until first asked, then QUOR_DEBUG_OVERLAY decides unless a setter did.
std::optional<bool>& Switch() {
    static std::optional<bool> enabled;
    return enabled;
}

bool EnvironmentSwitch() {
    const char* value = std::getenv("QUOR_DEBUG_OVERLAY");
    // Only the exact text 1 counts: "true" or "01" give false. The null test must come first,
    // since a std::string cannot be built from a null pointer.
    return value && std::string(value) == "1";
}

engine::ui::ImmediateGui::Style MakeStyle(engine::Color color) {
    engine::ui::ImmediateGui::Style style;
    style.fontSize = static_cast<float>(LogHelper::FONT_SIZE);
    style.alignment = engine::ui::TextAnchor::MiddleLeft;
    style.bold = true;
    style.textColor = color;
    return style;
}

void Keep(LogHelper::LogLevel level, std::string message) {
    if (LogHelper* helper = LogHelper::Instance()) helper->Enqueue({level, std::move(message)});
}

}  // namespace

LogHelper::LogHelper()
    : m_style_info(MakeStyle({0, 0, 0, 1})),
      m_style_warning(MakeStyle({0.66f, 0.55f, 0, 1})),
      m_style_error(MakeStyle({1, 0, 0, 1})) {}

LogHelper* LogHelper::Instance() {
    engine::Ref<LogHelper>& instance = InstanceRef();
    // A live helper is returned before the engine is asked about, so null means that there is
    // neither a helper nor a running engine.
    if (LogHelper* helper = instance.get()) return helper;
    if (!engine::Engine::current()) return nullptr;
    engine::GameObject* object = engine::GameObject::Create("Logger");
    instance = object->AddComponent<LogHelper>();
    engine::GameObject::DontDestroyOnLoad(object);
    return instance.get();
}

void LogHelper::Info(std::string message) {
    Keep(LogLevel::Info, std::move(message));
}
void LogHelper::Warning(std::string message) {
    Keep(LogLevel::Warning, std::move(message));
}
void LogHelper::Error(std::string message) {
    Keep(LogLevel::Error, std::move(message));
}

bool LogHelper::overlayEnabled() {
    std::optional<bool>& enabled = Switch();
    // The environment is read only while no value is stored, so a setter called before the first
    // question keeps the variable from being read at all.
    if (!enabled) enabled = EnvironmentSwitch();
    return *enabled;
}

void LogHelper::SetOverlayEnabled(bool enabled) {
    Switch() = enabled;
}

void LogHelper::Enqueue(Log log) {
    while (logQueue_.size() >= MAX_NUMBER) logQueue_.pop_front();
    logQueue_.push_back(std::move(log));
}

// ---- Drawing ----

void LogHelper::OnEnable() {
    // The callback captures `this`, so the registration must not outlive the helper. The same
    // pointer is the key by which OnDisable removes it.
    if (auto* gui = engine::ui::ImmediateGui::Instance())
        gui->Register(this, [this](engine::ui::ImmediateGui& g) {
            if (overlayEnabled()) OnGUI(g);
        });
}

void LogHelper::OnDisable() {
    if (auto* gui = engine::ui::ImmediateGui::current()) gui->Unregister(this);
}

// The label reads the real frame time rather than the scaled one: while a pause page holds the time scale at
// 0, a scaled frame time falls towards 0 and its inverse towards infinity, which is no frame rate at all.
void LogHelper::Update() {
    const float dt = engine::Time::unscaledDeltaTime();
    // The first positive frame time is taken as it is; later ones move the value a tenth of the
    // way. Holding 0.020 s, a frame of 0.030 s gives 0.021 s, so the label goes from 50 to about
    // 48.
    smoothFrameTime_ = smoothFrameTime_ > 0 ? smoothFrameTime_ + (dt - smoothFrameTime_) * 0.1f : dt;
}

float LogHelper::framesPerSecond() const {
    return smoothFrameTime_ > 0 ? 1.f / smoothFrameTime_ : 0.f;
}

void LogHelper::OnGUI(engine::ui::ImmediateGui& gui) {
    gui.Label(m_rect2, engine::text::FormatComposite("Fps:{0:f0}", framesPerSecond()), m_style_error);
    // Works on a copy, so the steps of 30 do not add up from pass to pass: five messages sit at y
    // 0, 30, 60, 90 and 120.
    engine::Rect line = m_rect;
    for (const Log& log : logQueue_) {
        gui.Label(line, log.message, StyleOf(log.level));
        line.y += 30;
    }
}

const engine::ui::ImmediateGui::Style& LogHelper::StyleOf(LogLevel level) const {
    switch (level) {
        case LogLevel::Info:
            return m_style_info;
        case LogLevel::Warning:
            return m_style_warning;
        case LogLevel::Error:
            return m_style_error;
    }
    throw std::logic_error("<LogHelper.OnGUI> error,reason:log level " +
                           std::to_string(static_cast<int>(level)) + " is not implemented.");
}

}  // namespace Quor::Tools
