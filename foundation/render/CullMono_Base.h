// View culling of a world object: hidden while it lies outside the camera's view, shown when it comes back.
//
// An abstract component of battlefield objects (actor bodies through CullMono_UI, generated objects
// through CullMono_Model). While CullCheck is on, the view test runs once per frame on the late battle
// tick (a removable listener of the game root's event hub) and calls OnEvent_Show or OnEvent_Hide on every
// test; the subclasses decide what hiding means. Objects stay alive and pooled while hidden. The component
// belongs to its object; it withdraws its listener when it goes away.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace Quor::Render {

class CullMono_Base : public engine::Component {
  public:
    ~CullMono_Base() override;

    // On: subscribes the view test to the late battle tick (exactly once, even when it was already on or
    // a battle's end dropped the subscription). Off: hides the object at once and unsubscribes.
    bool CullCheck() const { return m_cullCheck; }
    void set_CullCheck(bool on);
    // Whether hidden for being out of view. Setting it hides (true) or shows (false) at once.
    bool Culled() const { return m_culled; }
    void set_Culled(bool culled);

    // The transform whose local position is tested, and the radius added to the view distance.
    virtual engine::Transform* CullTrans() = 0;
    virtual float SelfRadius() = 0;
    // What hiding and showing do; the base does nothing.
    virtual void OnEvent_Hide() {}
    virtual void OnEvent_Show() {}

    // The view test (late battle tick): in view shows, out of view hides, on every call.
    void OnTick_CullCheck();

    void OnDestroy() override;

  private:
    void Unsubscribe();

    bool m_culled = false;
    bool m_cullCheck = false;
};

}  // namespace Quor::Render
