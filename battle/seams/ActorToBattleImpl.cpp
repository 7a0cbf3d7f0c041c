/*
 * Passes the actor layer's calls on to the spawn service, the battle HUD, the loadout service and
 * the map. These are looked up at the time of the call and no pointer to them is kept here, so a
 * call may come before the game root or the HUD exists; it then does nothing or gives a neutral
 * value such as an empty list, null, zero or level 1. Spawner() serves the live lists and the
 * summons, Hud() most of the HUD operations. Hiding the lock marker or the joystick and refreshing
 * the skill buttons ask for an existing HUD instead, so they do not build one.
 */
#include "battle/seams/ActorToBattleImpl.h"

#include <algorithm>

#include "actor/kinds/Controller_LocalPlayer.h"
#include "actor/kinds/Controller_Summoned.h"
#include "actor/records/ActorSetup.h"
#include "actor/records/Data_Actor_Summoned.h"
#include "battle/hud/Slot_Battle.h"
#include "battle/hud/StateItem.h"
#include "battle/hud/UH_Battle.h"
#include "battle/loadout/BattleHandler.h"
#include "battle/loadout/BattleInfo_Base.h"
#include "battle/map/MapHandler.h"
#include "battle/spawn/SpawnHandler.h"
#include "combat/skills/Data_Skill_Base.h"
#include "data/stores/ConfigHelper.h"
#include "data/stores/Config_LocalData.h"
#include "engine/render/Sprite.h"
#include "foundation/game/GameManager.h"
#include "foundation/services/BattleHelper.h"
#include "foundation/tools/BundlePool.h"

namespace Quor {

namespace {

// The game root's spawn service, or null outside the scene "Game".
SpawnHandler* Spawner() {
    // The accessor gives a reference, which cannot say "none", so the root is checked first and
    // the result turned into a pointer that callers test.
    return GameManager::Instance() != nullptr ? &GameManager::SpawnHandler() : nullptr;
}

}  // namespace

// An actor added while there is no game root is dropped, not queued: it is not listed later when a
// root appears.
void ActorToBattleImpl::AddLiveActor(Controller_Base& actor) {
    if (SpawnHandler* spawner = Spawner()) spawner->m_list_allActor.Add(actor);
}
void ActorToBattleImpl::RemoveLiveActor(Controller_Base& actor) {
    if (SpawnHandler* spawner = Spawner()) spawner->m_list_allActor.Remove(actor);
}
const std::vector<Controller_Base*>& ActorToBattleImpl::AllActors() {
    // Static because the method returns a reference: a local empty list would be gone by the time
    // the caller reads it.
    static const std::vector<Controller_Base*> none;
    SpawnHandler* spawner = Spawner();
    return spawner != nullptr ? spawner->m_list_allActor.Items() : none;
}
void ActorToBattleImpl::RemoveLiveMonster(Controller_Monster& monster, bool elite) {
    if (SpawnHandler* spawner = Spawner()) spawner->RemoveLiveMonster(monster, elite);
}
void ActorToBattleImpl::AddLiveGenerater(GeneraterHandler_Custom& generater) {
    if (SpawnHandler* spawner = Spawner()) spawner->m_list_allGeneraterHandler.Add(generater);
}
void ActorToBattleImpl::RemoveLiveGenerater(GeneraterHandler_Custom& generater) {
    if (SpawnHandler* spawner = Spawner()) spawner->m_list_allGeneraterHandler.Remove(generater);
}

Controller_Summoned* ActorToBattleImpl::AddSummoned(Controller_Base& owner,
                                                    const Data_Actor_Summoned& data_actor_summoned,
                                                    ExecuteInfo::Info&) {
    // The unit holds its kind shared: the registry's entry when the kind is registered, else a view of the
    // record, which the summon step that names it keeps loaded.
    std::shared_ptr<const Data_Actor_Summoned> data;
    // The registry itself may be missing, which leaves `data` empty for the fallback below.
    if (const auto* registry = ActorSetup::m_dict_allSummoned()) {
        std::shared_ptr<Data_Actor_Summoned> found = registry->Find(data_actor_summoned.m_name);
        // Compares addresses, not just names: an entry of the same name that is another object is
        // not taken, so the unit gets exactly the record the caller passed.
        if (found.get() == &data_actor_summoned) data = found;
    }
    // The aliasing constructor with an empty owner gives a non-null pointer that owns nothing.
    // Dropping the last copy does not delete the record, and holding one does not keep it alive,
    // so the record must outlive the unit's use of it.
    if (!data)
        data = std::shared_ptr<const Data_Actor_Summoned>(std::shared_ptr<void>(), &data_actor_summoned);
    SpawnHandler* spawner = Spawner();
    // Without a game root no unit is made and the caller gets null.
    return spawner != nullptr ? spawner->AddSummoned(owner, std::move(data)) : nullptr;
}
namespace {

// The HUD when it exists, or made now during a battle in the scene "Game"; null otherwise.
UH_Battle* Hud() {
    // An existing HUD is returned even when no battle runs; only building one depends on the
    // checks that follow.
    if (UH_Battle* hud = UH_Battle::Existing()) return hud;
    if (GameManager::Instance() == nullptr || !BattleHelper::InBattle()) return nullptr;
    return &UH_Battle::Instance();
}

}  // namespace

// May be the call that builds the HUD, when it is the first to reach it during a battle.
void ActorToBattleImpl::Update_SliderValue_LocalHealth(float currentHealth, float maxHealth) {
    if (UH_Battle* hud = Hud()) hud->Update_SliderValue_LocalHealth(currentHealth, maxHealth);
}
void ActorToBattleImpl::Update_SliderValue_LocalEnergy(float currentEnergy, float maxEnergy) {
    if (UH_Battle* hud = Hud()) hud->Update_SliderValue_LocalEnergy(currentEnergy, maxEnergy);
}
void ActorToBattleImpl::Update_SliderValue_BossHealth(float currentHealth, float maxHealth) {
    if (UH_Battle* hud = Hud()) hud->Update_SliderValue_BossHealth(currentHealth, maxHealth);
}

void ActorToBattleImpl::Update_SkillInteract() {
    // Without a HUD there are no buttons to update.
    if (UH_Battle* hud = UH_Battle::Existing()) hud->Update_SkillInteract();
}

void ActorToBattleImpl::Show_LockTarget(Controller_Base* target) {
    // Hiding needs no HUD: without one there is no marker.
    UH_Battle* hud = target != nullptr ? Hud() : UH_Battle::Existing();
    // A null target is passed on as well; that is how the marker is hidden.
    if (hud != nullptr) hud->Show_LockTarget(target);
}

// `seconds` is read for Countdown alone; the other changes ignore it. `index` is handed on as
// given, so the caller keeps it within the HUD's dash slots.
void ActorToBattleImpl::Update_DashSlot(int index, DashSlotChange change, int seconds) {
    UH_Battle* hud = Hud();
    if (hud == nullptr) return;
    switch (change) {
        case DashSlotChange::Show:
            hud->Set_DashSlotShown(index, true);
            break;
        case DashSlotChange::Hide:
            hud->Set_DashSlotShown(index, false);
            break;
        case DashSlotChange::Countdown:
            hud->Set_DashSlotText(index, seconds);
            break;
        case DashSlotChange::ClearText:
            hud->Clear_DashSlotText(index);
            break;
    }
}

void ActorToBattleImpl::Show_Joystick(bool shown) {
    UH_Battle* hud = shown ? Hud() : UH_Battle::Existing();
    if (hud != nullptr) hud->Show_Joystick(shown);
}
void ActorToBattleImpl::Update_JoystickBackground(engine::Vector2 position) {
    if (UH_Battle* hud = Hud()) hud->Update_JoystickBackground(position);
}
void ActorToBattleImpl::Update_JoystickHandle(engine::Vector2 position) {
    if (UH_Battle* hud = Hud()) hud->Update_JoystickHandle(position);
}
engine::Vector2 ActorToBattleImpl::Get_JoystickPoint(JoystickPoint point) {
    UH_Battle* hud = Hud();
    // The HUD takes the point as a plain number, so the enumerators of JoystickPoint must keep the
    // values the HUD expects; reordering them would give the wrong point without a compile error.
    return hud != nullptr ? hud->Get_JoystickPoint(static_cast<int>(point)) : engine::Vector2{};
}
float ActorToBattleImpl::Get_JoystickHandleMaxDistance() {
    UH_Battle* hud = Hud();
    // A reach of 0 means there is no HUD, so a caller that divides by the reach has to handle it.
    return hud != nullptr ? hud->Get_JoystickHandleMaxDistance() : 0;
}

BodyIconHandle ActorToBattleImpl::Get_BodyIcon(BodyIcon::Kind kind) {
    switch (kind) {
        case BodyIcon::Kind::Control:
            return StateItem_Control::Take();
        case BodyIcon::Kind::BodyRotate:
            return StateItem_BodyRotate::Take();
    }
    // Reached for a kind that neither case handles; the caller gets an empty handle.
    return {};
}

// Takes the first source available: the loadout, then the local data store, then 1. Both read
// levels are raised to at least 1, so a stored 0 comes back as 1 and a stored 12 stays 12.
int ActorToBattleImpl::PlayerLevel() {
    if (BattleHandler* handler = BattleHandler::Ready())
        return std::max(1, handler->CurrentInfo().PlayerLevel());
    const auto* store = ConfigHelper::Get<Config_LocalData>(ConfigHelper::Store::LocalData);
    return store != nullptr ? std::max(1, store->PlayerLevel()) : 1;
}

void ActorToBattleImpl::UpdateProperty_LocalPlayer() {
    if (BattleHandler* handler = BattleHandler::Ready()) {
        handler->CurrentInfo().UpdateProperty_LocalPlayer();
        return;
    }
    // Without the battle service set up: the player without armour.
    Controller_LocalPlayer* player = Controller_LocalPlayer::Existing();
    if (player == nullptr) return;
    // The order matters: the totals are computed after the clearing and the reset, so that they
    // come from the bare values and not from what was there before.
    player->ClearHandlersData();
    player->Initial_PropertyValue();
    player->Update_PropertyTotalValue();
    player->set_Defence_UpLimit(0.7f);
}

std::shared_ptr<Data::SoDataBase> ActorToBattleImpl::LocalPlayerSkillCopy(int index) {
    if (index < 0 || index >= kSkillSlotCount) return nullptr;
    BattleHandler* handler = BattleHandler::Ready();
    return handler != nullptr ? handler->CurrentInfo().DataSkill(index) : nullptr;
}

Slot_Battle* ActorToBattleImpl::SkillButton(int index) {
    // Checked before Hud(), so a bad index neither builds the HUD nor reaches the array; it also
    // keeps a negative index from turning into a huge one in the cast below.
    if (index < 0 || index >= kSkillSlotCount) return nullptr;
    UH_Battle* hud = Hud();
    return hud != nullptr ? hud->m_array_slot_battle[static_cast<std::size_t>(index)] : nullptr;
}

void ActorToBattleImpl::Bind_EmptySkillButton(Slot_Battle& slot_battle) {
    // Null stands for "no skill"; CombatToBattleImpl::SkillButton_Bind uses the same Bind with a
    // real handler.
    slot_battle.Bind(nullptr);
}

void ActorToBattleImpl::Update_MapLoader(const engine::Vector2& playerPos) {
    if (GameManager::Instance() == nullptr) return;
    GameManager::MapHandler().Update_MapLoader(playerPos);
}

engine::Vector2 ActorToBattleImpl::Get_LimitedPosition(const engine::Vector2& position) {
    // The map changes its argument in place, so a copy is limited and the caller's position stays
    // as it was. With the radius of 100, (150, 0) gives (100, 0), while (30, 40), at length 50,
    // comes back unchanged. The limit is a static function and needs no game root.
    engine::Vector2 limited = position;
    MapHandler::Get_LimitedPosition(limited);
    return limited;
}

std::shared_ptr<engine::Sprite> ActorToBattleImpl::PlayerHeadIcon() {
    // Calling an empty std::function throws, so an unset source is tested for and gives null.
    return headIcon ? headIcon() : nullptr;
}

}  // namespace Quor
