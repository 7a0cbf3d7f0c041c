/*
 * Gives an aim arrow its drawn size and refuses both list queries, since a direction encloses
 * nothing.
 */
#include "combat/indicators/Data_Indicator_Direct.h"

#include "actor/unit/Controller_Base.h"
#include "data/records/NotImplementedError.h"

namespace Quor {

float Data_Indicator_Direct::Get_Width(const Controller_Base*, const Data_Skill_Base*, const Data_Generater*,
                                       const Data::Slot_Handler_Armor*) const {
    // Fixed, so the m_width read with the asset has no effect on this kind.
    return 1;
}

float Data_Indicator_Direct::Get_Height(const Controller_Base* source, const Data_Skill_Base* skill,
                                        const Data_Generater*, const Data::Slot_Handler_Armor*) const {
    // Only the range flag counts here; the effect, generated-object and armour settings leave the
    // length alone. A range of 6 with a body radius of 0.5 gives 6.5, or 6 without a source.
    float height = m_changedByRange ? RangeOr(skill, m_height) : m_height;
    if (source != nullptr) height += source->BodyRadius();
    return height;
}

void Data_Indicator_Direct::GetActors(Controller_Base&, std::vector<Controller_Base*>&,
                                      ExecuteInfo::Info&) const {
    // Thrown before the list is touched, so the caller's entries stay as they were.
    throw Data::NotImplementedError("<GetActors> error,reason:the direction shape " + location() +
                                    " has no area.");
}

void Data_Indicator_Direct::GetGeneraters(Controller_Base&, std::vector<GeneraterHandler_Custom*>&,
                                          ExecuteInfo::Info&) const {
    throw Data::NotImplementedError("<GetGeneraters> error,reason:the direction shape " + location() +
                                    " has no area.");
}

}  // namespace Quor
