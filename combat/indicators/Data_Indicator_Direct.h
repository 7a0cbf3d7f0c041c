// An aim direction only: an arrow of width 1 whose length is the shape's own number or the skill's range,
// reaching one body radius of the source further. It has no area, so its queries and its cast raise
// Data::NotImplementedError. A shared read-only asset of the package.
#pragma once

#include "combat/indicators/Data_Indicator_Base.h"

namespace Quor {

class Data_Indicator_Direct : public Data_Indicator_Base {
  public:
    float Get_Width(const Controller_Base* source, const Data_Skill_Base* skill,
                    const Data_Generater* data_generater,
                    const Data::Slot_Handler_Armor* slot_handler_armor) const override;
    float Get_Height(const Controller_Base* source, const Data_Skill_Base* skill,
                     const Data_Generater* data_generater,
                     const Data::Slot_Handler_Armor* slot_handler_armor) const override;
    void GetActors(Controller_Base& owner, std::vector<Controller_Base*>& list,
                   ExecuteInfo::Info& info) const override;
    void GetGeneraters(Controller_Base& owner, std::vector<GeneraterHandler_Custom*>& list,
                       ExecuteInfo::Info& info) const override;
};

}  // namespace Quor
