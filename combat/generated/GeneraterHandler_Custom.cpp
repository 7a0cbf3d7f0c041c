#include "combat/generated/GeneraterHandler_Custom.h"

#include "engine/core/Transform.h"

namespace Quor {

void GeneraterHandler_Custom::set_Scale(float scale) {
    m_scale = scale;
    transform()->set_localScale({scale, scale, scale});
}

float GeneraterHandler_Custom::SelfRadius() {
    return m_data_generater != nullptr ? m_scale * m_data_generater->LongerEdge() : 0.0f;
}

}  // namespace Quor
