// What the data layer needs of the battle layer: the main loadout (its level and the set-up calls the
// build pages push into it) and the battle HUD's auto-cast toggles.
//
// Until the battle layer lands, the application installs a stand-in: there is no main loadout (its level is
// unknown, the set-up calls and the level change do nothing) and no HUD.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "foundation/seams/Seam.h"

namespace Quor {

class DataToBattle : public Seam<DataToBattle> {
  public:
    static constexpr std::string_view kName = "DataToBattle";
    virtual ~DataToBattle() = default;

    // ---- The main loadout (BattleInfo_Base) ----
    // Its PlayerLevel; none while no main loadout is set up (the stores then use their own stand-ins).
    virtual std::optional<std::int32_t> MainPlayerLevel() = 0;
    // Changes its PlayerLevel by `delta` (the loadout keeps it at least 1).
    virtual void ChangeMainPlayerLevel(std::int32_t delta) = 0;
    // The set-up calls of a build-page switch, in the order the store makes them.
    virtual void UpdateMainArmorSlotId(int index, std::int64_t slotId) = 0;
    virtual void UpdateMainSlotHandlerArmor(int index) = 0;
    virtual void UpdateMainSkillId(int index, std::int64_t skillId) = 0;
    virtual void UpdateMainDataSkill(int index) = 0;
    virtual void UpdateMainPropertyLocalPlayer() = 0;

    // ---- The battle HUD ----
    // Switches off the auto-cast toggle of skill button `index`.
    virtual void SwitchOffSkillToggle(int index) = 0;

  protected:
    DataToBattle() = default;
};

}  // namespace Quor
