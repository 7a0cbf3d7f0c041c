#include "combat/seams/ActorToCombatImpl.h"

#include <stdexcept>
#include <string>

#include "combat/execute/ExecuteHelper.h"
#include "combat/judges/Data_Judge_Simple.h"
#include "combat/skills/Data_Skill_Base.h"
#include "data/records/NotImplementedError.h"
#include "foundation/assets/AssetsHelper.h"

namespace Quor {
namespace {

const Data_Skill_Base& SkillOf(const Data::SoDataBase& data_skill) {
    const auto* skill = dynamic_cast<const Data_Skill_Base*>(&data_skill);
    if (skill == nullptr)
        throw std::invalid_argument("The record is not a skill,the record is " + data_skill.location() + ".");
    return *skill;
}

[[noreturn]] void ThrowNoGeneratedObjects() {
    throw Data::NotImplementedError("Generated objects are not implemented yet.");
}

}  // namespace

void ActorToCombatImpl::ExecuteAuto(Controller_Base& source, Controller_Base* target,
                                    ExecuteInfo::Info& info) {
    ExecuteHelper::Auto(source, target, info);
}

bool ActorToCombatImpl::JudgeSimple(const Data::SoDataBase& judge, Controller_Base& owner,
                                    Controller_Base* target, ExecuteInfo::Info& info) {
    const auto* simple = dynamic_cast<const Data_Judge_Simple*>(&judge);
    if (simple == nullptr)
        throw std::invalid_argument("The record is not a simple judge,the record is " + judge.location() +
                                    ".");
    return simple->GetResult(owner, target, info);
}

std::string ActorToCombatImpl::SkillName(const Data::SoDataBase& data_skill) {
    return SkillOf(data_skill).m_name;
}

std::shared_ptr<engine::Sprite> ActorToCombatImpl::SkillIcon(const Data::SoDataBase& data_skill) {
    const Data_Skill_Base& skill = SkillOf(data_skill);
    const int skillType = static_cast<int>(skill.m_skillType);
    if (skillType > static_cast<int>(Data_Skill_Base::SkillType::召唤物技能)) {
        throw Data::NotImplementedError("The skill icon cannot be found,the skill type is " +
                                        std::to_string(skillType) + ".");
    }
    const auto atlas =
        static_cast<AssetsHelper::Atlas>(static_cast<int>(AssetsHelper::Atlas::玩家技能图标) + skillType);
    return AssetsHelper::GetSprite_FromAtlas(atlas, skill.m_name);
}

bool ActorToCombatImpl::IsNormalAtkSkill(const Data::SoDataBase& data_skill) {
    return dynamic_cast<const Data_Skill_NormalAtk*>(&data_skill) != nullptr;
}

std::string ActorToCombatImpl::GeneraterDataName(const GeneraterHandler_Custom&) {
    ThrowNoGeneratedObjects();
}

ActorHelper::ActorTeam ActorToCombatImpl::GeneraterInitTeam(const GeneraterHandler_Custom&) {
    ThrowNoGeneratedObjects();
}

// The state system is not part of the layer yet: no unit carries a state, so no layer is spent, no value
// is given, every count is 0 and there is nothing to clear.

bool ActorToCombatImpl::UseOnlyCountState(Controller_Base&, Enum_State::OnlyCountType) {
    return false;
}

std::optional<float> ActorToCombatImpl::OnlyCountStateValue(Controller_Base&, Enum_State::OnlyCountType,
                                                            float) {
    return std::nullopt;
}

int ActorToCombatImpl::Get_PositiveCount(const Controller_Base&, std::uint8_t, std::uint8_t) {
    return 0;
}

int ActorToCombatImpl::Get_NegativeCount(const Controller_Base&, std::uint8_t, std::uint8_t) {
    return 0;
}

int ActorToCombatImpl::ControlCount(const Controller_Base&) {
    return 0;
}

float ActorToCombatImpl::OnlyCount_GetRemainDamage(const Controller_Base&, std::uint8_t) {
    return 0;
}

int ActorToCombatImpl::OnlyCount_GetCount(const Controller_Base&, std::uint8_t) {
    return 0;
}

float ActorToCombatImpl::OnlyTime_GetTime(const Controller_Base&, std::uint8_t) {
    return 0;
}

int ActorToCombatImpl::Note_GetCount(const Controller_Base&, const std::string&) {
    return 0;
}

std::optional<float> ActorToCombatImpl::StateRemainTime(const Controller_Base&,
                                                        Data::IFormulaActor::StateAssetKind,
                                                        const Data::IFormulaActor&, const Data::SoDataBase&) {
    return std::nullopt;
}

void ActorToCombatImpl::ClearStateManagers(Controller_Base&) {}

// Particle effects are not part of the layer yet: no effect appears.
void ActorToCombatImpl::CreatePrefabParticle(Data::Enum_ParticleType::PrefabParticleType, Controller_Base&,
                                             ExecuteInfo::Info&) {}

}  // namespace Quor
