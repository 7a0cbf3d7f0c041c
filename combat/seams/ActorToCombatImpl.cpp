/*
 * Carries the actor side's calls into combat: it turns the general records, handlers and objects
 * it is given into their combat types and passes the work to the helpers, pools and state
 * managers. Arguments arrive as base types, so many calls begin with a checked cast; a wrong kind
 * usually raises std::invalid_argument, while a unit without the state manager asked for reads as
 * zero, false or no value. Nothing is stored here between calls: timers and counts stay with the
 * unit's managers and handlers, pooled skills and combos with SkillPool. Skill transfers take two
 * steps, first finding a table row for a skill and property, then reading or writing the value
 * through that row.
 */
#include "combat/seams/ActorToCombatImpl.h"

#include <array>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "actor/unit/Controller_Base.h"
#include "combat/execute/ExecuteHelper.h"
#include "combat/generated/GeneraterHandler_Custom.h"
#include "combat/judges/Data_Judge_Simple.h"
#include "combat/particles/Data_Particle.h"
#include "combat/particles/ParticleHandler_Base.h"
#include "combat/particles/ParticleHelper.h"
#include "combat/seams/CombatToBattle.h"
#include "combat/search/Data_Search_Target.h"
#include "combat/skills/Data_Skill_Base.h"
#include "combat/skills/SkillCombo.h"
#include "combat/skills/SkillFilter.h"
#include "combat/skills/SkillHandler_Base.h"
#include "combat/skills/SkillHandler_Common.h"
#include "combat/skills/SkillHelper.h"
#include "combat/skills/SkillPool.h"
#include "combat/states/Data_State_Event_Base.h"
#include "combat/states/Data_State_Property.h"
#include "combat/states/StateHandler_OnlyCount_Kinds.h"
#include "combat/states/StateManager_Event.h"
#include "combat/states/StateManager_Note.h"
#include "combat/states/StateManager_OnlyCount.h"
#include "combat/states/StateManager_OnlyTime.h"
#include "combat/states/StateManager_Property.h"
#include "data/records/NotImplementedError.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/GameObject.h"
#include "foundation/assets/AssetsHelper.h"
#include "foundation/assets/BundleHelper.h"

namespace Quor {
namespace {

// Casts by pointer, so a wrong type comes back as null and the exception can name the record's
// location; a reference cast would raise std::bad_cast without it.
const Data_Skill_Base& SkillOf(const Data::SoDataBase& data_skill) {
    const auto* skill = dynamic_cast<const Data_Skill_Base*>(&data_skill);
    if (skill == nullptr)
        throw std::invalid_argument("The record is not a skill,the record is " + data_skill.location() + ".");
    return *skill;
}

// The active stack states of one polarity whose kind is in the filter. The timed, property and event
// families add theirs when they join the layer.
int CountByPolarity(const Controller_Base& owner, StateHandler_Base::StateProperty polarity,
                    std::uint8_t onlyCountFilter, std::uint8_t onlyTimeFilter) {
    int count = 0;
    // A unit without this manager simply adds nothing; the same holds for the two families below,
    // so the three parts of the sum do not depend on each other.
    if (const StateManager_OnlyCount* stacks = StateManager_OnlyCount::Of(owner)) {
        for (int index = 0; index < StateManager_OnlyCount::kKindCount; ++index) {
            const StateHandler_OnlyCount* handler = stacks->EntryAt(index);
            if (handler == nullptr || !handler->Active() || handler->m_stateProperty != polarity) continue;
            // The kind is matched bitwise against the filter: with a filter of 5, kinds of value 1
            // and 4 count and one of value 2 does not. A filter of 0 counts no state of this
            // family.
            if ((static_cast<std::uint8_t>(handler->m_stateType) & onlyCountFilter) != 0) ++count;
        }
    }
    // The timed states whose kind is in their filter, and every property state (not filtered by kind).
    if (const StateManager_OnlyTime* timed = StateManager_OnlyTime::Of(owner)) {
        for (int index = 0; index < StateManager_OnlyTime::kKindCount; ++index) {
            const StateHandler_OnlyTime* handler = timed->EntryAt(index);
            if (handler == nullptr || !handler->Active() || handler->m_stateProperty != polarity) continue;
            if ((static_cast<std::uint8_t>(handler->m_stateType) & onlyTimeFilter) != 0) ++count;
        }
    }
    if (const StateManager_Property* properties = StateManager_Property::Of(owner)) {
        for (const StateHandler_Property* handler : properties->Handlers()) {
            // Only activity and polarity are tested here, so even with both filters at 0 the total
            // still includes the active property states.
            if (handler->Active() && handler->m_stateProperty == polarity) ++count;
        }
    }
    return count;
}

}  // namespace

void ActorToCombatImpl::ExecuteAuto(Controller_Base& source, Controller_Base* target,
                                    ExecuteInfo::Info& info) {
    ExecuteHelper::Auto(source, target, info);
}

void ActorToCombatImpl::ExecuteAutoList(Controller_Base& source, const std::vector<Controller_Base*>& targets,
                                        ExecuteInfo::Info& info) {
    ExecuteHelper::Auto(source, targets, info);
}

Controller_Base* ActorToCombatImpl::SearchTarget(const Data::SoDataBase& search, Controller_Base& source,
                                                 Controller_Base* target, ExecuteInfo::Info& info) {
    // The search must be one that yields a single target; any other record raises instead of
    // returning null, so a null result can only come from the search itself.
    const auto* single = dynamic_cast<const Data_Search_Target*>(&search);
    if (single == nullptr)
        throw std::invalid_argument("The record is not a target search,the record is " + search.location() +
                                    ".");
    return single->Search(source, target, info);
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
    return SkillOf(data_skill).Icon();
}

// Unlike the calls that go through SkillOf, a record that is no skill at all gives false here and
// does not raise.
bool ActorToCombatImpl::IsNormalAtkSkill(const Data::SoDataBase& data_skill) {
    return dynamic_cast<const Data_Skill_NormalAtk*>(&data_skill) != nullptr;
}

std::string ActorToCombatImpl::GeneraterDataName(const GeneraterHandler_Custom& generater) {
    const std::shared_ptr<const Data_Generater>& data = generater.DataGenerater();
    // Missing data is a broken state of the object and not a bad argument, hence std::logic_error;
    // the object's name is put in the message to find it by.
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
// Each of the six families has its manager; a family value outside them gets none.

std::unique_ptr<ActorHandler_State::Manager> ActorToCombatImpl::MakeStateManager(
    Controller_Base& owner, ActorHandler_State::Family family) {
    // Each call makes a new manager and hands its ownership to the caller; nothing here puts it
    // into the owner's state handler.
    switch (family) {
        case ActorHandler_State::Family::OnlyCount:
            return std::make_unique<StateManager_OnlyCount>(&owner);
        case ActorHandler_State::Family::OnlyTime:
            return std::make_unique<StateManager_OnlyTime>(&owner);
        case ActorHandler_State::Family::Property:
            return std::make_unique<StateManager_Property>(&owner);
        case ActorHandler_State::Family::Note:
            return std::make_unique<StateManager_Note>(&owner);
        case ActorHandler_State::Family::Event_ValueChange:
            return std::make_unique<StateManager_Event_ValueChange>(&owner);
        case ActorHandler_State::Family::Event_Execute:
            return std::make_unique<StateManager_Event_Execute>(&owner);
        default:
            return nullptr;
    }
}

bool ActorToCombatImpl::UseOnlyCountState(Controller_Base& owner, Enum_State::OnlyCountType stateType) {
    StateManager_OnlyCount* stacks = StateManager_OnlyCount::Of(owner);
    // The null test must come first: a unit without the manager has no state to use up and reports
    // false.
    return stacks != nullptr && stacks->UseState(stateType);
}

std::optional<float> ActorToCombatImpl::OnlyCountStateValue(Controller_Base& owner,
                                                            Enum_State::OnlyCountType stateType,
                                                            float damageValue) {
    StateManager_OnlyCount* stacks = StateManager_OnlyCount::Of(owner);
    StateHandler_OnlyCount_Buff* buff = nullptr;
    // The tests run left to right, so the handler is looked up only with a manager present and
    // read only once it is known to be non-null. An inactive handler counts as no state.
    if (stacks == nullptr || !stacks->TryGetHandler(stateType, buff) || buff == nullptr || !buff->Active())
        return std::nullopt;
    // The value is worked out for the given damage. Callers can tell a state whose value is 0 from
    // a missing state, which gives no value at all.
    return buff->Get_Value(damageValue);
}

int ActorToCombatImpl::Get_PositiveCount(const Controller_Base& owner, std::uint8_t onlyCountFilter,
                                         std::uint8_t onlyTimeFilter) {
    return CountByPolarity(owner, StateHandler_Base::StateProperty::增益, onlyCountFilter, onlyTimeFilter);
}

int ActorToCombatImpl::Get_NegativeCount(const Controller_Base& owner, std::uint8_t onlyCountFilter,
                                         std::uint8_t onlyTimeFilter) {
    return CountByPolarity(owner, StateHandler_Base::StateProperty::负面, onlyCountFilter, onlyTimeFilter);
}

int ActorToCombatImpl::ControlCount(const Controller_Base& owner) {
    // The state handler itself may be absent on a unit, which then counts as having no control
    // states.
    return owner.m_actorHandler_state ? owner.m_actorHandler_state->ControlCount() : 0;
}

float ActorToCombatImpl::OnlyCount_GetRemainDamage(const Controller_Base& owner, std::uint8_t onlyCountType) {
    StateManager_OnlyCount* stacks = StateManager_OnlyCount::Of(owner);
    // The raw number is cast without a range check, so what happens to a value that names no kind
    // is up to the manager.
    const auto kind = static_cast<Enum_State::OnlyCountType>(onlyCountType);
    if (stacks == nullptr) return 0;
    return stacks->GetRemainDamage(kind);
}

int ActorToCombatImpl::OnlyCount_GetCount(const Controller_Base& owner, std::uint8_t onlyCountType) {
    StateManager_OnlyCount* stacks = StateManager_OnlyCount::Of(owner);
    return stacks != nullptr ? stacks->GetCount(static_cast<Enum_State::OnlyCountType>(onlyCountType)) : 0;
}

float ActorToCombatImpl::OnlyTime_GetTime(const Controller_Base& owner, std::uint8_t onlyTimeType) {
    StateManager_OnlyTime* timed = StateManager_OnlyTime::Of(owner);
    return timed != nullptr ? timed->GetTime(static_cast<Enum_State::OnlyTimeType>(onlyTimeType)) : 0;
}

int ActorToCombatImpl::Note_GetCount(const Controller_Base& owner, const std::string& noteId) {
    const StateManager_Note* notes = StateManager_Note::Of(owner);
    return notes != nullptr ? notes->GetCount(noteId) : 0;
}

// Finds the state that `caster` gave to `owner` from the record `stateAsset` and returns its
// handler's DuringTimer. No value is returned when the caster is no unit, the record does not fit
// `kind`, the owner lacks the manager, or the state is missing or inactive; none of these raises.
std::optional<float> ActorToCombatImpl::StateRemainTime(const Controller_Base& owner,
                                                        Data::IFormulaActor::StateAssetKind kind,
                                                        const Data::IFormulaActor& caster,
                                                        const Data::SoDataBase& stateAsset) {
    // The managers key their states by the giving unit; a caster that is no unit gave none.
    auto* source = const_cast<Controller_Base*>(dynamic_cast<const Controller_Base*>(&caster));
    if (source == nullptr) return std::nullopt;
    using Kind = Data::IFormulaActor::StateAssetKind;
    switch (kind) {
        case Kind::Property: {
            const auto* data = dynamic_cast<const Data_State_Property*>(&stateAsset);
            const StateManager_Property* properties = StateManager_Property::Of(owner);
            // Both the record type and the manager are checked before the lookup, because Find
            // takes the record by reference.
            if (data == nullptr || properties == nullptr) return std::nullopt;
            const StateHandler_Property* handler = properties->Find(source, *data);
            if (handler == nullptr || !handler->Active()) return std::nullopt;
            return handler->DuringTimer();
        }
        case Kind::Event_ValueChange:
        case Kind::Event_Execute: {
            const auto* record = dynamic_cast<const Data_State_Event_Base*>(&stateAsset);
            // `record` may be null here when the asset is no event state; casting a null pointer
            // gives null again, so both flags are then false.
            const bool valueChange = dynamic_cast<const Data_State_Event_ValueChange*>(record) != nullptr;
            const bool execute = dynamic_cast<const Data_State_Event_Execute*>(record) != nullptr;
            const StateManager_Event_Base* events = nullptr;
            // The asked kind and the record's real type must agree. A value-change record asked
            // for as an execute state leaves `events` null and ends in no value, so the wrong
            // manager is never searched.
            if (kind == Kind::Event_ValueChange && valueChange)
                events = StateManager_Event_ValueChange::Of(owner);
            if (kind == Kind::Event_Execute && execute) events = StateManager_Event_Execute::Of(owner);
            // This also guards the dereference of `record` below: `events` is set only when one of
            // the two casts succeeded, which needs a non-null record.
            if (events == nullptr) return std::nullopt;
            const StateHandler_Event* handler = events->TryGetHandler(source, *record);
            if (handler == nullptr || !handler->Active()) return std::nullopt;
            return handler->DuringTimer();
        }
    }
    // Reached only by a kind that matches no case above, which is treated like a state that is not
    // there.
    return std::nullopt;
}

// Clears the managers in the order of their family values. The managers stay in place and are only
// emptied, and a family without a manager is skipped, so it can be called on a unit that is only
// partly set up.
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
std::unique_ptr<ActorHandler_Skill::Handler> ActorToCombatImpl::MakeSkillHandler(
    Controller_Base& owner, std::shared_ptr<Data::SoDataBase> data_skill, Slot_Battle* slot_battle) {
    // Null is refused on its own, before the cast: a null record and a wrong type would both give
    // a null skill, and the message below reads the type from the record itself.
    if (!data_skill) throw std::invalid_argument("MakeSkillHandler: the skill record is null");
    std::shared_ptr<Data_Skill_Base> skill = std::dynamic_pointer_cast<Data_Skill_Base>(data_skill);
    if (!skill) {
        // Bound to a reference so that typeid sees the record's actual class and not the static
        // type of the pointer.
        const Data::SoDataBase& record = *data_skill;
        throw Data::NotImplementedError("Unknown data skill type,the type is " +
                                        engine::TypeRegistry::Global().NameOf(typeid(record)) + ".");
    }
    // The skill is moved into the call, so `skill` must not be read after this line.
    std::unique_ptr<SkillHandler_Base> handler =
        SkillHelper::MakeSkillHandler(owner, std::move(skill), slot_battle);
    // The button is bound while the handler is still held here; ownership passes to the caller
    // afterwards, but the object keeps its address, so the move does not disturb the binding.
    // Without a slot there is no button to bind.
    if (slot_battle != nullptr) CombatToBattle::Get().SkillButton_Bind(*slot_battle, *handler);
    return handler;
}

std::shared_ptr<engine::DataObject> ActorToCombatImpl::LoadSkillCombo(
    Controller_Base& owner, const engine::DataObject& authoredCombo) {
    const auto* combo = dynamic_cast<const SkillCombo*>(&authoredCombo);
    if (combo == nullptr) throw std::invalid_argument("LoadSkillCombo: the record is not a SkillCombo");
    return SkillHelper::LoadSkillCombo(owner, *combo);
}

// Wraps one active skill in a combo of its own, taken from the pool; RecycleSkillCombo gives it
// back. A null record or another class of skill gives null and takes nothing from the pool.
std::shared_ptr<engine::DataObject> ActorToCombatImpl::MakePlayerSkillCombo(
    const std::shared_ptr<Data::SoDataBase>& data_skill) {
    std::shared_ptr<Data_Skill_Common> common = std::dynamic_pointer_cast<Data_Skill_Common>(data_skill);
    if (!common) return nullptr;
    std::shared_ptr<SkillCombo> combo = SkillPool::Get();
    // The judge is optional: a skill without its own asset is walked whenever its check passes.
    const std::string judgeLocation = "玩家扩展_判断_" + std::to_string(common->Id());
    std::shared_ptr<Data_Judge_SkillCombo> judge;
    // The load only tests whether the asset exists: the loaded judge is dropped and the combo
    // keeps just the location. For skill id 12 that location ends in "_12".
    if (BundleHelper::TryLoad_Sync(judgeLocation, judge)) combo->m_data_judge.Reset(judgeLocation);
    SkillCombo::ComboItem item;
    // The location must be built before the next line, which moves `common` away and leaves it
    // null.
    item.m_data_skill.Reset(SkillPool::Location(common->m_skillType, common->Id()));
    item.m_data_skill_copy = std::move(common);
    combo->m_list_comboItem.push_back(std::move(item));
    return combo;
}

void ActorToCombatImpl::RecycleSkillCombo(const std::shared_ptr<engine::DataObject>& combo) {
    if (!combo) return;
    std::shared_ptr<SkillCombo> skillCombo = std::dynamic_pointer_cast<SkillCombo>(combo);
    // Null was let through above as nothing to do, but an object of another type raises before it
    // can reach the pool.
    if (!skillCombo) throw std::invalid_argument("RecycleSkillCombo: the record is not a SkillCombo");
    SkillPool::Recycle(skillCombo);
}

bool ActorToCombatImpl::FirstTargetIsOwner(const Data::SoDataBase& data_skill) {
    return SkillOf(data_skill).m_firstTargetIsOwner;
}

namespace {

const SkillCombo& ComboOf(const engine::DataObject& combo) {
    const auto* skillCombo = dynamic_cast<const SkillCombo*>(&combo);
    if (skillCombo == nullptr) throw std::invalid_argument("The record is not a SkillCombo");
    return *skillCombo;
}

// Asks the handler for its combat side and raises when it has none, so callers get a reference
// they need not test.
SkillHandler_Base& SkillHandlerOf(ActorHandler_Skill::Handler& handler) {
    SkillHandler_Base* skillHandler = handler.AsSkillHandler();
    if (skillHandler == nullptr) throw std::invalid_argument("The handler is not a skill handler");
    return *skillHandler;
}

}  // namespace

bool ActorToCombatImpl::SkillComboSuccess(Controller_Base& owner, const engine::DataObject& combo) {
    // The owner must have its skill handler here; the pointer is dereferenced without a test.
    const ActorHandler_Skill& skills = *owner.m_actorHandler_skill;
    // The combo check gets a lookup from skill id to handler. It gives null for a skill the unit
    // has no handler for, and the check has to cope with that.
    return ComboOf(combo).Get_Success(owner, [&skills](std::int64_t skillId) -> SkillHandler_Base* {
        ActorHandler_Skill::Handler* handler = skills.Get_SkillHandler(skillId);
        return handler != nullptr ? handler->AsSkillHandler() : nullptr;
    });
}

int ActorToCombatImpl::SkillComboPriority(const engine::DataObject& combo) {
    return ComboOf(combo).m_priority;
}

std::vector<ActorToCombat::ComboItemFacts> ActorToCombatImpl::SkillComboItems(
    const engine::DataObject& combo) {
    std::vector<ComboItemFacts> items;
    for (const SkillCombo::ComboItem& item : ComboOf(combo).m_list_comboItem) {
        const std::shared_ptr<Data_Skill_Base> skill = item.Data_Skill();
        // An item whose skill is missing is kept with id 0 and not left out, so positions in the
        // result match those in the combo's own list.
        items.push_back({skill ? skill->Id() : 0, item.m_waitTime});
    }
    return items;
}

bool ActorToCombatImpl::SkillAutoCheck(ActorHandler_Skill::Handler& handler) {
    return SkillHandlerOf(handler).AutoCheck();
}

float ActorToCombatImpl::SkillRange(const Data::SoDataBase& data_skill) {
    return SkillOf(data_skill).Range();
}

// Gathers the numbers a cast needs in one call: times come from the handler, costs from its skill
// record, so a handler without a record raises.
ActorToCombat::SkillCastFacts ActorToCombatImpl::SkillCast(ActorHandler_Skill::Handler& handler) {
    SkillHandler_Base& skillHandler = SkillHandlerOf(handler);
    const std::shared_ptr<Data_Skill_Base>& skill = skillHandler.Data_Skill();
    if (!skill) throw std::invalid_argument("The skill handler has no skill");
    // The values are copied, but the last field points into the skill record itself, so it is good
    // only while that record lives. Replacing the handler's skill through Set_SkillCopy may end
    // that.
    return {skillHandler.CDTime(),         skillHandler.ChantTotalTime(),   skill->Consume_Energy(),
            skill->Consume_Health_Fixed(), skill->Consume_Health_Percent(), &skill->m_container_execute};
}

void ActorToCombatImpl::Set_SkillCDTimer(ActorHandler_Skill::Handler& handler, float value) {
    SkillHandlerOf(handler).set_CDTimer(value);
}

bool ActorToCombatImpl::SpendSkillUse(ActorHandler_Skill::Handler& handler) {
    auto* common = dynamic_cast<SkillHandler_Common*>(&SkillHandlerOf(handler));
    if (common == nullptr) throw std::invalid_argument("A cast needs an active skill's handler");
    // The count is lowered first and then compared, so true marks the use that reaches exactly
    // zero: 1 becomes 0 and gives true, 2 becomes 1 and gives false. A count already at 0 becomes
    // -1 and gives false.
    common->m_leftCount -= 1;
    return common->m_leftCount == 0;
}

void ActorToCombatImpl::CreateChantParticle(Controller_Base& owner, Controller_Base* target,
                                            ExecuteInfo::Info& info, float chantTime) {
    // A null skill in `info` and one of another class both end as null here, and then no effect is
    // made.
    const auto* skill = dynamic_cast<const Data_Skill_Common*>(info.m_data_skill);
    if (skill == nullptr) return;
    // The shared pointer is held in a local so the data stays alive while the effect is created
    // from it.
    const std::shared_ptr<Data::SoDataBase> asset = skill->m_data_particle.Get();
    if (asset == nullptr) return;
    const auto* data = dynamic_cast<const Data_Particle*>(asset.get());
    // No asset means the skill has no chant effect and is passed over quietly; an asset of the
    // wrong type is an error in the data and raises.
    if (data == nullptr) {
        throw std::invalid_argument("The chant effect of " + skill->location() +
                                    " is not a particle effect.");
    }
    // The effect lasts exactly as long as the chant, whatever its own data says.
    if (ParticleHandler_Base* effect = ParticleHelper::CreateHandler(*data, owner, target, info, false)) {
        // Set after creation so that it replaces the duration the effect was made with.
        // CreateHandler may give no effect, for example when it needs a target that is dead, hence
        // the test.
        effect->set_TotalTime(chantTime);
    }
}

Controller_Base* ActorToCombatImpl::SearchFirstTarget(Controller_Base& owner,
                                                      const Data::SoDataBase& data_skill,
                                                      bool limitDistance) {
    return SkillHelper::SearchFirstTarget(owner, SkillOf(data_skill), limitDistance);
}

// ---- Skill transfers ----

namespace {

enum class SkillClass : std::uint8_t { NormalAtk, Common, Halo };

// One value a skill transfer may change: the skill class and the property of that class that names it,
// and the value's getter and clamping setter.
struct TransferRow {
    // Part of the key together with the property: the three classes have separate property enums,
    // so the same number may occur in more than one of them.
    SkillClass skillClass;
    std::int32_t property;
    // Getter and setter are members of the base class, so one pair can serve several classes;
    // Range appears in a row for each of the three.
    float (Data_Skill_Base::*get)() const;
    void (Data_Skill_Base::*set)(float);
};

// Brings the three property enums to one integer type, so that they fit in one table and compare
// with the raw numbers callers pass.
template <class Property>
constexpr std::int32_t P(Property property) {
    return static_cast<std::int32_t>(property);
}

using NormalAtk = Data_Skill_NormalAtk::Property;
using Common = Data_Skill_Common::Property;
using Halo = Data_Skill_Halo::Property;
using B = Data_Skill_Base;

// Every other property (the area multiples, the base energy cost and cooldown) changes nothing in a copy.
constexpr std::array<TransferRow, 13> kSkillTransferRows{{
    {SkillClass::NormalAtk, P(NormalAtk::攻击范围), &B::Range, &B::set_Range},
    {SkillClass::NormalAtk, P(NormalAtk::能量恢复), &B::Consume_Energy, &B::set_Consume_Energy},
    {SkillClass::NormalAtk, P(NormalAtk::攻击间隔), &B::Time_CD, &B::set_Time_CD},
    {SkillClass::Common, P(Common::技能范围), &B::Range, &B::set_Range},
    {SkillClass::Common, P(Common::能量消耗), &B::Consume_Energy, &B::set_Consume_Energy},
    {SkillClass::Common, P(Common::生命消耗_固定), &B::Consume_Health_Fixed, &B::set_Consume_Health_Fixed},
    {SkillClass::Common, P(Common::生命消耗_百分比), &B::Consume_Health_Percent,
     &B::set_Consume_Health_Percent},
    {SkillClass::Common, P(Common::冷却时间), &B::Time_CD, &B::set_Time_CD},
    {SkillClass::Common, P(Common::首次冷却时间), &B::Time_StartCD, &B::set_Time_StartCD},
    {SkillClass::Common, P(Common::吟唱时间), &B::Time_Chant, &B::set_Time_Chant},
    {SkillClass::Halo, P(Halo::光环范围), &B::Range, &B::set_Range},
    {SkillClass::Halo, P(Halo::维持消耗), &B::Consume_Energy, &B::set_Consume_Energy},
    {SkillClass::Halo, P(Halo::生效间隔), &B::Time_CD, &B::set_Time_CD},
}};

// The sign is tested before the cast to an unsigned index. This also catches the -1 that
// SkillTransferRow returns for no match, so callers should test for it before they read or write a
// value.
const TransferRow& RowAt(int row) {
    if (row < 0 || row >= static_cast<int>(kSkillTransferRows.size()))
        throw std::out_of_range("The skill transfer row " + std::to_string(row) + " is not in the table.");
    return kSkillTransferRows[static_cast<std::size_t>(row)];
}

// The overload for writing: a non-const record picks this one, a const record the one near the
// top, with the same check and message.
Data_Skill_Base& SkillOf(Data::SoDataBase& data_skill) {
    auto* skill = dynamic_cast<Data_Skill_Base*>(&data_skill);
    if (skill == nullptr)
        throw std::invalid_argument("The record is not a skill,the record is " + data_skill.location() + ".");
    return *skill;
}

// Null stays null, meaning no filter was given; only an object of another type raises.
const SkillFilter* FilterOf(const engine::DataObject* skillFilter) {
    if (skillFilter == nullptr) return nullptr;
    const auto* filter = dynamic_cast<const SkillFilter*>(skillFilter);
    if (filter == nullptr) throw std::invalid_argument("The object is not a SkillFilter");
    return filter;
}

}  // namespace

// Picks the property that belongs to the skill's own class, ignores the other two, and searches
// the table for the pair. An active skill with 冷却时间 gives row 7, whose accessors are Time_CD and
// set_Time_CD. The result is a position in the table, so reordering the rows changes it.
int ActorToCombatImpl::SkillTransferRow(const Data::SoDataBase& data_skill, std::int32_t property_normalAtk,
                                        std::int32_t property_common, std::int32_t property_halo) {
    SkillClass skillClass{};
    std::int32_t property = 0;
    if (dynamic_cast<const Data_Skill_NormalAtk*>(&data_skill) != nullptr) {
        skillClass = SkillClass::NormalAtk;
        property = property_normalAtk;
    } else if (dynamic_cast<const Data_Skill_Common*>(&data_skill) != nullptr) {
        skillClass = SkillClass::Common;
        property = property_common;
    } else if (dynamic_cast<const Data_Skill_Halo*>(&data_skill) != nullptr) {
        skillClass = SkillClass::Halo;
        property = property_halo;
    } else {
        // A record of none of the three classes has nothing to transfer and gives the same -1 as a
        // property without a row.
        return -1;
    }
    for (std::size_t i = 0; i < kSkillTransferRows.size(); ++i) {
        if (kSkillTransferRows[i].skillClass == skillClass && kSkillTransferRows[i].property == property)
            return static_cast<int>(i);
    }
    return -1;
}

// The row's class is not compared with the skill's, so the row should come from SkillTransferRow
// for a skill of the same class.
float ActorToCombatImpl::Get_SkillTransferValue(const Data::SoDataBase& data_skill, int row) {
    return (SkillOf(data_skill).*RowAt(row).get)();
}

// Writes through the row's setter straight into the record passed in, so callers should pass a
// unit's own copy and not a record shared with others.
void ActorToCombatImpl::Set_SkillTransferValue(Data::SoDataBase& data_skill, int row, float value) {
    (SkillOf(data_skill).*RowAt(row).set)(value);
}

std::uint16_t ActorToCombatImpl::SkillTags(const Data::SoDataBase& data_skill) {
    return static_cast<std::uint16_t>(SkillOf(data_skill).m_skillTag);
}

void ActorToCombatImpl::Set_SkillTags(Data::SoDataBase& data_skill, std::uint16_t tags) {
    // Replaces the whole tag value; to add one tag, read the present ones with SkillTags and
    // combine them first.
    SkillOf(data_skill).m_skillTag = static_cast<SkillHelper::SkillTag>(tags);
}

bool ActorToCombatImpl::CheckSkillFilter(const Data::SoDataBase* data_skill,
                                         const engine::DataObject* skillFilter) {
    const SkillFilter* filter = FilterOf(skillFilter);
    // No filter lets everything through, and this is decided before the skill is looked at, so
    // even a record that is no skill passes. With a filter, a null skill is handed on as null for
    // CheckFilter to judge.
    if (filter == nullptr) return true;
    return SkillHelper::CheckFilter(data_skill != nullptr ? &SkillOf(*data_skill) : nullptr, *filter);
}

std::uint8_t ActorToCombatImpl::SkillFilterSkillType(const engine::DataObject* skillFilter) {
    const SkillFilter* filter = FilterOf(skillFilter);
    return filter != nullptr ? static_cast<std::uint8_t>(filter->m_skillType) : 0;
}

std::shared_ptr<Data::SoDataBase> ActorToCombatImpl::TakeSkillCopy(const Data::SoDataBase& data_skill) {
    const Data_Skill_Base& skill = SkillOf(data_skill);
    // Only the type and id go to the pool, so values changed on the record passed in are not
    // handed over. Give the copy back with RecycleSkillCopy.
    return SkillPool::Get(skill.m_skillType, skill.Id());
}

void ActorToCombatImpl::RecycleSkillCopy(const std::shared_ptr<Data::SoDataBase>& data_skill) {
    if (!data_skill) return;
    std::shared_ptr<Data_Skill_Base> skill = std::dynamic_pointer_cast<Data_Skill_Base>(data_skill);
    if (!skill) throw std::invalid_argument("RecycleSkillCopy: the record is not a skill");
    SkillPool::Recycle(skill);
}

void ActorToCombatImpl::Set_SkillCopy(ActorHandler_Skill::Handler& handler,
                                      std::shared_ptr<Data::SoDataBase> data_skill) {
    std::shared_ptr<Data_Skill_Base> skill = std::dynamic_pointer_cast<Data_Skill_Base>(data_skill);
    // Null raises here as well, since casting a null pointer gives null; a handler cannot be left
    // without a skill this way, whereas RecycleSkillCopy accepts null.
    if (!skill) throw std::invalid_argument("Set_SkillCopy: the record is not a skill");
    SkillHandlerOf(handler).set_Data_Skill(std::move(skill));
}

ActorToCombat::GeneraterKinds ActorToCombatImpl::Get_GeneraterKinds(
    const GeneraterHandler_Custom& generater) {
    return {generater.LifeType(), generater.MotionType()};
}

void ActorToCombatImpl::CreatePrefabParticle(Data::Enum_ParticleType::PrefabParticleType prefabParticleType,
                                             Controller_Base& target, ExecuteInfo::Info& info) {
    // The created effect is not returned, so callers cannot tell whether one appeared;
    // CreatePrefab may make none.
    ParticleHelper::CreatePrefab(prefabParticleType, target, info);
}

}  // namespace Quor
