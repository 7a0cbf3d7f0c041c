// The game-wide event hub: the three ticks and the 22 notifications between saves, battles, screens and
// quests.
//
// One instance, owned by `GameManager` and made the first time any code subscribes to or raises one of
// its events. The events are public fields, constructed in the order below; raisers call Invoke, and
// listeners subscribe persistently (for the whole run) or removably (and remove themselves with an equal
// listener). `BattleHelper::Stop` removes every listener of the battle tick and the late battle tick.
// Payloads of the data layer's enumerations travel as their 32-bit values: armour events carry the
// quality as its `Enum_ItemQuality.Enum` value, the material event the `Enum_MaterialType.MaterialType`
// value, since that layer is built on top of this one.
#pragma once

#include <cstdint>

#include "foundation/services/TutorialStep.h"
#include "foundation/tools/EventHelper.h"

namespace Quor {

class Controller_Base;

class EventHandler final {
  public:
    using Event = Tools::EventHelper::Event<>;
    // (armour type id, quality value)
    using ArmorEvent = Tools::EventHelper::Event<std::int64_t, std::int32_t>;

    EventHandler() = default;
    EventHandler(const EventHandler&) = delete;
    EventHandler& operator=(const EventHandler&) = delete;

    // 1. Every frame, first (unscaled-time work: clock, casual points, deferred saving, hold timers).
    Event _onTick_update_global;
    // 2. The highest stage reached changed.
    Event _onValueChanged_maxStageLevel;
    // 3. The player's level changed (also raised by the home page when it opens).
    Event _onValueChanged_playerLevel;
    // 4. Experience changed.
    Event _onValueChanged_exp;
    // 5-8. Currency values changed (each currency widget also raises its event once when made).
    Event _onValueChanged_gold;
    Event _onValueChanged_diamond;
    Event _onValueChanged_questScope;
    Event _onValueChanged_casualPoint;
    // 9. Seconds until the next casual point, every global tick.
    Tools::EventHelper::Event<float> _onValueChanged_casualPointTimer;
    // 10. Every frame, right after event 1; removable listeners only (scaled-time battle work).
    Event _onTick_update_battle;
    // 11. Late in every frame; removable listeners only (effects, view culling, follow camera).
    Event _onTick_lateUpdate_battle;
    // 12. Pending spawn animations are cancelled (battle stop, boss arrival).
    Event _onEvent_clearSpawningMonster;
    // 13. The training page's stage level for the preview models.
    Tools::EventHelper::Event<int> _onValueChanged_modelActorLevel;
    // 14. A main stage was won, with its level.
    Tools::EventHelper::Event<int> _onEvent_clearStageLevel;
    // 15. A unit died in a main-stage battle.
    Tools::EventHelper::Event<Controller_Base*> _onEvent_quest_killActor;
    // 16. The inventory's unlock table was consulted or changed.
    Event _onEvent_armorUnlock;
    // 17-21. Armour broken, extracted, transformed, upgraded, made.
    ArmorEvent _onEvent_quest_armorBreak;
    ArmorEvent _onEvent_quest_armorExtract;
    ArmorEvent _onEvent_quest_armorTransform;
    ArmorEvent _onEvent_quest_armorUpgrade;
    ArmorEvent _onEvent_quest_armorMake;
    // 22. A tutorial step happened (raised in every battle kind; only the tutorial listens).
    Tools::EventHelper::Event<TutorialStep> _onEvent_tutorialStep;
    // 23. Material gained: (material type value, amount).
    Tools::EventHelper::Event<std::int32_t, std::int64_t> _onEvent_quest_getMaterial;
};

}  // namespace Quor
