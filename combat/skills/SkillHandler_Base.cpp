#include "combat/skills/SkillHandler_Base.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "combat/seams/CombatToBattle.h"
#include "combat/skills/SkillPool.h"
#include "data/records/NotImplementedError.h"
#include "engine/assets/AssetPackage.h"
#include "engine/core/Time.h"

namespace Quor {
namespace {

// Gives a skill copy back to its pool. The package's shared asset itself is never a copy and stays out of
// the pool (so the next hand-out cannot be the asset every unit reads); a copy whose pool was never made is
// dropped by the pool.
void GiveBack(const std::shared_ptr<Data_Skill_Base>& copy) {
    if (!copy) return;
    if (engine::AssetPackage* package = engine::AssetPackage::Default()) {
        const std::string location = SkillPool::Location(copy->m_skillType, copy->Id());
        if (package->IsCached(location) && package->Resolve(location).get() == copy.get()) return;
    }
    SkillPool::Recycle(copy);
}

}  // namespace

SkillHandler_Base::SkillHandler_Base(Controller_Base& owner, Slot_Battle* slot_battle,
                                     std::shared_ptr<Data_Skill_Base> data_skill)
    : m_owner(&owner), m_slot_battle(slot_battle) {
    if (!data_skill) throw std::invalid_argument("SkillHandler: the skill data is null");
    m_data_skill = std::move(data_skill);
}

SkillHandler_Base::~SkillHandler_Base() {
    if (!m_copyBorrowed) GiveBack(m_data_skill);
}

std::int64_t SkillHandler_Base::SkillId() const {
    return m_data_skill ? m_data_skill->Id() : 0;
}

float SkillHandler_Base::ChantTotalTime() const {
    throw Data::NotImplementedError("SkillHandler: this kind of skill never chants");
}

float SkillHandler_Base::CDTime() const {
    throw Data::NotImplementedError("SkillHandler: this kind of skill has no cooldown");
}

void SkillHandler_Base::set_CDTimer(float value) {
    m_cdTimer = value > 0 ? value : 0;
    if (m_slot_battle != nullptr)
        CombatToBattle::Get().SkillButton_Update_CDTimer(*m_slot_battle, CDTime(), m_cdTimer);
}

bool SkillHandler_Base::AutoActive() const {
    return m_slot_battle == nullptr || CombatToBattle::Get().SkillButton_AutoActive(*m_slot_battle);
}

void SkillHandler_Base::set_Data_Skill(std::shared_ptr<Data_Skill_Base> data_skill) {
    if (data_skill == m_data_skill) return;
    std::shared_ptr<Data_Skill_Base> former = std::exchange(m_data_skill, std::move(data_skill));
    // The new copy is the handler's own; a borrowed one stays with its owner.
    if (!std::exchange(m_copyBorrowed, false)) GiveBack(former);
}

bool SkillHandler_Base::BaseCheck(bool) {
    throw Data::NotImplementedError("SkillHandler: this kind of skill has no cast check");
}

bool SkillHandler_Base::AutoCheck() {
    return AutoActive() && BaseCheck(true);
}

float SkillHandler_Base::FrameTime() {
    return engine::Time::deltaTime();
}

}  // namespace Quor
