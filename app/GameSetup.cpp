#include "app/GameSetup.h"

#include <memory>
#include <string>

#include "data/stores/ConfigHelper.h"
#include "data/stores/Config_Construct.h"
#include "data/stores/Config_Inventory.h"
#include "data/stores/Config_LocalData.h"
#include "data/stores/Config_Quest.h"
#include "data/stores/Config_System.h"
#include "data/records/DataTypes.h"
#include "data/records/Data_Config_Audio.h"
#include "engine/assets/AudioClipAsset.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "foundation/game/AudioHandler.h"
#include "startup/Boot.h"
#include "foundation/assets/BuiltinResources.h"
#include "foundation/game/GameManager.h"
#include "foundation/assets/SceneAssetBuilder.h"
#include "foundation/game/TimeHandler.h"
#include "foundation/services/CameraHandler.h"
#include "ui/text/FlyHelper.h"
#include "ui/framework/UIHelper.h"

namespace quorapp {
namespace {

// The clip of a music track, from the audio record "CFG_音频"; null when the record names none.
std::shared_ptr<engine::AudioClip> BgmClip(Quor::AudioHandler::Bgm bgm) {
    using Quor::Data::Data_Config_Audio;
    const auto& clips = Data_Config_Audio::Instance().m_serializedDict_bgmClips;
    auto found = clips.find(static_cast<Data_Config_Audio::Bgm>(bgm));
    if (found == clips.end() || found->second.empty()) return nullptr;
    std::shared_ptr<engine::AudioClipAsset> asset = found->second.Get();
    return asset ? engine::AudioSystem::Instance()->LoadClip(asset) : nullptr;
}

Quor::AudioHandler::Settings MusicSettings() {
    Quor::AudioHandler::Settings settings;
    if (auto* system = Quor::ConfigHelper::Get<Quor::Config_System>(Quor::ConfigHelper::Store::System)) {
        settings.bgmActive = system->BgmActive();
        settings.bgmValue = system->BgmValue();
    }
    return settings;
}

Quor::Config_Inventory* Inventory() {
    return Quor::ConfigHelper::Get<Quor::Config_Inventory>(Quor::ConfigHelper::Store::Inventory);
}

// The armour piece of a slot id in the inventory, or null.
Quor::Data::Slot_Handler_Armor* ArmorPiece(std::int64_t slotId) {
    Quor::Config_Inventory* inventory = Inventory();
    if (inventory == nullptr) return nullptr;
    auto found = inventory->m_dict_slotHandler_armor.find(slotId);
    return found == inventory->m_dict_slotHandler_armor.end() ? nullptr : found->second.get();
}

// The build pages keep their page bits on the inventory's pieces, and the shops renew at 05:00.
void LinkStores() {
    using EquipStates = Quor::Data::Slot_Handler_Armor::EquipStates;
    auto& pages = Quor::Config_Construct::hooks();
    pages.hasArmor = [](std::int64_t slotId) { return ArmorPiece(slotId) != nullptr; };
    pages.getEquipStates = [](std::int64_t slotId) -> std::int32_t {
        Quor::Data::Slot_Handler_Armor* piece = ArmorPiece(slotId);
        return piece ? static_cast<std::int32_t>(piece->m_equipStates) : 0;
    };
    pages.setEquipStates = [](std::int64_t slotId, std::int32_t states) {
        if (Quor::Data::Slot_Handler_Armor* piece = ArmorPiece(slotId))
            piece->m_equipStates = static_cast<EquipStates>(states);
    };
    pages.clearAllEquipStates = [] {
        if (Quor::Config_Inventory* inventory = Inventory())
            for (auto& [slotId, piece] : inventory->m_dict_slotHandler_armor) piece->m_equipStates = EquipStates::未穿戴;
    };
    pages.markInventory = [] {
        if (Quor::Config_Inventory* inventory = Inventory()) Quor::ConfigHelper::AddChanged(*inventory);
    };
    Quor::TimeHandler::SetShopRenewal([] {
        if (Quor::Config_Inventory* inventory = Inventory()) inventory->Update_AllShopGoods();
    });
}

}  // namespace

void GameSetup::Install() {
    // The package's data assets are made through the type registry, before any of them is loaded.
    Quor::Data::RegisterDataTypes();
    // The registries the start-up scene fills by tag (armour types, materials, consumables).
    Quor::Data::RegisterAssetRegistries();
    // The save stores; the game root loads them third in its wake, and asks the quest store whether the
    // tutorial is complete before its first frame. The build pages load last, after the inventory whose
    // pieces they name.
    using Quor::ConfigHelper;
    ConfigHelper::Register<Quor::Config_System>(ConfigHelper::Store::System);
    ConfigHelper::Register<Quor::Config_LocalData>(ConfigHelper::Store::LocalData);
    ConfigHelper::Register<Quor::Config_Inventory>(ConfigHelper::Store::Inventory);
    ConfigHelper::Register<Quor::Config_Quest>(ConfigHelper::Store::Quest);
    ConfigHelper::Register<Quor::Config_Construct>(ConfigHelper::Store::Construct);
    ConfigHelper::Install();
    LinkStores();
    Quor::GameManager::SetTutorialCompleteQuery([] {
        auto* quest = ConfigHelper::Get<Quor::Config_Quest>(ConfigHelper::Store::Quest);
        return quest != nullptr && quest->TutorialComplete();
    });
    Quor::Config_Base::SetToastSink([](const std::string& text) { Quor::FlyHelper::Create(text); });

    Quor::AudioHandler::SetClipLookup(&BgmClip);
    Quor::AudioHandler::SetSettingsQuery(&MusicSettings);

    // Combat texts appear only over actors the camera sees (outside "Game" every point counts as seen).
    Quor::FlyHelper::SetViewTest([](float x, float y, float extraDistance) {
        if (Quor::GameManager::Instance() == nullptr) return true;
        return Quor::GameManager::CameraHandler().Check_IfInCameraView(x, y, extraDistance);
    });

    Quor::UIHelper::RegisterTemplateTypes();
    Quor::SceneAssetBuilder::RegisterComponents();
    Quor::Boot::RegisterTemplate();
}

void GameSetup::LoadStartupScene() {
    Quor::SceneAssetBuilder::RegisterScene(kStartupScene, Quor::BuiltinResources::Package());
    engine::SceneManager::LoadScene(kStartupScene);
}

}  // namespace quorapp
