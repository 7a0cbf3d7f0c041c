// Main-stage battles on the game's own package played by a scripted player: the same player (level, skills
// with their automatic use on, armour of one quality) walks in circles with the joystick at the first,
// sixth and eleventh stage bands until the boss dies or the player is lost (dead or out of time). Each run
// prints its figures, and the later bands must be harder by them: a band is harder when the player dies
// sooner there, or wins later, or dies where the earlier band was won.
//
// A disabled case (run it with --gtest_also_run_disabled_tests) plays the first and eleventh bands on the
// headless backend and writes screenshots to $QUOR_BAND_SHOTS (else the test's scratch folder) while the
// field is full, and once the boss has come.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "actor/components/ActorHandler_FSM.h"
#include "actor/components/ActorHandler_Skill.h"
#include "actor/kinds/Controller_Boss.h"
#include "actor/kinds/Controller_LocalPlayer.h"
#include "actor/kinds/Controller_Monster.h"
#include "actor/statistics/AnalysisHandler.h"
#include "battle/hud/Slot_Battle.h"
#include "battle/hud/UH_Battle.h"
#include "battle/loadout/BattleHandler.h"
#include "battle/loadout/BattleInfo_Base.h"
#include "battle/seams/BattleToScreens.h"
#include "battle/spawn/SpawnHandler.h"
#include "combat/skills/SkillHandler_Base.h"
#include "data/items/Slot_Handler_Armor.h"
#include "data/records/Data_Armor.h"
#include "data/records/Data_Config_PlayerActor.h"
#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/widgets/Toggle.h"
#include "foundation/assets/BuiltinResources.h"
#include "foundation/assets/SceneAssetBuilder.h"
#include "foundation/game/GameManager.h"
#include "foundation/render/CameraHelper.h"
#include "foundation/services/BattleHelper.h"
#include "tests/battle/GameBattleFixture.h"
#include "tests/foundation/startup/StartupFixture.h"

namespace {

using Quor::BattleScene;
using Quor::Controller_LocalPlayer;

// The scripted player: one build for every band; its normal attack uses itself (its switch is on at the
// start), the other skills are cast by their buttons.
constexpr int kPlayerLevel = 30;
constexpr auto kArmourQuality = Quor::Data::Enum_ItemQuality::Enum::紫色;
// The stage level that opens each band tried.
struct Band {
    int band;
    int stageLevel;
};
constexpr Band kBands[] = {{1, 1}, {6, 50}, {11, 100}};

struct Outcome {
    int band = 0;
    bool won = false;
    bool bossCame = false;
    float seconds = 0;  // battle time until the win or the loss
    int kinds = 0;      // monster kinds seen on the field
    float progress = 0;
    float healthLeft = 0;  // the player's share of health at the end
};

std::string Line(const Outcome& o) {
    std::ostringstream s;
    s << "band " << std::setw(2) << o.band << ": " << (o.won ? "won " : "lost") << " after " << std::fixed
      << std::setprecision(1) << std::setw(5) << o.seconds << " s, progress " << std::setprecision(2)
      << o.progress << ", boss " << (o.bossCame ? "came" : "not reached") << ", " << o.kinds
      << " monster kinds, health left " << o.healthLeft;
    return s.str();
}

// How much harder `later` is than `earlier`: true when the player does worse there.
bool Harder(const Outcome& later, const Outcome& earlier) {
    if (earlier.won && !later.won) return true;
    if (earlier.won && later.won) return later.seconds > earlier.seconds;
    if (!earlier.won && !later.won)
        return later.seconds < earlier.seconds || later.progress < earlier.progress;
    return false;
}

class BandTrialTest : public battletest::GameBattleTest {
  protected:
    void SetUp() override {
        headless_ = ::testing::UnitTest::GetInstance()->current_test_info()->name() ==
                    std::string("DISABLED_ScreenshotsAtTheFirstAndLastBands");
        GameBattleTest::SetUp();
    }

    // The main loadout: the tutorial's five skills and one piece of each of its armour types.
    static void Equip() {
        Quor::BattleInfo_Main& main = *Quor::GameManager::BattleHandler().m_mainInfo;
        const Quor::Data::Data_Config_PlayerActor& record = Quor::Data::Data_Config_PlayerActor::Instance();
        main.set_PlayerLevel(kPlayerLevel);
        for (int k = 0; k < Quor::BattleInfo_Base::kSkillSlotCount; ++k) {
            std::int64_t id = -1;
            if (k < static_cast<int>(record.m_list_data_skill_tutorial.size())) {
                if (const auto* skill = dynamic_cast<const Quor::Data_Skill_Base*>(
                        record.m_list_data_skill_tutorial[k].Get().get()))
                    id = skill->Id();
            }
            main.Update_SkillId(k, id);
            main.Update_DataSkill(k);
        }
        for (int k = 0; k < Quor::BattleInfo_Base::kArmorSlotCount; ++k) {
            main.m_array_slotHandler_armor[k].reset();
            main.m_array_armorSlotId[k] = 0;
            if (k >= static_cast<int>(record.m_list_data_armor_tutorial.size())) continue;
            const std::shared_ptr<Quor::Data::Data_Armor> type = record.m_list_data_armor_tutorial[k].Get();
            if (!type) continue;
            auto piece = std::make_shared<Quor::Data::Slot_Handler_Armor>(Controller_LocalPlayer::Instance(),
                                                                          type->Id(), kArmourQuality);
            main.m_array_armorSlotId[k] = piece->m_slotId;
            main.m_array_slotHandler_armor[k] = std::move(piece);
        }
        main.UpdateProperty_LocalPlayer();
    }

    static Quor::SpawnHandler& Spawn() { return Quor::GameManager::SpawnHandler(); }

    // Plays one main stage at `stageLevel` to its end (or `maxSeconds` of battle time). With `shots`, saves
    // "<shots>/band<N>_field.png" once eight monsters are near the player (or at 40 s) and
    // "<shots>/band<N>_boss.png" once the boss is near.
    Outcome Play(const Band& band, const std::string& shots = "", float maxSeconds = 320) {
        Outcome o;
        o.band = band.band;
        Equip();
        Quor::BattleHelper::Start(BattleScene::试炼秘境, band.stageLevel);
        Frames(1);
        Controller_LocalPlayer* player = Controller_LocalPlayer::Instance();
        Quor::UH_Battle& hud = Quor::UH_Battle::Instance();
        // For pictures the player lasts until the boss has come, which full progress brings at 45 s.
        if (!shots.empty()) player->set_AllForceBan(Quor::Controller_Base::ForceBanType::免死亡);

        // The joystick: held in the middle of the screen and turned once round every four seconds. A skill
        // that is ready with an enemy in its reach is cast by letting go of the joystick and double-tapping
        // its button; the joystick is taken again once the cast is over.
        const engine::Vector2 centre{270, 560};
        const float radius = 60;
        auto stick = [&](int frame) {
            const float angle = static_cast<float>(frame) / 240.0f * 6.2831853f;
            return engine::Vector2{centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)};
        };
        engine_->input().PointerDown(0, stick(0));
        std::set<std::string> kinds;
        bool fieldShot = false;
        bool bossShot = false;
        float bossSeenAt = -1;
        int nextSlot = 1;
        int frame = 0;
        auto step = [&] {
            Frames(1);
            ++frame;
            if (Spawn().BossInScene() && bossSeenAt < 0) bossSeenAt = Elapsed();
            if (!shots.empty() && bossSeenAt >= 0 && !bossShot && Elapsed() - bossSeenAt >= 2.0f) {
                // The boss once it is near the player (on screen), or six seconds after it came.
                Quor::Controller_Base* boss = nullptr;
                for (Quor::Controller_Base* unit : Spawn().m_list_allActor.Items())
                    if (dynamic_cast<Quor::Controller_Boss*>(unit) != nullptr) boss = unit;
                const engine::Vector2 d =
                    boss != nullptr ? boss->Position() - player->Position() : engine::Vector2{};
                if ((boss != nullptr && std::hypot(d.x, d.y) < 3.0f) || Elapsed() - bossSeenAt >= 6.0f) {
                    bossShot = true;
                    Shot(shots + "/band" + std::to_string(band.band) + "_boss.png");
                }
            }
        };
        auto over = [&hud] { return hud.m_canvas_win->enabled() || hud.m_canvas_lose->enabled(); };
        bool held = true;
        while (Elapsed() < maxSeconds && !over()) {
            // Two seconds of walking in every five; the rest of the time the player fights where it stands.
            const bool walk = frame % 300 < 120;
            if (walk && !held) engine_->input().PointerDown(0, stick(frame));
            if (!walk && held) engine_->input().PointerUp(0, stick(frame));
            held = walk;
            if (held) engine_->input().PointerMove(0, stick(frame));
            step();
            if (!shots.empty() && Elapsed() > 45 && !Spawn().BossInScene() && bossSeenAt < 0)
                Spawn().set_Progress(1);
            if (frame % 6 != 0 || !player->Alive()) continue;
            if (frame % 30 == 0) {
                int near = 0;
                for (Quor::Controller_Base* unit : Spawn().m_list_allActor.Items()) {
                    if (auto* monster = dynamic_cast<Quor::Controller_Monster*>(unit)) {
                        kinds.insert(monster->Name());
                        const engine::Vector2 d = monster->Position() - player->Position();
                        if (std::hypot(d.x, d.y) < 6) ++near;
                    }
                }
                if (!shots.empty() && !fieldShot && Elapsed() > 15 && (near >= 8 || Elapsed() > 40)) {
                    fieldShot = true;
                    Shot(shots + "/band" + std::to_string(band.band) + "_field.png");
                }
            }
            const std::string button = ReadySkillButton(nextSlot);
            if (button.empty()) continue;
            if (held) engine_->input().PointerUp(0, stick(frame));
            held = false;
            step();
            Step("tap " + button);
            for (int k = 0; k < 4; ++k) step();
            Step("tap " + button);
            for (int k = 0; k < 150 && !over(); ++k) {
                step();
                const auto state = player->m_actorHandler_fsm->CurrentChildID();
                using ID = Quor::FSM_Base::FSMID;
                if (k > 6 && state != ID::吟唱 && state != ID::施法动画 && state != ID::手动技能 &&
                    state != ID::接近目标)
                    break;
            }
        }
        if (held) engine_->input().PointerUp(0, stick(frame));
        o.won = hud.m_canvas_win->enabled();
        o.bossCame = bossSeenAt >= 0;
        o.seconds = Quor::SpawnHandler::GAME_TIME - Spawn().GameTimer();
        o.progress = Spawn().Progress();
        o.kinds = static_cast<int>(kinds.size());
        o.healthLeft = player->Alive() ? player->CurrentHealth() / player->MaxHealth_Total() : 0;
        if (std::getenv("QUOR_BAND_STATS") != nullptr)
            std::cout << Quor::GameManager::AnalysisHandler().Read() << std::endl;
        Quor::BattleHelper::Stop();
        Frames(1);
        return o;
    }

    // The button path of the first skill from slot `next` on (slots 1 to 4, round the ring) that could be
    // cast now at an enemy within its reach; empty when none. `next` moves past the slot found.
    static std::string ReadySkillButton(int& next) {
        Controller_LocalPlayer* player = Controller_LocalPlayer::Instance();
        const Quor::BattleInfo_Main& main = *Quor::GameManager::BattleHandler().m_mainInfo;
        for (int tried = 0; tried < 4; ++tried) {
            const int slot = 1 + (next - 1 + tried) % 4;
            if (main.SkillId(slot) < 1) continue;
            Quor::ActorHandler_Skill& holder = *player->m_actorHandler_skill;
            Quor::ActorHandler_Skill::Handler* handler = holder.Get_SkillHandler(main.SkillId(slot));
            Quor::SkillHandler_Base* skill = handler != nullptr ? handler->AsSkillHandler() : nullptr;
            if (skill == nullptr || skill->m_slot_battle == nullptr || !skill->BaseCheck(true)) continue;
            if (holder.Search_FirstTarget(*skill->Data_Skill()) == nullptr) continue;
            next = 1 + slot % 4;
            std::string path = "Image_Slot";
            for (engine::GameObject* at = skill->m_slot_battle->gameObject(); at != nullptr;
                 at = at->parent())
                path = at->name() + "/" + path;
            return path;
        }
        return {};
    }

    static float Elapsed() { return Quor::SpawnHandler::GAME_TIME - Spawn().GameTimer(); }

    void Shot(const std::string& path) {
        std::string error;
        EXPECT_TRUE(engine_->SaveScreenshot(path, &error)) << path << ": " << error;
    }
};

TEST_F(BandTrialTest, LaterBandsAreHarderForTheSamePlayer) {
    std::vector<Outcome> outcomes;
    for (const Band& band : kBands) {
        outcomes.push_back(Play(band));
        std::cout << Line(outcomes.back()) << std::endl;
        RecordProperty("band" + std::to_string(band.band), Line(outcomes.back()));
    }
    // The first band is one a built player wins, with the boss.
    EXPECT_TRUE(outcomes.front().won) << Line(outcomes.front());
    for (std::size_t i = 1; i < outcomes.size(); ++i) {
        EXPECT_TRUE(Harder(outcomes[i], outcomes[i - 1])) << Line(outcomes[i]) << "\n  is not harder than\n"
                                                          << Line(outcomes[i - 1]);
        EXPECT_GE(outcomes[i].kinds, 2) << Line(outcomes[i]);
    }
}

TEST_F(BandTrialTest, DISABLED_ScreenshotsAtTheFirstAndLastBands) {
    const char* folder = std::getenv("QUOR_BAND_SHOTS");
    const std::string shots = folder != nullptr ? folder : dataFolder_;
    std::filesystem::create_directories(shots);
    for (const Band& band : {kBands[0], kBands[2]}) std::cout << Line(Play(band, shots, 200)) << std::endl;
    std::cout << "screenshots in " << shots << std::endl;
}

}  // namespace
