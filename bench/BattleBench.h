// The set-up the actor and combat benchmarks share: a game root on the null backend with a fixed step over
// the game's own package (the battlefield's tiles and the player's record come from it), the seams the units
// call (the game's stand-ins and the combat layer's own ActorToCombat), and a unit kind with fixed numbers.
//
// The seams are installed for the life of a BenchBattle and the engine goes first, so units still alive
// at the end leave play while the battle layer is there to hear it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "actor/records/ActorSetup.h"
#include "actor/unit/Controller_Base.h"
#include "app/standins/FoundationToScreensStandIn.h"
#include "battle/seams/ActorToBattleImpl.h"
#include "battle/seams/CombatToBattleImpl.h"
#include "battle/seams/FoundationToBattleImpl.h"
#include "battle/seams/UiToBattleImpl.h"
#include "battle/setup/BattleSetup.h"
#include "combat/seams/ActorToCombatImpl.h"
#include "combat/setup/CombatSetup.h"
#include "data/records/DataTypes.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/templates/Template.h"
#include "foundation/assets/BundleHelper.h"
#include "foundation/game/GameManager.h"
#include "foundation/seams/FoundationToData.h"
#include "ui/framework/UIHelper.h"

namespace benchbattle {

// The save layer without stores: nothing to load, the tutorial done, silent music.
class QuietData final : public Quor::FoundationToData {
  public:
    void LoadAllStores() override {}
    bool TutorialComplete() override { return true; }
    std::shared_ptr<engine::AudioClip> BgmClip(Quor::AudioHandler::Bgm) override {
        return engine::AudioClip::CreateSilent("music", 22050, 2205);
    }
    Quor::AudioHandler::Settings MusicSettings() override { return {}; }
    std::int64_t SavedDataTicks() override { return -1; }
    float SavedCasualPointTimer() override { return -1; }
    std::int32_t CasualPoint() override { return 0; }
    void SetCasualPoint(std::int32_t) override {}
    void ResetDailyCounts() override {}
    void RenewAllShops() override {}
};

// A monster of the given team and maximum health; attack 100, defence 20, crit power 0.5, the rest plain.
class BenchUnit final : public Quor::Controller_Base {
  public:
    BenchUnit(Quor::ActorHelper::ActorTeam team, float maxHealth) : m_team(team), m_maxHealth(maxHealth) {}
    Quor::ActorHelper::ActorIdentity Identity() const override {
        return Quor::ActorHelper::ActorIdentity::普通级;
    }
    Quor::ActorHelper::ActorTeam InitTeam() const override { return m_team; }
    ActorType _ActorType() const override { return ActorType::Monster; }
    Quor::ActorHandler_FSM::AIType_Personality AIType_Personality() const override {
        return Quor::ActorHandler_FSM::AIType_Personality::勇猛的;
    }
    std::shared_ptr<engine::Sprite> HeadIcon() const override { return nullptr; }
    std::string Name() const override { return "bench"; }
    float MaxEnergy() const override { return 0; }
    float MaxHealth_Base() const override { return m_maxHealth; }
    float Attack_Base() const override { return 100; }
    float Defence_Base() const override { return 20; }
    float Crit_Base() const override { return 0; }
    float CritPower_Base() const override { return 0.5f; }
    float AttackSpeed_Base() const override { return 1; }
    float CDReduction_Base() const override { return 0; }
    float ChantReduction_Base() const override { return 0; }
    float Toughness_Base() const override { return 0; }
    float MotionSpeed_Base() const override { return 1; }
    void Load_Property() override {
        Initial_PropertyValue();
        Update_PropertyTotalValue();
    }
    void Load_Skill() override {}
    void Load_Characteristic() override {}

  private:
    Quor::ActorHelper::ActorTeam m_team;
    float m_maxHealth;
};

// The engine with a game root after its first frame, and the seams installed while this lives.
struct BenchBattle {
    BenchBattle() {
        engine::EngineOptions options;
        options.backend = engine::BackendKind::Null;
        options.fixedStep = true;
        game = std::make_unique<engine::Engine>(options);
        Quor::Data::RegisterDataTypes();
        Quor::Data::RegisterAssetRegistries();
        Quor::ActorSetup::Register();
        Quor::CombatSetup::Register();
        Quor::BattleSetup::Register();
        Quor::UIHelper::RegisterTemplateTypes();
        Quor::BattleSetup::RegisterTemplateTypes();
        engine::TaskHandle opening =
            game->routines().StartTask(Quor::BundleHelper::Initialize(Quor::BundleHelper::BundleMode::离线));
        for (int i = 0; i < 600 && !opening.IsDone(); ++i) game->Frame();
        opening.Check();
        engine::ui::Template::InstallInto(*Quor::BundleHelper::DefaultPackage());
        engine::LogCapture quiet;  // a root without canvases warns about each
        engine::GameObject::Create("GameManager")->AddComponent<Quor::GameManager>();
        game->Frame();
    }
    ~BenchBattle() {
        game.reset();
        Quor::UIHelper::Release();
        Quor::BundleHelper::Shutdown();
    }
    BenchBattle(const BenchBattle&) = delete;
    BenchBattle& operator=(const BenchBattle&) = delete;

    // An awake unit on its own object, alive at `position`.
    BenchUnit* MakeUnit(Quor::ActorHelper::ActorTeam team, float maxHealth, engine::Vector2 position) {
        auto* unit = engine::GameObject::CreateUI("unit")->AddComponent<BenchUnit>(team, maxHealth);
        unit->EnsureCreated();
        unit->Active(position);
        return unit;
    }

    QuietData data;
    Quor::FoundationToBattleImpl battle;
    quorapp::FoundationToScreensStandIn screens;
    Quor::ActorToCombatImpl actorCombat;
    Quor::ActorToBattleImpl actorBattle;
    Quor::CombatToBattleImpl combatBattle;
    Quor::UiToBattleImpl uiBattle;
    Quor::ScopedSeam<Quor::FoundationToData> s1{&data};
    Quor::ScopedSeam<Quor::FoundationToBattle> s2{&battle};
    Quor::ScopedSeam<Quor::FoundationToScreens> s3{&screens};
    Quor::ScopedSeam<Quor::ActorToCombat> s4{&actorCombat};
    Quor::ScopedSeam<Quor::ActorToBattle> s5{&actorBattle};
    Quor::ScopedSeam<Quor::CombatToBattle> s6{&combatBattle};
    Quor::ScopedSeam<Quor::UiToBattle> s7{&uiBattle};
    // Last, so it goes first.
    std::unique_ptr<engine::Engine> game;
};

}  // namespace benchbattle
