/*
 * Runs one unit's casting state. Skill handlers and the chant both advance through listeners on
 * the owner's skill tick, so the owner's event hub must exist before a handler is created or a
 * chant started. The first target is followed through its disposal event, and set_FirstTarget
 * moves that listener whenever the target changes. Breaking a combo and clearing the unit both go
 * through StopChant and set_FirstTarget(nullptr), which undo timer, bar and listeners together;
 * clearing then also empties the handler table, the queue and the tick.
 */
#include "actor/components/ActorHandler_Skill.h"

#include <stdexcept>
#include <string>

#include "actor/body/ActorBody.h"
#include "actor/components/ActorHandler_SkillTransfer.h"
#include "actor/components/ActorHandler_State.h"
#include "actor/components/Enum_State.h"
#include "actor/events/ActorHandler_Event.h"
#include "actor/events/ExecuteInfo.h"
#include "actor/seams/ActorToBattle.h"
#include "actor/seams/ActorToCombat.h"
#include "actor/statistics/AnalysisHandler.h"
#include "actor/unit/Controller_Base.h"
#include "data/records/InlineObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/Image.h"
#include "foundation/game/GameManager.h"
#include "foundation/tools/Listener.h"

namespace Quor {

ActorHandler_Skill::~ActorHandler_Skill() {
    // The former target's hub must not call into a holder that is gone.
    if (Controller_Base* target = m_firstTarget.Unit(); target != nullptr && target->m_actorHandler_event) {
        // Removal works with a newly built listener because it names the same object and method as
        // the one that was added.
        target->m_actorHandler_event->_onDispose.RemoveListener_NonPersistent(
            Tools::Listener<>(this, &ActorHandler_Skill::OnFirstTargetDispose));
    }
}

// ---- Handlers ----

ActorHandler_Skill::Handler& ActorHandler_Skill::Create_SkillHandler(
    std::shared_ptr<Data::SoDataBase> data_skill, Slot_Battle* slot_battle, bool borrowedCopy) {
    std::unique_ptr<Handler> handler =
        ActorToCombat::Get().MakeSkillHandler(*m_owner, std::move(data_skill), slot_battle);
    if (!handler) throw std::logic_error("ActorToCombat::MakeSkillHandler made no handler.");
    // Marked before anything can drop the handler or swap its copy.
    if (borrowedCopy) handler->Set_CopyBorrowed();
    const std::int64_t skillId = handler->SkillId();
    // Skills whose record name is not a number all have id 0, so a unit can hold only one of them;
    // a second one throws here, before the table or the tick has changed.
    if (Get_SkillHandler(skillId) != nullptr) {
        throw std::invalid_argument("The unit already holds a skill handler of id " +
                                    std::to_string(skillId) + ".");
    }
    // The table owns the handler through a pointer, so this reference and the tick listener below
    // stay valid when the vector grows and moves its elements.
    Handler& added = *m_dict_skillHandler.emplace_back(std::move(handler));
    m_owner->m_actorHandler_event->_onTick_skill.AddListener_NonPersistent(
        Tools::Listener<>(&added, &Handler::OnTick));
    // Trait transfers registered before the handler existed (an elite's trait, given before the unit's
    // skills load) reach its copy here.
    if (m_owner->m_actorHandler_skillTransfer)
        m_owner->m_actorHandler_skillTransfer->OnSkillHandlerCreated(added);
    return added;
}

ActorHandler_Skill::Handler* ActorHandler_Skill::Get_SkillHandler(std::int64_t skillId) const {
    for (const std::unique_ptr<Handler>& handler : m_dict_skillHandler) {
        if (handler->SkillId() == skillId) return handler.get();
    }
    return nullptr;
}

void ActorHandler_Skill::LoadSkillQueue(const std::vector<Data::InlineObject>& list_skillCombo) {
    for (const Data::InlineObject& authored : list_skillCombo) {
        // An empty entry has no object to dereference below.
        if (authored.empty()) continue;
        std::shared_ptr<engine::DataObject> own =
            ActorToCombat::Get().LoadSkillCombo(*m_owner, *authored.get());
        if (own) EnqueueSkillCombo(std::move(own));
    }
}

void ActorHandler_Skill::EnqueueSkillCombo(std::shared_ptr<engine::DataObject> skillCombo) {
    if (skillCombo) m_queue_skillCombo.push_back(std::move(skillCombo));
}

// ---- First target ----

void ActorHandler_Skill::set_FirstTarget(Controller_Base* target) {
    const Tools::Listener<> onDispose(this, &ActorHandler_Skill::OnFirstTargetDispose);
    // The former target is left before the new one is joined, so setting the same target twice
    // does not leave two listeners on its hub. Unit() is used because Get() gives null once that
    // life is over.
    if (Controller_Base* former = m_firstTarget.Unit(); former != nullptr && former->m_actorHandler_event) {
        former->m_actorHandler_event->_onDispose.RemoveListener_NonPersistent(onDispose);
    }
    // A target is held in the life it has now: one that is not alive is no target.
    m_firstTarget = target != nullptr && target->Alive() ? ActorHandle(target) : ActorHandle();
    if (Controller_Base* held = m_firstTarget.Get()) {
        // The hub is dereferenced on the next line without a null test, so the unit's creation has
        // to be ensured first.
        held->EnsureCreated();
        held->m_actorHandler_event->_onDispose.AddListener_NonPersistent(onDispose);
    }
    // Runs for a null target as well, which is how the player's marker gets hidden.
    if (m_owner->_ActorType() == Controller_Base::ActorType::LocalPlayer)
        Update_LockTarget(m_firstTarget.Get());
}

void ActorHandler_Skill::OnFirstTargetDispose() {
    set_FirstTarget(nullptr);
}

void ActorHandler_Skill::Update_LockTarget(Controller_Base* target) {
    if (target != nullptr && target != m_owner) {
        if (engine::RectTransform* root = target->RootTransform()) root->SetAsLastSibling();
        ActorToBattle::Get().Show_LockTarget(target);
    } else {
        ActorToBattle::Get().Show_LockTarget(nullptr);
    }
}

Controller_Base* ActorHandler_Skill::Search_FirstTarget(const Data::SoDataBase& data_skill) {
    return Search(data_skill, false);
}

Controller_Base* ActorHandler_Skill::Search_FirstTarget_LimitDistance(const Data::SoDataBase& data_skill) {
    return Search(data_skill, true);
}

Controller_Base* ActorHandler_Skill::Search(const Data::SoDataBase& data_skill, bool limitDistance) {
    ActorToCombat& combat = ActorToCombat::Get();
    // Tested before the taunt, so a taunted unit still casts its caster-targeted skills on itself.
    if (combat.FirstTargetIsOwner(data_skill)) return m_owner;
    const ActorHandler_State* state = m_owner->m_actorHandler_state.get();
    if (state != nullptr && state->Check_InControl(Enum_State::KeywordType::嘲讽)) {
        // A taunter that has left play no longer holds the unit: the search decides.
        if (Controller_Base* source = state->TauntSource()) return source;
    }
    return combat.SearchFirstTarget(*m_owner, data_skill, limitDistance);
}

// ---- Chant ----

void ActorHandler_Skill::ShowChantBar(bool shown) {
    ActorBody* body = m_owner->m_actorBody.get();
    if (body == nullptr) return;
    // Hiding changes only the alpha; the old fill stays until the next showing resets it to 0.
    if (engine::ui::CanvasGroup* group = body->m_group_chant.get()) group->set_alpha(shown ? 1.f : 0.f);
    if (shown) {
        if (engine::ui::Image* image = body->m_image_chant.get()) image->set_fillAmount(0);
    }
}

void ActorHandler_Skill::StartChant(float chantTime, const std::function<void()>& onChantStart,
                                    std::function<void()> onChantComplete) {
    if (InChant()) return;
    // A chanting player's buttons may change (a chant can ban moving, and with it some skills).
    if (m_owner->_ActorType() == Controller_Base::ActorType::LocalPlayer) {
        if (ActorToBattle* battle = ActorToBattle::Current()) battle->Update_SkillInteract();
    }
    // The timer is not set yet, so InChant() is still false while this action runs.
    if (onChantStart) onChantStart();
    // Written as a negated comparison so that a NaN time also completes at once instead of
    // starting a chant.
    if (!(chantTime > 0)) {
        if (onChantComplete) onChantComplete();
        return;
    }
    _onChantComplete = std::move(onChantComplete);
    m_chantTime = chantTime;
    m_chantTimer = chantTime;
    ShowChantBar(true);
    m_owner->m_actorHandler_event->_onTick_skill.AddListener_NonPersistent(
        Tools::Listener<>(this, &ActorHandler_Skill::OnTick_Chant));
}

void ActorHandler_Skill::OnTick_Chant() {
    if (!InChant()) return;
    if (ActorBody* body = m_owner->m_actorBody.get()) {
        // The fill uses the time left before this frame is deducted: with 2 seconds in total and
        // 0.5 left it is 1 - 0.5 / 2 = 0.75, and the first tick shows 0.
        if (engine::ui::Image* image = body->m_image_chant.get())
            image->set_fillAmount(1 - m_chantTimer / m_chantTime);
    }
    const float deltaTime = engine::Time::deltaTime();
    // A remainder equal to the frame time counts as finished. The timer is not lowered on that
    // last frame, so it stays above 0 during the completion, and a StartChant called from there is
    // ignored while it does.
    if (m_chantTimer > deltaTime) {
        m_chantTimer -= deltaTime;
        return;
    }
    // The completion may stop the chant or break the combo itself; it runs from its own copy.
    const std::function<void()> complete = _onChantComplete;
    if (complete) complete();
    // Does nothing when the completion has already stopped the chant.
    StopChant();
}

// Raises no event itself; the result lets BreakCombo tell an interrupted chant from a combo broken
// without one.
bool ActorHandler_Skill::StopChant() {
    if (!InChant()) return false;
    _onChantComplete = nullptr;
    m_chantTimer = 0;
    ShowChantBar(false);
    m_owner->m_actorHandler_event->_onTick_skill.RemoveListener_NonPersistent(
        Tools::Listener<>(this, &ActorHandler_Skill::OnTick_Chant));
    return true;
}

// ---- Combo ----

void ActorHandler_Skill::BreakCombo() {
    // Picked before the fields are cleared, because the interruption record below still needs it;
    // the manual choice goes before the current handler.
    Handler* broken = m_skillHandler_manual != nullptr ? m_skillHandler_manual : m_skillHandler_current;
    // On this path the combo and first target are kept and _onBreakCombo is not raised.
    if (broken == nullptr) {
        StopChant();
        return;
    }
    m_skillCombo_current.reset();
    m_comboItem_current = -1;
    m_skillHandler_current = nullptr;
    m_skillHandler_manual = nullptr;
    set_FirstTarget(nullptr);
    // The combo, handlers and target are already cleared here, so listeners of the event see the
    // unit without them. The broken handler itself is still in the table, so its pointer remains
    // valid.
    if (StopChant()) {
        ExecuteInfo::Info info;
        info.m_skillHandler = broken->AsSkillHandler();
        info.m_data_skill = broken->SkillData();
        m_owner->m_actorHandler_event->ToExecute(ExecuteInfo::InvokeParams_Execute(
            ExecuteInfo::ExecuteEventType::技能吟唱被打断时, m_owner, info));
        GameManager::AnalysisHandler().Write_ToPlayer(
            AnalysisHandler::AnalysisType_ToPlayer::玩家被打断吟唱的次数, *m_owner, 1);
    }
    _onBreakCombo.Invoke();
    // The AI state machine's transition 打断连招 (7) joins here with the state machine.
}

void ActorHandler_Skill::ClearData() {
    // Stopped directly rather than through BreakCombo, so a disposal raises no interruption event
    // and counts none.
    StopChant();
    m_skillCombo_current.reset();
    m_comboItem_current = -1;
    // Both are plain pointers into the handler table and must be null before it is emptied.
    m_skillHandler_current = nullptr;
    m_skillHandler_manual = nullptr;
    set_FirstTarget(nullptr);
    // Each handler gives its current skill copy back as it goes; the ticks that name it go below, and
    // nothing raises the skill tick in between.
    m_dict_skillHandler.clear();
    while (!m_queue_skillCombo.empty()) {
        // Each combo leaves the queue before it is recycled, so the queue never keeps one that has
        // gone back to the pool.
        std::shared_ptr<engine::DataObject> combo = std::move(m_queue_skillCombo.front());
        m_queue_skillCombo.pop_front();
        ActorToCombat::Get().RecycleSkillCombo(combo);
    }
    _onBreakCombo.RemoveAllListener();
    m_normalAtkMotionCoolingTimer = 0;
    // Removes the ticks bound to the handlers destroyed above, which would otherwise be called
    // through dangling pointers.
    m_owner->m_actorHandler_event->_onTick_skill.RemoveAllListener();
    // The aim point belongs to one cast; a unit taken again starts without one.
    m_memoryPosition = engine::Vector2{};
}

}  // namespace Quor
