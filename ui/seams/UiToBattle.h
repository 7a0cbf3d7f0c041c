// What the UI layer needs of the battle layer: the main loadout's skill slots.
//
// The skill build's remove button empties a slot of the main loadout. Until the battle layer lands, the
// application installs a stand-in without a main loadout, whose calls do nothing.
#pragma once

#include <cstdint>
#include <string_view>

#include "foundation/seams/Seam.h"

namespace Quor {

class UiToBattle : public Seam<UiToBattle> {
  public:
    static constexpr std::string_view kName = "UiToBattle";
    virtual ~UiToBattle() = default;

    // Puts a skill id into skill slot `index` of the main loadout (`BattleInfo_Base.Update_SkillId`).
    virtual void UpdateMainSkillId(int index, std::int64_t skillId) = 0;

  protected:
    UiToBattle() = default;
};

}  // namespace Quor
