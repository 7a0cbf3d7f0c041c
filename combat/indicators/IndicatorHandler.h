// The component on each aim indicator object: its rect transform, canvas group (alpha 0 hides it), image
// and the image's own material.
//
// Each part is looked up on the object the first time it is asked for and kept. The material is a copy of
// the image's, made on first use and given back to the image, so a shader parameter set on one indicator
// leaves the others as they are. Main thread only.
#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"

namespace engine {
class Material;
namespace ui {
class CanvasGroup;
class Image;
}  // namespace ui
}  // namespace engine

namespace Quor {

class IndicatorHandler : public engine::Component {
  public:
    engine::RectTransform* RecT();
    // Null when the object has none.
    engine::ui::CanvasGroup* Group();
    engine::ui::Image* Image();
    // Null without an image.
    engine::Material* ImageMaterial();

  private:
    engine::RectTransform* m_recT = nullptr;
    engine::Ref<engine::ui::CanvasGroup> m_group;
    engine::Ref<engine::ui::Image> m_image;
    std::shared_ptr<engine::Material> m_imageMaterial;
};

}  // namespace Quor
