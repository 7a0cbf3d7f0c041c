#include "app/setup/GameSetup.h"

#include <stdexcept>
#include <string>

#include "actor/records/ActorSetup.h"
#include "actor/seams/DataToActorImpl.h"
#include "actor/seams/UiToActorImpl.h"
#include "app/standins/BattleToScreensStandIn.h"
#include "app/standins/DataToScreensStandIn.h"
#include "app/standins/FoundationToScreensStandIn.h"
#include "app/standins/UiToScreensStandIn.h"
#include "battle/seams/ActorToBattleImpl.h"
#include "battle/seams/BattleToScreens.h"
#include "battle/seams/CombatToBattleImpl.h"
#include "battle/seams/DataToBattleImpl.h"
#include "battle/seams/FoundationToBattleImpl.h"
#include "battle/seams/UiToBattleImpl.h"
#include "battle/setup/BattleSetup.h"
#include "combat/seams/ActorToCombatImpl.h"
#include "combat/seams/DataToCombatImpl.h"
#include "combat/seams/UiToCombatImpl.h"
#include "combat/setup/CombatSetup.h"
#include "data/items/SortHelper.h"
#include "data/records/DataTypes.h"
#include "data/seams/FoundationToDataImpl.h"
#include "data/stores/ConfigHelper.h"
#include "engine/core/Scene.h"
#include "foundation/assets/BuiltinResources.h"
#include "foundation/assets/SceneAssetBuilder.h"
#include "startup/Boot.h"
#include "startup/StorePlatformHelper.h"
#include "ui/framework/UIHelper.h"
#include "ui/seams/DataToUiImpl.h"

namespace quorapp {
namespace {

template <class... Interfaces>
struct SeamList {
    static std::vector<GameSetup::SeamState> States() {
        return {GameSetup::SeamState{Interfaces::kName, Interfaces::Installed()}...};
    }
};

// Every interface from a layer to a later one, by calling layer.
using AllSeams =
    SeamList<Quor::FoundationToData, Quor::FoundationToBattle, Quor::FoundationToScreens, Quor::DataToUi,
             Quor::DataToActor, Quor::DataToCombat, Quor::DataToBattle, Quor::DataToScreens, Quor::UiToBattle,
             Quor::UiToScreens, Quor::UiToActor, Quor::UiToCombat, Quor::ActorToCombat, Quor::ActorToBattle,
             Quor::CombatToBattle, Quor::BattleToScreens>;

// One implementation of each, for the whole run.
void InstallSeams() {
    // The layers that exist implement what the ones below need of them.
    static Quor::FoundationToDataImpl foundationToData;
    static Quor::DataToUiImpl dataToUi;
    static Quor::DataToActorImpl dataToActor;
    static Quor::ActorToCombatImpl actorToCombat;
    static Quor::DataToCombatImpl dataToCombat;
    static Quor::UiToActorImpl uiToActor;
    static Quor::UiToCombatImpl uiToCombat;
    Quor::FoundationToData::Install(&foundationToData);
    Quor::DataToUi::Install(&dataToUi);
    Quor::DataToActor::Install(&dataToActor);
    Quor::ActorToCombat::Install(&actorToCombat);
    Quor::DataToCombat::Install(&dataToCombat);
    Quor::UiToActor::Install(&uiToActor);
    Quor::UiToCombat::Install(&uiToCombat);

    static Quor::FoundationToBattleImpl foundationToBattle;
    static Quor::DataToBattleImpl dataToBattle;
    static Quor::UiToBattleImpl uiToBattle;
    static Quor::ActorToBattleImpl actorToBattle;
    static Quor::CombatToBattleImpl combatToBattle;
    // The player's picture is the signed-in account's avatar, which the start-up scene fetches.
    actorToBattle.headIcon = [] { return Quor::StorePlatformHelper::Avatar(); };
    Quor::FoundationToBattle::Install(&foundationToBattle);
    Quor::DataToBattle::Install(&dataToBattle);
    Quor::UiToBattle::Install(&uiToBattle);
    Quor::ActorToBattle::Install(&actorToBattle);
    Quor::CombatToBattle::Install(&combatToBattle);

    // Stand-ins for the layer still to come: screens.
    static FoundationToScreensStandIn foundationToScreens;
    static DataToScreensStandIn dataToScreens;
    static UiToScreensStandIn uiToScreens;
    Quor::FoundationToScreens::Install(&foundationToScreens);
    Quor::DataToScreens::Install(&dataToScreens);
    Quor::UiToScreens::Install(&uiToScreens);
    static BattleToScreensStandIn battleToScreens;
    Quor::BattleToScreens::Install(&battleToScreens);
}

}  // namespace

void GameSetup::Install() {
    // Pinyin ordering needs ICU's transliterator, which takes about 100 ms to make: made while the
    // start-up scene shows, it is ready when the save stores first sort names.
    Quor::SortHelper::PrepareInBackground();
    // The package's data assets are made through the type registry, before any of them is loaded.
    Quor::Data::RegisterDataTypes();
    // The registries the start-up scene fills by tag (armour types, materials, consumables).
    Quor::Data::RegisterAssetRegistries();
    // The actor layer's data types, registries and body templates.
    Quor::ActorSetup::Register();
    // The combat layer's data types and skill registries.
    Quor::CombatSetup::Register();
    // The battle layer's data types (the spawn rules).
    Quor::BattleSetup::Register();
    // The save stores; the game root loads them third in its wake, and asks the quest store whether the
    // tutorial is complete before its first frame. The build pages load last, after the inventory whose
    // pieces they name.
    Quor::ConfigHelper::RegisterGameStores();

    InstallSeams();
    CheckSeams();

    Quor::UIHelper::RegisterTemplateTypes();
    // The battle HUD's skill buttons and state icons.
    Quor::BattleSetup::RegisterTemplateTypes();
    Quor::SceneAssetBuilder::RegisterComponents();
    Quor::Boot::RegisterTemplate();
}

void GameSetup::LoadStartupScene() {
    Quor::SceneAssetBuilder::RegisterScene(kStartupScene, Quor::BuiltinResources::Package());
    engine::SceneManager::LoadScene(kStartupScene);
}

std::vector<GameSetup::SeamState> GameSetup::Seams() {
    return AllSeams::States();
}

void GameSetup::CheckSeams() {
    std::string missing;
    for (const SeamState& seam : Seams()) {
        if (seam.installed) continue;
        if (!missing.empty()) missing += ", ";
        missing += seam.name;
    }
    if (!missing.empty()) {
        throw std::logic_error("GameSetup: no implementation is installed for " + missing +
                               "; the game cannot start");
    }
}

}  // namespace quorapp
