// The skill pool of the game: per-unit copies of the skill assets, and the units' combos.
//
// Tools::Pool_Skill over the combat layer's classes: copies of Data_Skill_Base kinds by (SkillType, id),
// loaded from "<SkillType member name>_<id>" and restored through the clamping setters when given back
// (the common kind's two base values too), and SkillCombo records that come back as new combos.
#pragma once

#include "combat/skills/Data_Skill_Base.h"
#include "combat/skills/SkillCombo.h"
#include "foundation/tools/Pool_Skill.h"

namespace Quor {

using SkillPool = Tools::Pool_Skill<Data_Skill_Base, Data_Skill_Common, SkillCombo>;

}  // namespace Quor
