/*
 * Hiding and showing switch the object's layer, asking the overridable getters afresh each time.
 */
#include "foundation/render/CullMono_Model.h"

#include "engine/core/GameObject.h"

namespace Quor::Render {

void CullMono_Model::OnEvent_Hide() {
    gameObject()->set_layer(LayerIndex_Hide());
}

void CullMono_Model::OnEvent_Show() {
    gameObject()->set_layer(LayerIndex_Show());
}

}  // namespace Quor::Render
