// An icon on a unit's body as the unit's state component sees it: a control icon (the main control under
// the body with its countdown, or one of the row beside it) or a protective icon circling the body.
//
// The icons are the battle layer's pooled widgets; the state component takes them through
// ActorToBattle::Get_BodyIcon and never names their classes. It holds each one as a BodyIconHandle, which
// reads as empty once the widget is destroyed (a scene change) or given back: every hand-out has its own
// number, so a handle from an earlier hand-out never reaches the widget's later user, and giving an icon back
// through its handle can happen once only. Main thread only.
#pragma once

#include <cstdint>

#include "actor/components/Enum_State.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace Quor {

class Controller_Base;

class BodyIcon {
  public:
    enum class Kind : std::uint8_t { Control, BodyRotate };

    virtual ~BodyIcon() = default;

    // Binds the icon to its keyword (and, for a control icon, to the unit shown: its timed state drives the
    // countdown).
    virtual void Init(Enum_State::KeywordType keyword, Controller_Base& owner) = 0;
    // A control icon's place: 0 the main control, k ≥ 1 the k-th of the row beside it. A protective icon
    // has no place and ignores it.
    virtual void set_Index(int /*index*/) {}
    // The widget's own rectangle.
    virtual engine::RectTransform* Rect() = 0;
    // Unbinds the icon and returns it to its pool; every handle of this hand-out reads as empty afterwards.
    virtual void GiveBack() = 0;

    // The number of the current hand-out (moved on by each hand-out and each giving back).
    std::uint32_t HandOut() const { return m_handOut; }

  protected:
    BodyIcon() = default;
    BodyIcon(const BodyIcon&) = default;
    BodyIcon& operator=(const BodyIcon&) = default;
    void NextHandOut() { ++m_handOut; }

  private:
    std::uint32_t m_handOut = 0;
};

// One hand-out of a body icon, held across frames.
class BodyIconHandle {
  public:
    BodyIconHandle() = default;
    // `component` is the icon's own widget component (the one the pool hands out).
    BodyIconHandle(engine::Component* component, BodyIcon* icon)
        : m_component(component), m_icon(icon), m_handOut(icon != nullptr ? icon->HandOut() : 0) {}

    // The icon while its widget lives and this hand-out is not over; else null.
    BodyIcon* Get() const {
        return m_component.get() != nullptr && m_icon != nullptr && m_icon->HandOut() == m_handOut ? m_icon
                                                                                                   : nullptr;
    }
    explicit operator bool() const { return Get() != nullptr; }
    // Gives the icon back once (nothing when the handle is already empty) and empties the handle.
    void GiveBack() {
        if (BodyIcon* icon = Get()) icon->GiveBack();
        *this = BodyIconHandle();
    }

  private:
    engine::Ref<engine::Component> m_component;
    BodyIcon* m_icon = nullptr;
    std::uint32_t m_handOut = 0;
};

}  // namespace Quor
