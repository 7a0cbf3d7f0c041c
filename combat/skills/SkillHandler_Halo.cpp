#include "combat/skills/SkillHandler_Halo.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "data/records/NotImplementedError.h"

namespace Quor {
namespace {

const Data_Skill_Halo& CheckedHalo(const std::shared_ptr<Data_Skill_Base>& data_skill) {
    const auto* halo = dynamic_cast<const Data_Skill_Halo*>(data_skill.get());
    if (halo == nullptr) {
        throw std::invalid_argument("SkillHandler_Halo: the skill " +
                                    std::to_string(data_skill ? data_skill->Id() : 0) + " is not a halo");
    }
    return *halo;
}

}  // namespace

SkillHandler_Halo::SkillHandler_Halo(Controller_Base& owner, Slot_Battle* slot_battle,
                                     std::shared_ptr<Data_Skill_Base> data_skill)
    : SkillHandler_Base(owner, slot_battle, (CheckedHalo(data_skill), std::move(data_skill))) {
    m_data_skill_halo = dynamic_cast<Data_Skill_Halo*>(Data_Skill().get());
}

float SkillHandler_Halo::ChantTotalTime() const {
    throw Data::NotImplementedError("SkillHandler_Halo: a halo never chants");
}

void SkillHandler_Halo::set_Data_Skill(std::shared_ptr<Data_Skill_Base> data_skill) {
    CheckedHalo(data_skill);
    SkillHandler_Base::set_Data_Skill(std::move(data_skill));
    m_data_skill_halo = dynamic_cast<Data_Skill_Halo*>(Data_Skill().get());
}

bool SkillHandler_Halo::BaseCheck(bool) {
    throw Data::NotImplementedError("SkillHandler_Halo: a halo has no cast check");
}

}  // namespace Quor
