// An area shape: where a skill acts. The area searches ask it for the units and the generated objects
// inside it, measured from the owner.
//
// Abstract; its kinds (circle, sector, rectangle, direction) give the queries. Each query takes the skill,
// the generated object and the armour piece from the run's record, adds what lies inside to the caller's
// list unless it is there already (the list is not emptied first) and leaves the team filters to the
// caller. A shared read-only asset of the package; main thread only, and no two queries interleave.
#pragma once

#include <vector>

#include "actor/events/ExecuteInfo.h"
#include "data/records/SoDataBase.h"

namespace Quor {

class Controller_Base;
class GeneraterHandler_Custom;

class Data_Indicator_Base : public Data::SoDataBase {
  public:
    // Adds the units inside the shape to `list`.
    virtual void GetActors(Controller_Base& owner, std::vector<Controller_Base*>& list,
                           ExecuteInfo::Info& info) const = 0;
    // Adds the shown generated objects inside the shape to `list`.
    virtual void GetGeneraters(Controller_Base& owner, std::vector<GeneraterHandler_Custom*>& list,
                               ExecuteInfo::Info& info) const = 0;

  protected:
    Data_Indicator_Base() = default;
};

}  // namespace Quor
