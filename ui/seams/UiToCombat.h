// What the UI layer needs of the combat layer: what a skill cell shows of a skill record.
//
// The list cells Slot_Skill and Slot_Skill_Config show skill records (Data_Skill_Base and its kinds,
// which the combat layer defines); the UI layer holds them as their data-layer base and asks here for
// their frame, icon, name, unlock level and kind. combat/seams/UiToCombatImpl answers; main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "foundation/seams/Seam.h"

namespace engine {
class Sprite;
}

namespace Quor {

namespace Data {
class SoDataBase;
}

class UiToCombat : public Seam<UiToCombat> {
  public:
    static constexpr std::string_view kName = "UiToCombat";
    virtual ~UiToCombat() = default;

    struct SkillFacts {
        std::int64_t id = 0;
        std::shared_ptr<engine::Sprite> slotIcon;  // the frame of the skill's kind (SlotIcon), or null
        std::shared_ptr<engine::Sprite> icon;      // Icon(), or null
        std::string name;
        std::int32_t unlockPlayerLevel = 1;
        bool normalAtk = false;  // a Data_Skill_NormalAtk or a kind derived from it
    };
    // The facts of a skill record (Data_Skill_Base). Another record class is a std::invalid_argument
    // naming it. A sprite whose atlas cannot be loaded reads as null (logged).
    virtual SkillFacts Skill(const Data::SoDataBase& data_skill) = 0;

  protected:
    UiToCombat() = default;
};

}  // namespace Quor
