// What the UI layer needs of the battle layer: the main loadout's skill slots and the camera's view test.
//
// The skill build's remove button empties a slot of the main loadout; floating combat texts appear only over
// units the follow camera sees. Until the battle layer's loadouts land, the application installs a stand-in
// without a main loadout, whose loadout calls do nothing and whose view test is the camera service's.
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

    // CameraHandler.Check_IfInCameraView: whether (x, y), widened by `extraDistance`, lies in the main
    // camera's view (its half-diagonal around the camera, boundary included).
    virtual bool Check_IfInCameraView(float position_x, float position_y, float extraDistance) = 0;

  protected:
    UiToBattle() = default;
};

}  // namespace Quor
