// The ordinary generated object, driven by its designer data (Data_Generater): its radius is its scale times
// the data's longer half side.
//
// What the searches of generated objects and the statistics read of it is here: the owner and initial
// team (GeneraterHandler_Base), the data, the scale and the radius. Its making (OnInit), ticks, contacts and
// recycling come with the generate step's objects; until then nothing in the game makes one, so the kind
// stays abstract (OnRecycle). Main thread only.
#pragma once

#include <memory>

#include "combat/generated/Data_Generater.h"
#include "combat/generated/GeneraterHandler_Base.h"

namespace Quor {

class GeneraterHandler_Custom : public GeneraterHandler_Base {
  public:
    // The object's data, or null before it was made from one.
    const std::shared_ptr<const Data_Generater>& DataGenerater() const { return m_data_generater; }

    float Scale() const { return m_scale; }
    // Sets the scale and the transform's uniform local scale.
    void set_Scale(float scale);

    // Scale × the data's LongerEdge; 0 without data.
    float SelfRadius() override;

  protected:
    GeneraterHandler_Custom() = default;

    std::shared_ptr<const Data_Generater> m_data_generater;
    float m_scale = 1;
};

}  // namespace Quor
