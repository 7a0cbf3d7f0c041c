/*
 * Keeps one handler object that holds timed circles, ages them each update and draws them from a
 * callback registered with the immediate GUI. The handler reference and the developer switch are
 * function-local statics, created on first use. The callback exists only between OnEnable and
 * OnDisable, and it asks the switch on every draw.
 */
#include "foundation/tools/GizmosHelper.h"

#include <cstddef>
#include <cstdlib>
#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Time.h"

namespace Quor::Tools {

namespace {

engine::Ref<GizmosHelper::GizmosHandler>& InstanceRef() {
    static engine::Ref<GizmosHelper::GizmosHandler> instance;
    return instance;
}

// The developer switch: unset until first asked, then QUOR_DEBUG_OVERLAY decides unless a setter did.
std::optional<bool>& Switch() {
    static std::optional<bool> enabled;
    return enabled;
}

// White outlines, the usual colour of editor gizmos.
constexpr engine::Color kOutline{1, 1, 1, 1};

}  // namespace

GizmosHelper::GizmosHandler* GizmosHelper::Instance() {
    engine::Ref<GizmosHandler>& instance = InstanceRef();
    // A reference that no longer yields a handler falls through to creation.
    if (GizmosHandler* handler = instance.get()) return handler;
    if (!engine::Engine::current()) return nullptr;
    engine::GameObject* object = engine::GameObject::Create("[Gizmos]");
    instance = object->AddComponent<GizmosHandler>();
    return instance.get();
}

bool GizmosHelper::enabled() {
    std::optional<bool>& on = Switch();
    // A SetEnabled call made before the first question fills the optional, so the environment is
    // then never read. Only the exact text "1" turns drawing on.
    if (!on) {
        const char* value = std::getenv("QUOR_DEBUG_OVERLAY");
        on = value && std::string(value) == "1";
    }
    return *on;
}

void GizmosHelper::SetEnabled(bool enabled) {
    Switch() = enabled;
}

// ---- GizmosHandler ----

void GizmosHelper::GizmosHandler::Add(GizmosItem gizmosItem) {
    m_list.push_back(gizmosItem);
}

void GizmosHelper::GizmosHandler::Update() {
    const float dt = engine::Time::deltaTime();
    // Going backwards, an erase shifts only items already aged. With timers 0.5, 0.01, 1 and dt
    // 0.02, the middle one is erased and the first still becomes 0.48.
    for (size_t i = m_list.size(); i-- > 0;) {
        m_list[i].m_timer -= dt;
        if (m_list[i].m_timer <= 0) m_list.erase(m_list.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void GizmosHelper::GizmosHandler::OnDrawGizmos(engine::ui::ImmediateGui& gui) {
    for (const GizmosItem& item : m_list) gui.DrawWireCircle(item.m_pos, item.m_radius, kOutline);
}

void GizmosHelper::GizmosHandler::OnEnable() {
    // The callback captures this, so OnDisable must unregister it under the same key.
    if (auto* gui = engine::ui::ImmediateGui::Instance())
        gui->Register(this, [this](engine::ui::ImmediateGui& g) {
            if (GizmosHelper::enabled()) OnDrawGizmos(g);
        });
}

void GizmosHelper::GizmosHandler::OnDisable() {
    if (auto* gui = engine::ui::ImmediateGui::current()) gui->Unregister(this);
}

}  // namespace Quor::Tools
