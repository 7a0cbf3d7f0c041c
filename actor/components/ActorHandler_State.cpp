/*
 * Keeps a unit's keyword bits, state managers, body icons and charm-driven team in step as states
 * begin and end. Selections map a state type to families and pass the ending on to their managers,
 * while the icon methods work on two lists whose handles own pooled widgets. The bits and the
 * lists are separate records: adding an icon sets no bit, so the control queries consult both. The
 * rotating list also decides whether the unit listens on its state tick, and the angle its icons
 * follow is static, shared by all units. ClearData ends the managers' states before it resets the
 * rest.
 */
#include "actor/components/ActorHandler_State.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "actor/body/ActorBody.h"
#include "actor/events/ActorHandler_Event.h"
#include "actor/seams/ActorToBattle.h"
#include "actor/seams/ActorToCombat.h"
#include "actor/unit/Controller_Base.h"
#include "data/records/NotImplementedError.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "foundation/tools/EnumNames.h"
#include "foundation/tools/Listener.h"
#include "ui/framework/UIHelper.h"

namespace Quor {
namespace {

// Runs before the caller touches its list or takes an icon, so a wrong keyword throws with nothing
// changed.
void CheckBodyRotateKeyword(Enum_State::KeywordType keyword) {
    using K = Enum_State::KeywordType;
    if (keyword == K::屏障 || keyword == K::净化 || keyword == K::抵御) return;
    throw Data::NotImplementedError("Keyword type is error,the type is " +
                                    Tools::EnumNames<K>::ToString(keyword) + ".");
}

// Also guards Check_InControl, so asking about a keyword outside these six throws instead of
// answering false.
void CheckControlKeyword(Enum_State::KeywordType keyword) {
    using K = Enum_State::KeywordType;
    if (keyword == K::眩晕 || keyword == K::嘲讽 || keyword == K::魅惑 || keyword == K::缴械 ||
        keyword == K::沉默 || keyword == K::禁锢)
        return;
    throw Data::NotImplementedError("Keyword type is error,the type is " +
                                    Tools::EnumNames<K>::ToString(keyword) + ".");
}

// The body's control panel: fully shown while a control icon is held, hidden otherwise.
void ShowControlPanel(Controller_Base& owner, bool shown) {
    ActorBody* body = owner.m_actorBody.get();
    if (body == nullptr) return;
    // Only the alpha changes, and a body without a panel is skipped, so the icon lists stay right
    // without any display.
    if (engine::ui::CanvasGroup* panel = body->m_group_panel_control.get()) panel->set_alpha(shown ? 1 : 0);
}

}  // namespace

ActorHandler_State::Manager* ActorHandler_State::StateManager(Family family) const {
    // The flag goes up before the loop, so a nested call while the managers are being made returns
    // the slot as it stands instead of starting over. It also means an empty slot is not asked for
    // again. The members are mutable because this lazy making happens inside a const method.
    if (!m_managersMade) {
        m_managersMade = true;
        for (int slot = 0; slot < kFamilyCount; ++slot) {
            m_stateManagers[slot] =
                ActorToCombat::Get().MakeStateManager(*m_owner, static_cast<Family>(slot));
        }
    }
    return m_stateManagers[static_cast<int>(family)].get();
}

ActorHandler_State::~ActorHandler_State() = default;

// 霸体 masks control without removing it: the count is untouched, so the answer turns true again if
// 霸体 ends while a control state is still held.
bool ActorHandler_State::InControl() const {
    if (HasKeyword(Enum_State::KeywordType::霸体)) return false;
    return m_owner->ControlCount() > 0;
}

std::vector<Enum_State::KeywordType> ActorHandler_State::BodyRotateItems() const {
    std::vector<Enum_State::KeywordType> keywords;
    for (const IconItem& item : m_list_stateItem_bodyRotate) keywords.push_back(item.keyword);
    return keywords;
}

void ActorHandler_State::AddStateItem_BodyRotate(Enum_State::KeywordType keyword) {
    CheckBodyRotateKeyword(keyword);
    BodyIconHandle icon = ActorToBattle::Get().Get_BodyIcon(BodyIcon::Kind::BodyRotate);
    // An empty handle skips only the display work; the keyword is still recorded below.
    if (BodyIcon* item = icon.Get()) {
        item->Init(keyword, *m_owner);
        ActorBody* body = m_owner->m_actorBody.get();
        if (engine::RectTransform* rect = item->Rect();
            rect != nullptr && body != nullptr && body->m_trans_panel_bodyRotate != nullptr) {
            UIHelper::SetParentAndNormalized(rect, body->m_trans_panel_bodyRotate);
            rect->set_localRotation(0);
            rect->SetAsLastSibling();
        }
    }
    m_list_stateItem_bodyRotate.push_back({keyword, std::move(icon)});
    // Only the step from no icons to one subscribes; later icons share that listener.
    if (m_list_stateItem_bodyRotate.size() == 1) Subscribe_BodyRotate(true);
    // Placed at once, so a new icon never shows a frame at the body's centre.
    OnTick_BodyRotate();
}

void ActorHandler_State::RemoveStateItem_BodyRotate(Enum_State::KeywordType keyword) {
    CheckBodyRotateKeyword(keyword);
    auto& items = m_list_stateItem_bodyRotate;
    auto found = FindIcon(items, keyword);
    if (found == items.end()) return;
    // The handle is moved out and its entry erased before the widget goes back, so anything
    // reached by GiveBack sees a list without it. `found` is invalid after the erase.
    BodyIconHandle icon = std::move(found->icon);
    items.erase(found);
    icon.GiveBack();
    if (items.empty()) {
        Subscribe_BodyRotate(false);
    } else {
        OnTick_BodyRotate();
    }
}

void ActorHandler_State::Subscribe_BodyRotate(bool on) {
    // Makes repeated calls harmless, so the tick holds at most one listener from this component.
    if (on == m_bodyRotateListening) return;
    m_bodyRotateListening = on;
    auto& tick = m_owner->m_actorHandler_event->_onTick_state;
    // Built the same way for both directions, so a removal names the same object and method as the
    // addition did.
    const Tools::Listener<> listener(this, &ActorHandler_State::OnTick_BodyRotate);
    if (on) {
        tick.AddListener_NonPersistent(listener);
    } else {
        tick.RemoveListener_NonPersistent(listener);
    }
}

void ActorHandler_State::OnTick_BodyRotate() {
    const auto& items = m_list_stateItem_bodyRotate;
    if (items.empty()) return;
    // The empty check above keeps this from dividing by zero. Whole degrees leave a remainder in
    // the last gap: 3 icons stand 120 apart, while 7 stand 51 apart with 54 between the last and
    // the first.
    const int step = 360 / static_cast<int>(items.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        BodyIcon* icon = items[i].icon.Get();
        engine::RectTransform* rect = icon != nullptr ? icon->Rect() : nullptr;
        // An icon without a widget is skipped but still uses up its index, so the others keep
        // their spacing.
        if (rect == nullptr) continue;
        const float degrees = s_bodyRotate_eulerAngles + static_cast<float>(static_cast<int>(i) * step);
        const float radians = degrees * (3.14159265358979f / 180.0f);
        // Zero degrees is straight up and the minus on the sine turns counter-clockwise: with a
        // shared angle of 0 and 4 icons, icon 1 is at 90 degrees, so x is -0.65 and y about 0.
        rect->set_anchoredPosition3D(
            {-std::sin(radians) * kBodyRotateRadius, std::cos(radians) * kBodyRotateRadius, 0});
    }
}

void ActorHandler_State::OnTick_StateItem_BodyRotate() {
    constexpr float kDegreesPerSecond = 60;
    const float turned = s_bodyRotate_eulerAngles + engine::Time::deltaTime() * kDegreesPerSecond;
    const float wrapped = std::fmod(turned, 360.0f);
    // Wrapping keeps the angle small: 359.5 plus 0.02 seconds of turning (1.2) gives 360.7, stored
    // as 0.7. A non-finite or negative result restarts at 0, since a NaN would otherwise carry
    // into every later sum.
    s_bodyRotate_eulerAngles = std::isfinite(wrapped) && wrapped >= 0 ? wrapped : 0;
}

namespace {

// The families a selection walks, in order: the stack and timed states with 关键词, then the property and
// the two event families with 非关键词.
std::vector<ActorHandler_State::Family> SelectedFamilies(Enum_State::StateType stateType) {
    using Family = ActorHandler_State::Family;
    // The two bits are tested independently, so both together give five families and neither gives
    // an empty list, which makes the removals return false. Note is in neither group, so no
    // selection ends its states.
    const auto type = static_cast<unsigned>(stateType);
    std::vector<Family> families;
    if ((type & static_cast<unsigned>(Enum_State::StateType::关键词)) != 0) {
        families.insert(families.end(), {Family::OnlyCount, Family::OnlyTime});
    }
    if ((type & static_cast<unsigned>(Enum_State::StateType::非关键词)) != 0) {
        families.insert(families.end(), {Family::Property, Family::Event_ValueChange, Family::Event_Execute});
    }
    return families;
}

}  // namespace

bool ActorHandler_State::Remove_All(Enum_State::StateType stateType,
                                    Enum_State::OnlyCountType stateType_onlyCount,
                                    Enum_State::OnlyTimeType stateType_onlyTime) {
    const auto onlyCount = static_cast<std::uint8_t>(stateType_onlyCount);
    const auto onlyTime = static_cast<std::uint8_t>(stateType_onlyTime);
    bool removed = false;
    for (Family family : SelectedFamilies(stateType)) {
        if (Manager* manager = StateManager(family))
            removed = manager->RemoveSelected(stateType, onlyCount, onlyTime) || removed;
    }
    return removed;
}

bool ActorHandler_State::Remove_Random(Enum_State::StateType stateType,
                                       Enum_State::OnlyCountType stateType_onlyCount,
                                       Enum_State::OnlyTimeType stateType_onlyTime) {
    const auto onlyCount = static_cast<std::uint8_t>(stateType_onlyCount);
    const auto onlyTime = static_cast<std::uint8_t>(stateType_onlyTime);
    // Each count is kept beside its manager so the drawn index can be resolved against the same
    // numbers that made up the total.
    std::vector<std::pair<Manager*, int>> counts;
    int total = 0;
    for (Family family : SelectedFamilies(stateType)) {
        Manager* manager = StateManager(family);
        if (manager == nullptr) continue;
        const int count = manager->CountSelected(stateType, onlyCount, onlyTime);
        if (count <= 0) continue;
        counts.emplace_back(manager, count);
        total += count;
    }
    if (total == 0) return false;
    // One draw over the combined total gives each state the same chance, whichever family holds
    // it. The walk below relies on the upper bound being excluded.
    int index = engine::Random::Range(0, total);
    for (const auto& [manager, count] : counts) {
        // With counts 2 and 3, a drawn index of 3 passes the first manager, becomes 1, and ends
        // the second manager's state at index 1.
        if (index < count) return manager->RemoveSelectedAt(stateType, onlyCount, onlyTime, index);
        index -= count;
    }
    return false;
}

std::vector<Enum_State::KeywordType> ActorHandler_State::ControlItems() const {
    std::vector<Enum_State::KeywordType> keywords;
    for (const IconItem& item : m_list_stateItem_control) keywords.push_back(item.keyword);
    return keywords;
}

void ActorHandler_State::AddStateItem_Control(Enum_State::KeywordType keyword) {
    using K = Enum_State::KeywordType;
    CheckControlKeyword(keyword);
    BodyIconHandle icon = ActorToBattle::Get().Get_BodyIcon(BodyIcon::Kind::Control);
    if (BodyIcon* item = icon.Get()) item->Init(keyword, *m_owner);
    auto& items = m_list_stateItem_control;
    // Strictly greater, so a keyword already held gets its new icon after the existing ones.
    auto place = std::find_if(items.begin(), items.end(), [keyword](const IconItem& held) {
        return static_cast<unsigned>(held.keyword) > static_cast<unsigned>(keyword);
    });
    // Needs both the taunt's bit and its icon; with either missing, the charm keeps its place by
    // value. Coming first matters because Check_InControl lets the earlier icon win.
    if (keyword == K::魅惑 && HasKeyword(K::嘲讽)) {
        auto taunt = FindIcon(items, K::嘲讽);
        if (taunt != items.end()) place = taunt;
    }
    // Taken as an index before the insert, which may reallocate the vector and invalidate `place`.
    const auto position = static_cast<std::size_t>(place - items.begin());
    ShowControlPanel(*m_owner, true);
    items.insert(place, {keyword, std::move(icon)});
    // In order from the new icon on: a later icon's place in the row is only right once the ones before it
    // have theirs (an icon told a place past the row's end would land at its end instead).
    Reindex_Control(position);
}

void ActorHandler_State::RemoveStateItem_Control(Enum_State::KeywordType keyword) {
    CheckControlKeyword(keyword);
    auto& items = m_list_stateItem_control;
    auto found = FindIcon(items, keyword);
    if (found == items.end()) return;
    const auto position = static_cast<std::size_t>(found - items.begin());
    BodyIconHandle icon = std::move(found->icon);
    items.erase(found);
    icon.GiveBack();
    if (items.empty()) {
        ShowControlPanel(*m_owner, false);
    } else {
        // After the erase, `position` names the icon that followed the removed one; if the last
        // was removed, the loop has nothing to do.
        Reindex_Control(position);
    }
}

void ActorHandler_State::Reindex_Control(std::size_t from) {
    for (std::size_t i = from; i < m_list_stateItem_control.size(); ++i) {
        if (BodyIcon* icon = m_list_stateItem_control[i].icon.Get()) icon->set_Index(static_cast<int>(i));
    }
}

bool ActorHandler_State::InChaosControl() const {
    using K = Enum_State::KeywordType;
    // A taunt or charm bit alone is not enough: at least one control icon entry, of whatever
    // keyword, must also be held.
    if (HasKeyword(K::霸体) || m_list_stateItem_control.empty()) return false;
    return HasKeyword(K::嘲讽) || HasKeyword(K::魅惑);
}

bool ActorHandler_State::Check_InControl(Enum_State::KeywordType keyword) const {
    using K = Enum_State::KeywordType;
    CheckControlKeyword(keyword);
    if (HasKeyword(K::霸体) || m_list_stateItem_control.empty()) return false;
    if (keyword != K::嘲讽 && keyword != K::魅惑) return HasKeyword(keyword);
    const K other = keyword == K::嘲讽 ? K::魅惑 : K::嘲讽;
    if (!HasKeyword(keyword)) return false;
    if (!HasKeyword(other)) return true;
    auto& items = m_list_stateItem_control;
    // Compares positions in the list. A keyword whose bit is set but which has no icon is found at
    // the end, so it loses to one that has an icon.
    return FindIcon(items, keyword) < FindIcon(items, other);
}

void ActorHandler_State::set_CharmSource(Controller_Base* source) {
    const ActorHandle next(source);
    // The flag is compared as well as the handle because a charmer that has left play reads as
    // none. Passing null then still counts as a change, and the owner gets its initial team back.
    if (m_hasCharmSource == (source != nullptr) && next == m_charmSource) return;
    if (m_hasCharmSource) m_owner->set_CurrentTeam(m_owner->InitTeam());
    m_charmSource = next;
    m_hasCharmSource = source != nullptr;
    // Under 霸体 the charmer is still recorded but the team stays; a later call with the same
    // charmer returns early above, so it does not move the owner either.
    if (source != nullptr && !HasKeyword(Enum_State::KeywordType::霸体))
        m_owner->set_CurrentTeam(source->CurrentTeam());
}

void ActorHandler_State::ClearData() {
    // Comes first because ending states undo their own flags and icons; the steps below then clear
    // whatever is left.
    ActorToCombat::Get().ClearStateManagers(*m_owner);
    m_keywordType = {};
    // Taken out of the lists before they are given back, so nothing reached while giving back sees them.
    for (auto* list : {&m_list_stateItem_bodyRotate, &m_list_stateItem_control}) {
        std::vector<IconItem> items = std::move(*list);
        list->clear();
        for (IconItem& item : items) item.icon.GiveBack();
    }
    ShowControlPanel(*m_owner, false);
    // Reset directly because the RemoveAllListener call below drops the listener itself. Left
    // true, it would make the next Subscribe_BodyRotate(true) return early, and new icons would
    // not follow the turning angle.
    m_bodyRotateListening = false;
    m_tauntSource = ActorHandle();
    m_charmSource = ActorHandle();
    m_hasCharmSource = false;
    m_owner->m_actorHandler_event->_onTick_state.RemoveAllListener();
}

}  // namespace Quor
