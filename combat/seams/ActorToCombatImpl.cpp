#include "combat/seams/ActorToCombatImpl.h"

#include <stdexcept>
#include <string>

#include "actor/unit/Controller_Base.h"
#include "combat/execute/ExecuteHelper.h"
#include "combat/generated/GeneraterHandler_Custom.h"
#include "combat/judges/Data_Judge_Simple.h"
#include "combat/skills/Data_Skill_Base.h"
#include "combat/states/StateHandler_OnlyCount_Kinds.h"
#include "combat/states/StateManager_Event.h"
#include "combat/states/StateManager_Note.h"
#include "combat/states/StateManager_OnlyCount.h"
#include "data/records/NotImplementedError.h"
#include "engine/core/GameObject.h"
#include "foundation/assets/AssetsHelper.h"

namespace Quor {
namespace {

const Data_Skill_Base& SkillOf(const Data::SoDataBase& data_skill) {
    const auto* skill = dynamic_cast<const Data_Skill_Base*>(&data_skill);
    if (skill == nullptr)
        throw std::invalid_argument("The record is not a skill,the record is " + data_skill.location() + ".");
    return *skill;
}

// The active stack states of one polarity whose kind is in the filter. The timed, property and event
// families add theirs when they join the layer.
int CountByPolarity(const Controller_Base& owner, StateHandler_Base::StateProperty polarity,
                    std::uint8_t onlyCountFilter) {
    const StateManager_OnlyCount* stacks = StateManager_OnlyCount::Of(owner);
    if (stacks == nullptr) return 0;
    int count = 0;
    for (int index = 0; index < StateManager_OnlyCount::kKindCount; ++index) {
        const StateHandler_OnlyCount* handler = stacks->EntryAt(index);
        if (handler == nullptr || !handler->Active() || handler->m_stateProperty != polarity) continue;
        if ((static_cast<std::uint8_t>(handler->m_stateType) & onlyCountFilter) != 0) ++count;
    }
    return count;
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

std::string ActorToCombatImpl::GeneraterDataName(const GeneraterHandler_Custom& generater) {
    const std::shared_ptr<const Data_Generater>& data = generater.DataGenerater();
    if (data == nullptr) {
        throw std::logic_error("The generated object has no data,the object is " +
                               generater.gameObject()->name() + ".");
    }
    return data->m_name;
}

ActorHelper::ActorTeam ActorToCombatImpl::GeneraterInitTeam(const GeneraterHandler_Custom& generater) {
    return generater.InitTeam();
}

// ---- The state managers ----
// The stack family is the combat layer's; the timed, note, property and the two event families come later,
// so their slots stay empty: they hold no state, count nothing and have nothing to clear.

std::unique_ptr<ActorHandler_State::Manager> ActorToCombatImpl::MakeStateManager(
    Controller_Base& owner, ActorHandler_State::Family family) {
    switch (family) {
        case ActorHandler_State::Family::OnlyCount: return std::make_unique<StateManager_OnlyCount>(&owner);
        case ActorHandler_State::Family::Note: return std::make_unique<StateManager_Note>(&owner);
        case ActorHandler_State::Family::Event_ValueChange:
            return std::make_unique<StateManager_Event_ValueChange>(&owner);
        case ActorHandler_State::Family::Event_Execute: return std::make_unique<StateManager_Event_Execute>(&owner);
        default: return nullptr;
    }
}

bool ActorToCombatImpl::UseOnlyCountState(Controller_Base& owner, Enum_State::OnlyCountType stateType) {
    StateManager_OnlyCount* stacks = StateManager_OnlyCount::Of(owner);
    return stacks != nullptr && stacks->UseState(stateType);
}

std::optional<float> ActorToCombatImpl::OnlyCountStateValue(Controller_Base& owner,
                                                            Enum_State::OnlyCountType stateType,
                                                            float damageValue) {
    StateManager_OnlyCount* stacks = StateManager_OnlyCount::Of(owner);
    StateHandler_OnlyCount_Buff* buff = nullptr;
    if (stacks == nullptr || !stacks->TryGetHandler(stateType, buff) || buff == nullptr || !buff->Active())
        return std::nullopt;
    return buff->Get_Value(damageValue);
}

int ActorToCombatImpl::Get_PositiveCount(const Controller_Base& owner, std::uint8_t onlyCountFilter,
                                         std::uint8_t) {
    return CountByPolarity(owner, StateHandler_Base::StateProperty::增益, onlyCountFilter);
}

int ActorToCombatImpl::Get_NegativeCount(const Controller_Base& owner, std::uint8_t onlyCountFilter,
                                         std::uint8_t) {
    return CountByPolarity(owner, StateHandler_Base::StateProperty::负面, onlyCountFilter);
}

int ActorToCombatImpl::ControlCount(const Controller_Base&) {
    return 0;
}

float ActorToCombatImpl::OnlyCount_GetRemainDamage(const Controller_Base& owner, std::uint8_t onlyCountType) {
    StateManager_OnlyCount* stacks = StateManager_OnlyCount::Of(owner);
    const auto kind = static_cast<Enum_State::OnlyCountType>(onlyCountType);
    if (stacks == nullptr) return 0;
    return stacks->GetRemainDamage(kind);
}

int ActorToCombatImpl::OnlyCount_GetCount(const Controller_Base& owner, std::uint8_t onlyCountType) {
    StateManager_OnlyCount* stacks = StateManager_OnlyCount::Of(owner);
    return stacks != nullptr ? stacks->GetCount(static_cast<Enum_State::OnlyCountType>(onlyCountType)) : 0;
}

float ActorToCombatImpl::OnlyTime_GetTime(const Controller_Base&, std::uint8_t) {
    return 0;
}

int ActorToCombatImpl::Note_GetCount(const Controller_Base& owner, const std::string& noteId) {
    const StateManager_Note* notes = StateManager_Note::Of(owner);
    return notes != nullptr ? notes->GetCount(noteId) : 0;
}

std::optional<float> ActorToCombatImpl::StateRemainTime(const Controller_Base&,
                                                        Data::IFormulaActor::StateAssetKind,
                                                        const Data::IFormulaActor&, const Data::SoDataBase&) {
    return std::nullopt;
}

void ActorToCombatImpl::ClearStateManagers(Controller_Base& owner) {
    if (!owner.m_actorHandler_state) return;
    for (int family = 0; family < ActorHandler_State::kFamilyCount; ++family) {
        if (ActorHandler_State::Manager* manager =
                owner.m_actorHandler_state->StateManager(static_cast<ActorHandler_State::Family>(family))) {
            manager->Clear();
        }
    }
}

// Particle effects are not part of the layer yet: no effect appears.
void ActorToCombatImpl::CreatePrefabParticle(Data::Enum_ParticleType::PrefabParticleType, Controller_Base&,
                                             ExecuteInfo::Info&) {}

}  // namespace Quor
