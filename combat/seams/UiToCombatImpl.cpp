/*
 * Flattens a skill record into the plain facts a list cell shows, once the record has proved to be
 * a skill.
 */
#include "combat/seams/UiToCombatImpl.h"

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "combat/skills/Data_Skill_Base.h"
#include "foundation/tools/BundlePool.h"
#include "ui/cells/Slot_Base.h"

namespace Quor {

UiToCombat::SkillFacts UiToCombatImpl::Skill(const Data::SoDataBase& data_skill) {
    // Casting the pointer gives null on a mismatch, so the error can name both the record and its
    // actual class.
    const auto* skill = dynamic_cast<const Data_Skill_Base*>(&data_skill);
    if (skill == nullptr) {
        throw std::invalid_argument("UiToCombat: the record \"" + data_skill.name() + "\" is a " +
                                    Tools::BundlePool::UnqualifiedName(typeid(data_skill)) +
                                    ", not a Data_Skill_Base");
    }
    SkillFacts facts;
    facts.id = skill->Id();
    // The getter goes in as a lambda, so it runs inside TrySprite and not before the call.
    facts.slotIcon =
        Slot_Base::TrySprite([skill] { return skill->SlotIcon(); }, "frame of the skill " + skill->m_name);
    facts.icon =
        Slot_Base::TrySprite([skill] { return skill->Icon(); }, "icon of the skill " + skill->m_name);
    facts.name = skill->m_name;
    facts.unlockPlayerLevel = skill->m_unlockPlayerLevel;
    // Decided by class, so records of classes derived from Data_Skill_NormalAtk count too.
    facts.normalAtk = dynamic_cast<const Data_Skill_NormalAtk*>(skill) != nullptr;
    return facts;
}

}  // namespace Quor
