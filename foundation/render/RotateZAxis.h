// A decoration that spins its object about the z axis at a steady speed on scaled time.
//
// Placed on template objects (keyword icons, loading marks); the speed is a template field, 360 degrees
// per second unless set. It stands still while the time scale is 0. The component belongs to its object.
#pragma once

#include "engine/core/Component.h"

namespace engine {
class Transform;
}

namespace Quor::EasyMono {

class RotateZAxis : public engine::Component {
  public:
    // Registers the template component "RotateZAxis" (field "m_speed"); safe to call more than once.
    static void RegisterTemplate();

    float speed() const { return m_speed; }
    void set_speed(float degreesPerSecond) { m_speed = degreesPerSecond; }

    void Awake() override;
    // Turns by m_speed × the frame's scaled time, counter-clockwise, in the object's own space.
    void Update() override;

  private:
    float m_speed = 360;
    engine::Transform* m_transform = nullptr;
};

}  // namespace Quor::EasyMono
