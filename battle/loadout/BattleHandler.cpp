#include "battle/loadout/BattleHandler.h"

#include <algorithm>
#include <string>

#include "data/records/NotImplementedError.h"
#include "data/stores/ConfigHelper.h"
#include "data/stores/Config_Construct.h"
#include "data/stores/Config_LocalData.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/tools/Listener.h"

namespace Quor {
namespace {

BattleHandler*& ReadyHandler() {
    static BattleHandler* ready = nullptr;
    return ready;
}

}  // namespace

BattleHandler::BattleHandler()
    : m_mainInfo(std::make_unique<BattleInfo_Main>()),
      m_skillTestInfo(std::make_unique<BattleInfo_SkillTest>()),
      m_tutorialInfo(std::make_unique<BattleInfo_Tutorial>()),
      m_currentInfo(m_mainInfo.get()) {}

BattleHandler::~BattleHandler() {
    if (ReadyHandler() == this) ReadyHandler() = nullptr;
}

BattleHandler* BattleHandler::Ready() {
    return ReadyHandler();
}

void BattleHandler::set_CurrentInfoType(BattleInfoType value) {
    switch (value) {
        case BattleInfoType::Main:
            m_currentInfo = m_mainInfo.get();
            break;
        case BattleInfoType::SkillTest:
            m_currentInfo = m_skillTestInfo.get();
            break;
        case BattleInfoType::Tutorial:
            m_currentInfo = m_tutorialInfo.get();
            break;
        default:
            throw Data::NotImplementedError(
                "<CurrentInfoType> error,reason:the battle info type cannot match,the type is " +
                std::to_string(static_cast<int>(value)) + ".");
    }
    m_currentInfoType = value;
}

void BattleHandler::Initial() {
    set_CurrentInfoType(BattleInfoType::Main);
    // The saved level: the store answers with its file's value while no loadout is ready.
    if (ReadyHandler() == this) ReadyHandler() = nullptr;
    const auto* localData = ConfigHelper::Get<Config_LocalData>(ConfigHelper::Store::LocalData);
    const int savedLevel = localData != nullptr ? localData->PlayerLevel() : 1;
    ReadyHandler() = this;
    m_mainInfo->set_PlayerLevel(savedLevel);
    // The build-page store pushes its current page into the main loadout, as the character screen's tab
    // does when it is switched on. An index outside the pages falls back to the first page.
    if (auto* construct = ConfigHelper::Get<Config_Construct>(ConfigHelper::Store::Construct)) {
        if (construct->PageCount() > 0)
            construct->Set_CurrentPage(
                std::clamp(construct->CurrentPageIndex(), 0, construct->PageCount() - 1));
    }
    BattleInfo_Main* main = m_mainInfo.get();
    GameManager::EventHandler()._onValueChanged_playerLevel.AddListener_Persistent(
        [main] { main->UpdateProperty_LocalPlayer(); });
    m_mainInfo->UpdateProperty_LocalPlayer();
}

}  // namespace Quor
