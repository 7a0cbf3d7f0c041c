/*
 * Turns its object a little on each Update, at a speed that templates can set as m_speed.
 */
#include "foundation/render/RotateZAxis.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/templates/TemplateRegistry.h"

namespace Quor::EasyMono {

void RotateZAxis::RegisterTemplate() {
    engine::ui::TemplateRegistry::Register<RotateZAxis>("RotateZAxis", [](auto& s, RotateZAxis& r) {
        s.Prop("m_speed", r, &RotateZAxis::speed, &RotateZAxis::set_speed);
    });
}

void RotateZAxis::Awake() {
    m_transform = transform();
}

void RotateZAxis::Update() {
    // Scaling by frame time makes the speed per second: 90 over a 0.02 s frame turns by 1.8.
    if (m_transform != nullptr) m_transform->Rotate(m_speed * engine::Time::deltaTime());
}

}  // namespace Quor::EasyMono
