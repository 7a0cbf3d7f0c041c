// Test fixture for the actor layer: a fresh engine with an awake game root whose world canvas has the actor
// panels, the game's physics layers, the fakes of the combat and battle layers the units call, a unit kind
// whose numbers the test sets, and a journal that records every event a unit's hub raises.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "actor/body/PhysicsHelper.h"
#include "actor/events/ActorHandler_Event.h"
#include "actor/kinds/Controller_Monster.h"
#include "actor/kinds/Controller_Summoned.h"
#include "actor/records/ActorSetup.h"
#include "actor/seams/ActorToBattle.h"
#include "actor/seams/ActorToCombat.h"
#include "actor/statistics/AnalysisHandler.h"
#include "actor/unit/Controller_Base.h"
#include "combat/setup/CombatSetup.h"
#include "data/records/DataTypes.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Paths.h"
#include "engine/core/Routine.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/templates/Template.h"
#include "foundation/assets/AssetsHelper.h"
#include "foundation/assets/BundleHelper.h"
#include "foundation/tools/EnumNames.h"
#include "foundation/tools/Listener.h"
#include "tests/support/foundation/GameFixture.h"
#include "tests/support/foundation/QuietServices.h"
#include "tests/support/ui/SeamFakes.h"

namespace actortest {

using Quor::ActorHelper;
using Quor::Controller_Base;
using Quor::ExecuteInfo;

// The combat layer as a unit sees it: barrier layers, lifesteal and thorns layers per unit, a condition
// answer, the facts about skill records and generated objects, and a record of the execute lists and
// particles started.
class FakeActorToCombat : public Quor::ActorToCombat {
  public:
    // The package's authored combos are the combat layer's business: a unit queues none of them here.
    std::shared_ptr<engine::DataObject> LoadSkillCombo(Controller_Base&, const engine::DataObject&) override {
        ++authoredCombos;
        return nullptr;
    }
    int authoredCombos = 0;
    struct ExecuteCall {
        Controller_Base* source;
        Controller_Base* target;
        const engine::DataObject* container;
        engine::Vector2 memoryPosition;
    };

    void ExecuteAuto(Controller_Base& source, Controller_Base* target, ExecuteInfo::Info& info) override {
        executes.push_back({&source, target, info.m_container_execute, info.m_memoryPosition});
        if (onExecute) onExecute(source, target, info);
    }
    bool JudgeSimple(const Quor::Data::SoDataBase&, Controller_Base&, Controller_Base*,
                     ExecuteInfo::Info&) override {
        ++judgeCalls;
        return judgeResult;
    }
    std::string SkillName(const Quor::Data::SoDataBase& data_skill) override {
        auto found = skillNames.find(&data_skill);
        return found != skillNames.end() ? found->second : std::string();
    }
    std::shared_ptr<engine::Sprite> SkillIcon(const Quor::Data::SoDataBase& data_skill) override {
        auto found = skillIcons.find(&data_skill);
        return found != skillIcons.end() ? found->second : nullptr;
    }
    bool IsNormalAtkSkill(const Quor::Data::SoDataBase& data_skill) override {
        return normalAtkSkills.count(&data_skill) != 0;
    }
    std::string GeneraterDataName(const Quor::GeneraterHandler_Custom& generater) override {
        auto found = generaterNames.find(&generater);
        return found != generaterNames.end() ? found->second : std::string();
    }
    ActorHelper::ActorTeam GeneraterInitTeam(const Quor::GeneraterHandler_Custom& generater) override {
        auto found = generaterTeams.find(&generater);
        return found != generaterTeams.end() ? found->second : ActorHelper::ActorTeam::TeamA;
    }
    // No state managers: the fake keeps its own layer tables.
    std::unique_ptr<Quor::ActorHandler_State::Manager> MakeStateManager(
        Controller_Base&, Quor::ActorHandler_State::Family) override {
        return nullptr;
    }
    bool UseOnlyCountState(Controller_Base& owner, Quor::Enum_State::OnlyCountType stateType) override {
        if (stateType != Quor::Enum_State::OnlyCountType::屏障) return false;
        int& layers = barrier[&owner];
        if (layers <= 0) return false;
        --layers;
        return true;
    }
    std::optional<float> OnlyCountStateValue(Controller_Base& owner,
                                             Quor::Enum_State::OnlyCountType stateType,
                                             float damageValue) override {
        auto& table = stateType == Quor::Enum_State::OnlyCountType::吸血 ? lifesteal : thorns;
        auto found = table.find(&owner);
        if (found == table.end() || found->second <= 0) return std::nullopt;
        return damageValue * 0.01f * static_cast<float>(found->second);
    }
    int Get_PositiveCount(const Controller_Base&, std::uint8_t, std::uint8_t) override { return 0; }
    int Get_NegativeCount(const Controller_Base&, std::uint8_t, std::uint8_t) override { return 0; }
    int ControlCount(const Controller_Base&) override { return 0; }
    float OnlyCount_GetRemainDamage(const Controller_Base&, std::uint8_t) override { return 0; }
    int OnlyCount_GetCount(const Controller_Base&, std::uint8_t) override { return 0; }
    float OnlyTime_GetTime(const Controller_Base&, std::uint8_t) override { return 0; }
    int Note_GetCount(const Controller_Base&, const std::string&) override { return 0; }
    std::optional<float> StateRemainTime(const Controller_Base&, Quor::Data::IFormulaActor::StateAssetKind,
                                         const Quor::Data::IFormulaActor&,
                                         const Quor::Data::SoDataBase&) override {
        return std::nullopt;
    }
    void ClearStateManagers(Controller_Base& owner) override {
        barrier.erase(&owner);
        lifesteal.erase(&owner);
        thorns.erase(&owner);
    }
    void CreatePrefabParticle(Quor::Data::Enum_ParticleType::PrefabParticleType type, Controller_Base& target,
                              ExecuteInfo::Info&) override {
        particles.emplace_back(type, &target);
    }

    std::map<const Controller_Base*, int> barrier;
    std::map<const Controller_Base*, int> lifesteal;
    std::map<const Controller_Base*, int> thorns;
    // The facts about skills and generated objects, by record or object (unlisted: no name, no icon, not a
    // normal attack, TeamA).
    std::map<const Quor::Data::SoDataBase*, std::string> skillNames;
    std::map<const Quor::Data::SoDataBase*, std::shared_ptr<engine::Sprite>> skillIcons;
    std::set<const Quor::Data::SoDataBase*> normalAtkSkills;
    std::map<const Quor::GeneraterHandler_Custom*, std::string> generaterNames;
    std::map<const Quor::GeneraterHandler_Custom*, ActorHelper::ActorTeam> generaterTeams;
    bool judgeResult = true;
    int judgeCalls = 0;
    std::vector<ExecuteCall> executes;
    std::function<void(Controller_Base&, Controller_Base*, ExecuteInfo::Info&)> onExecute;
    std::vector<std::pair<Quor::Data::Enum_ParticleType::PrefabParticleType, Controller_Base*>> particles;
};

// The battle layer as a unit sees it: the live list kept, HUD calls recorded, the player's
// level set by the test, the player's rebuild as a loadout without armour.
class FakeActorToBattle : public Quor::ActorToBattle {
  public:
    void AddLiveActor(Controller_Base& actor) override { liveActors.push_back(&actor); }
    void RemoveLiveActor(Controller_Base& actor) override { std::erase(liveActors, &actor); }
    const std::vector<Controller_Base*>& AllActors() override { return liveActors; }
    void RemoveLiveMonster(Quor::Controller_Monster& monster, bool elite) override {
        removedMonsters.emplace_back(&monster, elite);
    }
    Quor::Controller_Summoned* AddSummoned(Controller_Base& owner, const Quor::Data_Actor_Summoned& data,
                                           ExecuteInfo::Info& info) override {
        ++summonsPlaced;
        return addSummoned ? addSummoned(owner, data, info) : nullptr;
    }
    void Update_SliderValue_LocalHealth(float current, float max) override {
        hud.push_back({"local health", current, max});
    }
    void Update_SliderValue_LocalEnergy(float current, float max) override {
        hud.push_back({"local energy", current, max});
    }
    void Update_SliderValue_BossHealth(float current, float max) override {
        hud.push_back({"boss health", current, max});
    }
    int PlayerLevel() override { return playerLevel; }
    void UpdateProperty_LocalPlayer() override {
        ++rebuilds;
        if (rebuild) rebuild();
    }
    // The loadout's slot copies and the HUD's skill buttons as the test sets them (none by default); an
    // empty slot's binding goes to `bindEmptyButton` when set.
    std::shared_ptr<Quor::Data::SoDataBase> LocalPlayerSkillCopy(int index) override {
        return skillCopy ? skillCopy(index) : nullptr;
    }
    Quor::Slot_Battle* SkillButton(int index) override {
        return index >= 0 && index < kSkillSlotCount ? skillButtons[static_cast<std::size_t>(index)]
                                                     : nullptr;
    }
    void Bind_EmptySkillButton(Quor::Slot_Battle& slot_battle) override {
        ++emptyButtonBindings;
        if (bindEmptyButton) bindEmptyButton(slot_battle);
    }
    void Update_MapLoader(const engine::Vector2& position) override { mapLoads.push_back(position); }
    // Pass-through, unless the test sets `limit`.
    engine::Vector2 Get_LimitedPosition(const engine::Vector2& position) override {
        return limit ? limit(position) : position;
    }
    std::shared_ptr<engine::Sprite> PlayerHeadIcon() override { return headIcon; }
    void AddLiveGenerater(Quor::GeneraterHandler_Custom& generater) override {
        liveGeneraters.push_back(&generater);
    }
    void RemoveLiveGenerater(Quor::GeneraterHandler_Custom& generater) override {
        std::erase(liveGeneraters, &generater);
    }
    // Each request to recompute the skill buttons, counted.
    void Update_SkillInteract() override { ++skillInteractUpdates; }
    // Every dash slot change as "<index> show", "<index> hide", "<index> text <seconds>", "<index> clear".
    void Update_DashSlot(int index, DashSlotChange change, int seconds) override {
        static constexpr const char* kWords[] = {"show", "hide", "text", "clear"};
        std::string line = std::to_string(index) + " " + kWords[static_cast<int>(change)];
        if (change == DashSlotChange::Countdown) line += " " + std::to_string(seconds);
        dashSlots.push_back(line);
    }

    struct Bar {
        std::string bar;
        float current, max;
    };
    std::vector<Controller_Base*> liveActors;
    std::vector<std::pair<Quor::Controller_Monster*, bool>> removedMonsters;
    // Places a summoned unit (none when unset); every request is counted.
    std::function<Quor::Controller_Summoned*(Controller_Base&, const Quor::Data_Actor_Summoned&,
                                             ExecuteInfo::Info&)>
        addSummoned;
    int summonsPlaced = 0;
    std::vector<Bar> hud;
    int playerLevel = 1;
    int rebuilds = 0;
    std::function<void()> rebuild;
    std::vector<engine::Vector2> mapLoads;
    std::function<engine::Vector2(engine::Vector2)> limit;
    std::shared_ptr<engine::Sprite> headIcon;
    std::vector<Quor::GeneraterHandler_Custom*> liveGeneraters;
    std::vector<std::string> dashSlots;
    std::function<std::shared_ptr<Quor::Data::SoDataBase>(int)> skillCopy;
    std::array<Quor::Slot_Battle*, kSkillSlotCount> skillButtons{};
    std::function<void(Quor::Slot_Battle&)> bindEmptyButton;
    int emptyButtonBindings = 0;
    int skillInteractUpdates = 0;
};

// Both fakes, installed while this lives, with the UI layer's battle fake (the floating numbers of the
// roads ask it for the camera view).
struct ActorSeams {
    FakeActorToCombat combat;
    FakeActorToBattle battle;
    quor::test::FakeUiToBattle uiBattle;

  private:
    Quor::ScopedSeam<Quor::ActorToCombat> m_combat{&combat};
    Quor::ScopedSeam<Quor::ActorToBattle> m_battle{&battle};
    Quor::ScopedSeam<Quor::UiToBattle> m_uiBattle{&uiBattle};
};

// A unit whose kind, team and base values the test sets (base values in Controller_Base::Property order).
class TestUnit : public Controller_Base {
  public:
    explicit TestUnit(ActorType type = ActorType::Monster,
                      ActorHelper::ActorTeam team = ActorHelper::ActorTeam::TeamB)
        : m_type(type), m_team(team) {}

    std::array<float, kPropertyCount> bases{100, 10, 0, 0, 0, 1, 0, 0, 0, 1};
    float maxEnergy = 100;
    int skillLoads = 0;

    ActorHelper::ActorIdentity Identity() const override { return ActorHelper::ActorIdentity::普通级; }
    ActorHelper::ActorTeam InitTeam() const override { return m_team; }
    ActorType _ActorType() const override { return m_type; }
    Quor::ActorHandler_FSM::AIType_Personality AIType_Personality() const override {
        return Quor::ActorHandler_FSM::AIType_Personality::勇猛的;
    }
    std::shared_ptr<engine::Sprite> HeadIcon() const override { return nullptr; }
    std::string Name() const override { return gameObject()->name(); }
    float MaxEnergy() const override { return maxEnergy; }
    float MaxHealth_Base() const override { return bases[0]; }
    float Attack_Base() const override { return bases[1]; }
    float Defence_Base() const override { return bases[2]; }
    float Crit_Base() const override { return bases[3]; }
    float CritPower_Base() const override { return bases[4]; }
    float AttackSpeed_Base() const override { return bases[5]; }
    float CDReduction_Base() const override { return bases[6]; }
    float ChantReduction_Base() const override { return bases[7]; }
    float Toughness_Base() const override { return bases[8]; }
    float MotionSpeed_Base() const override { return bases[9]; }
    void Load_Property() override {
        Initial_PropertyValue();
        Update_PropertyTotalValue();
    }
    void Load_Skill() override { ++skillLoads; }
    void Load_Characteristic() override {}

  private:
    ActorType m_type;
    ActorHelper::ActorTeam m_team;
};

// Everything a unit's hub raises, all fourteen events, in order: "<unit> vc <code>", "<unit> ex <code>",
// "<unit> health", "<unit> energy", "<unit> death", "<unit> dispose" and "<unit> tick <component>" for the
// eight component ticks. Listens removably, as the game's listeners do.
class EventJournal {
  public:
    void Listen(Controller_Base& unit) {
        const std::string name = unit.gameObject()->name();
        auto& hub = *unit.m_actorHandler_event;
        hub._onEvent_valueChange.AddListener_NonPersistent(
            Quor::Tools::Listener<ExecuteInfo::InvokeParams_ValueChange>::Callable(
                [this, name](const ExecuteInfo::InvokeParams_ValueChange& p) {
                    lines.push_back(name + " vc " + std::to_string(static_cast<int>(p.m_eventType)));
                }));
        hub._onEvent_execute.AddListener_NonPersistent(
            Quor::Tools::Listener<ExecuteInfo::InvokeParams_Execute>::Callable(
                [this, name](const ExecuteInfo::InvokeParams_Execute& p) {
                    lines.push_back(name + " ex " + std::to_string(static_cast<int>(p.m_eventType)));
                }));
        auto plain = [this, name](const char* what) {
            return Quor::Tools::Listener<>::Callable(
                [this, name, what] { lines.push_back(name + " " + what); });
        };
        hub._onHealthChanged.AddListener_NonPersistent(plain("health"));
        hub._onEnergyChanged.AddListener_NonPersistent(plain("energy"));
        hub._onDeath.AddListener_NonPersistent(plain("death"));
        hub._onDispose.AddListener_NonPersistent(plain("dispose"));
        hub._onTick_motion.AddListener_NonPersistent(plain("tick motion"));
        hub._onTick_immunity.AddListener_NonPersistent(plain("tick immunity"));
        hub._onTick_skill.AddListener_NonPersistent(plain("tick skill"));
        hub._onTick_fsm.AddListener_NonPersistent(plain("tick fsm"));
        hub._onTick_characteristic.AddListener_NonPersistent(plain("tick characteristic"));
        hub._onTick_state.AddListener_NonPersistent(plain("tick state"));
        hub._onTick_generater.AddListener_NonPersistent(plain("tick generater"));
        hub._onTick_armor.AddListener_NonPersistent(plain("tick armor"));
    }

    std::vector<std::string> lines;
};

class ActorTest : public quor::test::GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        Quor::ActorSetup::Register();
        MakeGameRootWithWorld();
        Quor::PhysicsHelper::EnsureGameLayers();
    }
    void TearDown() override {
        Quor::BundleHelper::Shutdown();
        GameTest::TearDown();
    }

    // A unit of the test kind on its own object (no body), awake.
    TestUnit* MakeUnit(const std::string& name,
                       Controller_Base::ActorType type = Controller_Base::ActorType::Monster,
                       ActorHelper::ActorTeam team = ActorHelper::ActorTeam::TeamB) {
        engine::GameObject* object = engine::GameObject::CreateUI(name);
        auto* unit = object->AddComponent<TestUnit>(type, team);
        unit->EnsureCreated();
        return unit;
    }

    // The package "Default" of the game's own assets, with templates instantiated as UI objects and the
    // registries filled as the start-up fills them.
    void UseDefaultPackage() {
        Quor::Data::RegisterDataTypes();
        // The package's actor records hold skill combos and execute lists, the combat layer's records.
        Quor::CombatSetup::RegisterDataTypes();
        Quor::Data::RegisterAssetRegistries();
        engine::TaskHandle task = engine_->routines().StartTask(
            Quor::BundleHelper::Initialize(Quor::BundleHelper::BundleMode::离线));
        for (int i = 0; i < 5 && !task.IsDone(); ++i) engine_->Frame();
        ASSERT_TRUE(task.IsDone());
        task.Check();
        ASSERT_NE(Quor::BundleHelper::DefaultPackage(), nullptr);
        engine::ui::Template::InstallInto(*Quor::BundleHelper::DefaultPackage());
        engine::TaskHandle registries = engine_->routines().StartTask(Quor::AssetsHelper::Initial());
        for (int i = 0; i < 60 && !(registries.IsDone() && Quor::AssetsHelper::BackgroundLoad().IsDone());
             ++i) {
            engine_->Frame();
        }
        ASSERT_TRUE(registries.IsDone());
        registries.Check();
        ASSERT_TRUE(Quor::AssetsHelper::BackgroundLoad().IsDone());
    }

    engine::Transform* Panel(const std::string& path) { return world_->transform()->Find(path); }

    ActorSeams actorSeams;
    EventJournal journal;
    engine::GameObject* world_ = nullptr;

  private:
    void MakeGameRootWithWorld() {
        seams.data.tutorialComplete = true;
        seams.battle.makeAnalysisHandler = [] { return std::make_shared<Quor::AnalysisHandler>(); };
        quor::test::MakeQuiet(services.audioHandler);
        quor::test::MakeQuiet(services.timeHandler);
        quor::test::MakeQuiet(services.casualPointHandler);
        engine::GameObject* root = engine::GameObject::Create("GameManager");
        world_ =
            engine::ui::Canvas::Create("Canvas_World", root->transform(), engine::ui::RenderMode::WorldSpace)
                ->gameObject();
        engine::GameObject* actors = engine::GameObject::CreateUI("Panel_Actor", world_->transform());
        for (const char* panel : {"Panel_Player", "Panel_Summoned", "Panel_Monster", "Panel_Boss"}) {
            engine::GameObject::CreateUI(panel, actors->transform());
        }
        engine::LogCapture quiet;  // the test scene has only the world canvas
        root->AddComponent<quor::test::TestGameRoot>(&services);
    }
};

}  // namespace actortest
