#include "foundation/game/ConfigSaveHandler.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/services/BattleHelper.h"

namespace Quor {

ConfigSaveHandler::ConfigSaveHandler() {
    GameManager::EventHandler()._onTick_update_global.AddListener_Persistent(
        Tools::Listener<>(this, &ConfigSaveHandler::OnTick));
}

void ConfigSaveHandler::AddChanged(const void* store, std::function<void()> save) {
    if (store == nullptr || !save)
        throw std::invalid_argument("ConfigSaveHandler.AddChanged: no store to save");
    if (IsChanged(store)) return;
    m_hash_changedConfig.push_back({store, std::move(save)});
}

bool ConfigSaveHandler::IsChanged(const void* store) const {
    return std::any_of(m_hash_changedConfig.begin(), m_hash_changedConfig.end(),
                       [store](const Changed& c) { return c.store == store; });
}

void ConfigSaveHandler::OnTick() {
    if (BattleHelper::InBattle() || m_hash_changedConfig.empty()) return;
    m_timer += engine::Time::unscaledDeltaTime();
    if (m_timer > kSaveDelay) SaveAllImmediately();
}

void ConfigSaveHandler::SaveAllImmediately() {
    m_timer = 0;
    // The set stays as it is while the stores are written: a store that marks itself again while saving is
    // already in it, and stores marked by another store's write keep their mark for the next round.
    const std::vector<Changed> pending = m_hash_changedConfig;
    std::vector<const void*> written;
    written.reserve(pending.size());
    for (const Changed& changed : pending) {
        try {
            changed.save();
            written.push_back(changed.store);
        } catch (const std::exception& e) {
            engine::Log::Error(
                std::string("ConfigSaveHandler: a save store could not be written and stays marked: ") +
                e.what());
        } catch (...) {
            engine::Log::Error("ConfigSaveHandler: a save store could not be written and stays marked");
        }
    }
    std::erase_if(m_hash_changedConfig, [&written](const Changed& c) {
        return std::find(written.begin(), written.end(), c.store) != written.end();
    });
}

}  // namespace Quor
