#include "foundation/game/CasualPointHandler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/game/TimeHandler.h"
#include "foundation/seams/FoundationToData.h"
#include "foundation/services/BattleHelper.h"

namespace Quor {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;

}  // namespace

void CasualPointHandler::Initial() {
    if (m_initialised) {
        engine::Log::Warning("<CasualPointHandler.Initial> called again; the countdown keeps running");
        return;
    }
    m_initialised = true;

    double countdown = Time_PerCasualPoint;
    FoundationToData& status = FoundationToData::Get();
    const std::int64_t savedTicks = status.SavedDataTicks();
    if (savedTicks > 0) {
        const std::int64_t startTicks = GameManager::TimeHandler().DateTime_GameStart().ToFileTime();
        std::int64_t away = (startTicks - savedTicks) / kTicksPerSecond;
        if (away < 0) {
            // The device clock was set back since the last save: no time away to credit, and the saved
            // countdown goes on where it stopped.
            engine::Log::Warning("<CasualPointHandler.Initial> the last save lies " + std::to_string(-away) +
                                 " s in the future; no casual points for time away");
            away = 0;
        }
        const auto perPoint = static_cast<std::int64_t>(Time_PerCasualPoint);
        AddCasualPoints(away / perPoint);

        // A saved countdown outside (0, 360] cannot come from this service; keep it in range so the
        // catch-up below leaves the countdown within one point's time.
        double saved = status.SavedCasualPointTimer();
        if (std::isnan(saved)) saved = Time_PerCasualPoint;
        saved = std::clamp(saved, 0.0, static_cast<double>(Time_PerCasualPoint));

        countdown = saved - static_cast<double>(away % perPoint);
        if (countdown < 0) {
            AddCasualPoints(1);
            countdown += Time_PerCasualPoint;
        }
    }
    m_casualPointTimer = countdown;

    GameManager::EventHandler()._onTick_update_global.AddListener_Persistent(
        Tools::Listener<>(this, &CasualPointHandler::OnTick));
}

void CasualPointHandler::OnTick() {
    // A main-stage battle halts regeneration entirely: no countdown and no event.
    if (BattleHelper::BattleScene() == BattleScene::试炼秘境) return;

    m_casualPointTimer -= engine::Time::unscaledDeltaTime();
    if (m_casualPointTimer <= 0) {
        m_casualPointTimer += Time_PerCasualPoint;
        AddCasualPoints(1);
    }
    GameManager::EventHandler()._onValueChanged_casualPointTimer.Invoke(CasualPointTimer());
}

void CasualPointHandler::AddCasualPoints(std::int64_t points) {
    FoundationToData& status = FoundationToData::Get();
    // Years away give more points than an int holds; the store's setter clamps to its maximum anyway.
    const std::int64_t total = std::min<std::int64_t>(
        static_cast<std::int64_t>(status.CasualPoint()) + points, std::numeric_limits<std::int32_t>::max());
    status.SetCasualPoint(static_cast<std::int32_t>(total));
}

}  // namespace Quor
