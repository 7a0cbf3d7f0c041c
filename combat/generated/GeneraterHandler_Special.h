// A generated object with a behaviour of its own, addressed by the location of its template (the kinds of
// Enum_ParticleType::GeneraterSpecialType); its one kind is the grappling hook (GeneraterHandler_抓钩).
//
// Create takes it from the pool of its location, clears its effects and calls OnInit; OnRecycle gives it
// back to that pool. Its radius is the larger side of the size authored on its template. Main thread only.
#pragma once

#include <string>

#include "actor/events/ExecuteInfo.h"
#include "combat/generated/GeneraterHandler_Base.h"
#include "data/records/Enum_ParticleType.h"

namespace Quor {

class GeneraterHandler_Special : public GeneraterHandler_Base {
  public:
    // The pooled object of the kind's location, its effects cleared and OnInit(location, owner, position,
    // info) called. Null, with nothing made, when the owner is not alive. A template without a special
    // object raises std::logic_error; a kind outside the enumeration Data::NotImplementedError.
    static GeneraterHandler_Special* Create(Data::Enum_ParticleType::GeneraterSpecialType type,
                                            Controller_Base& owner, engine::Vector2 targetPosition,
                                            ExecuteInfo::Info& info);

    // Keeps the location, puts the object on the battlefield and takes the owner.
    virtual void OnInit(const std::string& location, Controller_Base& owner, engine::Vector2 targetPosition,
                        ExecuteInfo::Info& info);
    // Back to the pool of its location.
    void OnRecycle() override;

    // The larger component of the authored size.
    float SelfRadius() override;

    engine::Vector2 m_size{1, 1};  // authored on the template
    std::string m_location;

  protected:
    GeneraterHandler_Special() = default;
};

}  // namespace Quor
