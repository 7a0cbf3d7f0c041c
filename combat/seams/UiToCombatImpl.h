// The combat layer's side of UiToCombat: what the skill list cells show of a skill record.
//
// Installed once by the application's start-up; main thread only.
#pragma once

#include "ui/seams/UiToCombat.h"

namespace Quor {

class UiToCombatImpl final : public UiToCombat {
  public:
    SkillFacts Skill(const Data::SoDataBase& data_skill) override;
};

}  // namespace Quor
