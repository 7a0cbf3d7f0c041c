// View culling that hides a world object by moving it to another rendering layer.
//
// Abstract (the object and its radius come from the subclass): the effect system's generated objects
// derive from it and name their hidden and shown layers by overriding the two layer getters. Without
// overrides both layers are 0. The component belongs to its object.
#pragma once

#include "foundation/render/CullMono_Base.h"

namespace Quor::Render {

class CullMono_Model : public CullMono_Base {
  public:
    void OnEvent_Hide() override;
    void OnEvent_Show() override;

    // The object's layer while hidden and while shown.
    virtual int LayerIndex_Hide() { return m_layerIndex_hide; }
    virtual int LayerIndex_Show() { return m_layerIndex_show; }

  private:
    int m_layerIndex_hide = 0;
    int m_layerIndex_show = 0;
};

}  // namespace Quor::Render
