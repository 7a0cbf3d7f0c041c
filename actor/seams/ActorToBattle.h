// What the actor layer needs of the battle layer: the spawn registry and the placing of summons, the battle
// HUD's bars, the current loadout, the map around the player and the player's picture.
//
// The battle layer keeps the list of live actors and the lists of live monsters, places spawned and
// summoned units, and keeps the HUD and the loadouts; units reach them only through these operations (the
// battle statistics are the actor layer's own AnalysisHandler). The battle layer implements it
// (battle/seams/ActorToBattleImpl.h says what it does so far). Main thread only.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "actor/events/ExecuteInfo.h"
#include "actor/seams/BodyIcon.h"
#include "engine/core/Math.h"
#include "foundation/seams/Seam.h"
#include "foundation/tools/EnumNames.h"

namespace engine {
class Sprite;
}

namespace Quor {

class Controller_Base;
class Controller_Monster;
class Controller_Summoned;
class Data_Actor_Summoned;
class GeneraterHandler_Custom;
class Slot_Battle;

namespace Data {
class SoDataBase;
}  // namespace Data

class ActorToBattle : public Seam<ActorToBattle> {
  public:
    static constexpr std::string_view kName = "ActorToBattle";
    virtual ~ActorToBattle() = default;

    // ---- The spawn registry ----
    // SpawnHandler.m_list_allActor: a unit is listed exactly while it is alive.
    virtual void AddLiveActor(Controller_Base& actor) = 0;
    virtual void RemoveLiveActor(Controller_Base& actor) = 0;
    // The battle's live units (SpawnHandler.m_list_allActor), in the order they joined. Walk a copy when
    // what runs for each may spawn or dispose units.
    virtual const std::vector<Controller_Base*>& AllActors() = 0;
    // A disposed monster leaves the live elite list (when `elite`) or the live common list; the removal
    // raises that list's remove event.
    virtual void RemoveLiveMonster(Controller_Monster& monster, bool elite) = 0;
    // SpawnHandler.AddSummoned: a summoned unit of the kind, with `owner` as its master, activated beside
    // the owner with its abilities loaded; null when none could be placed.
    virtual Controller_Summoned* AddSummoned(Controller_Base& owner,
                                             const Data_Actor_Summoned& data_actor_summoned,
                                             ExecuteInfo::Info& info) = 0;
    // SpawnHandler.m_list_allGeneraterHandler: a generated object is listed from its start until it is
    // recycled (its owner's ActorHandler_Generater reports both). Nothing is listed until the battle layer
    // lands.
    virtual void AddLiveGenerater(GeneraterHandler_Custom& /*generater*/) {}
    virtual void RemoveLiveGenerater(GeneraterHandler_Custom& /*generater*/) {}

    // ---- The battle HUD ----
    virtual void Update_SliderValue_LocalHealth(float currentHealth, float maxHealth) = 0;
    virtual void Update_SliderValue_LocalEnergy(float currentEnergy, float maxEnergy) = 0;
    virtual void Update_SliderValue_BossHealth(float currentHealth, float maxHealth) = 0;
    // UH_Battle.Group_LockTarget, the lock-on marker of the player's first target: with a target, shown
    // (opacity 1) on its body (m_recT_body) at the body's centre, scale 1.8 on every axis; with null,
    // hidden (opacity 0). Nothing shows until the battle HUD lands.
    virtual void Show_LockTarget(Controller_Base* /*target*/) {}
    // UH_Battle.Update_SkillInteract: which skill buttons the player may use now, from the player's bans
    // and control states. Raised by the player's chant start and by its super-armour and control states
    // on their activation and end. Nothing happens without a HUD.
    virtual void Update_SkillInteract() {}
    // The double-tap dash's charge slots (UH_Battle.m_array_group_dashCD / m_array_text_dashCD), indices
    // 0 to kDashSlotCount - 1: Show and Hide set the slot's group opacity to 1 or 0, Countdown writes
    // `seconds` into its text and ClearText empties it. Nothing shows until the battle HUD lands.
    static constexpr int kDashSlotCount = 8;
    enum class DashSlotChange : std::uint8_t { Show, Hide, Countdown, ClearText };
    virtual void Update_DashSlot(int /*index*/, DashSlotChange /*change*/, int /*seconds*/) {}
    // The movement joystick (UH_Battle.m_go_panel_joystick with its background m_recT_joystickBackground and
    // handle m_recT_joystickHandle), in the HUD's UI units: the panel shown or hidden, its two parts
    // placed. Nothing shows until the battle HUD lands.
    virtual void Show_Joystick(bool /*shown*/) {}
    virtual void Update_JoystickBackground(engine::Vector2 /*position*/) {}
    virtual void Update_JoystickHandle(engine::Vector2 /*position*/) {}
    // The anchored position of one of the HUD's three fixed joystick centres (m_recT_joystickLeftPoint,
    // m_recT_joystickCenterPoint, m_recT_joystickRightPoint).
    enum class JoystickPoint : std::uint8_t { Left, Center, Right };
    virtual engine::Vector2 Get_JoystickPoint(JoystickPoint /*point*/) { return {}; }
    // How far the handle may leave the joystick's centre: the background's width × 0.6 × its local
    // horizontal scale (0 until the battle HUD lands).
    virtual float Get_JoystickHandleMaxDistance() { return 0; }

    // ---- The icons on a unit's body ----
    // A control icon (StateItem_Control) or a protective icon (StateItem_BodyRotate) from its pool, active
    // and not yet bound or placed; the state component gives it back through the handle. An empty handle
    // when the battle layer has no such icons.
    virtual BodyIconHandle Get_BodyIcon(BodyIcon::Kind /*kind*/) { return {}; }

    // ---- The current loadout ----
    // BattleHandler.CurrentInfo.PlayerLevel, at least 1.
    virtual int PlayerLevel() = 0;
    // BattleHandler.CurrentInfo.UpdateProperty_LocalPlayer: clears the player's components, resets its
    // property terms, applies the loadout's armour and recomputes the totals.
    virtual void UpdateProperty_LocalPlayer() = 0;
    // The current loadout's skill copy of slot `index` (0 to kSkillSlotCount - 1, slot 0 the normal
    // attack; BattleInfo_Base::DataSkill), null for an empty slot. The loadout owns the copy: it gives it
    // back to the skill pool when the slot is refreshed, so a skill handler made on it only borrows it.
    static constexpr int kSkillSlotCount = 5;
    virtual std::shared_ptr<Data::SoDataBase> LocalPlayerSkillCopy(int /*index*/) { return nullptr; }

    // ---- The battle HUD's skill buttons ----
    // The HUD's skill button of slot `index` (UH_Battle.m_array_slot_battle), made with the HUD during a
    // battle; null without a HUD.
    virtual Slot_Battle* SkillButton(int /*index*/) { return nullptr; }
    // Binds an empty slot's behaviour (Slot_Battle_Handler_Null) to the button, which then joins the battle
    // tick as a removable listener, like any binding.
    virtual void Bind_EmptySkillButton(Slot_Battle& /*slot_battle*/) {}

    // ---- Map and picture ----
    // MapHandler.Update_MapLoader: the map tiles around the player's new position.
    virtual void Update_MapLoader(const engine::Vector2& playerPos) = 0;
    // MapHandler.Get_LimitedPosition: the nearest point of the battlefield to `position`; every walking
    // step, forced-movement step and teleport of a unit is placed there.
    virtual engine::Vector2 Get_LimitedPosition(const engine::Vector2& position) = 0;
    // The signed-in account's avatar; null until it has been fetched.
    virtual std::shared_ptr<engine::Sprite> PlayerHeadIcon() = 0;

  protected:
    ActorToBattle() = default;
};

}  // namespace Quor
