// Skill handlers: each kind's chant time, cooldown and first cooldown; an active skill's cast check (costs
// after the value listeners, bans, uses, cooldown) and its cooldown counting down; the normal attack's
// automatic loop (search, walk, attack, energy, aim direction, re-search after a combo break or a death);
// the cooldown at attack speed 0; the kinds made by record class and the combos a unit loads; skill copies
// that go back to the pool exactly once.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "actor/components/ActorHandler_FSM.h"
#include "actor/components/ActorHandler_Skill.h"
#include "actor/events/ActorHandler_Event.h"
#include "combat/execute/Data_Execute_Base.h"
#include "combat/seams/ActorToCombatImpl.h"
#include "combat/seams/CombatToBattle.h"
#include "combat/search/Data_Search_Target.h"
#include "combat/setup/CombatSetup.h"
#include "combat/skills/Data_Skill_Base.h"
#include "combat/skills/SkillCombo.h"
#include "combat/skills/SkillHandler_Common.h"
#include "combat/skills/SkillHandler_Halo.h"
#include "combat/skills/SkillHandler_NormalAtk.h"
#include "combat/skills/SkillHelper.h"
#include "combat/skills/SkillPool.h"
#include "data/records/NotImplementedError.h"
#include "data/rules/ValueChanger.h"
#include "data/seams/DataToUi.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/tools/Listener.h"
#include "tests/actor/ActorFixture.h"
#include "tests/support/data/SeamFakes.h"
#include "tests/support/engine/PackageBuilder.h"

namespace {

using actortest::TestUnit;
using Json = nlohmann::json;
using Quor::Controller_Base;
using Quor::Data_Skill_Base;
using Quor::ExecuteInfo;
using Quor::SkillHandler_Base;
using Quor::SkillHandler_Common;
using Quor::SkillHandler_NormalAtk;
using SkillType = Data_Skill_Base::SkillType;
using ActorType = Controller_Base::ActorType;
using Team = Quor::ActorHelper::ActorTeam;

// What the execute lists of the test skills ran: "<target>" per run, with the record's aim direction.
struct Hit {
    std::string target;
    engine::Vector2 direct;
    ExecuteInfo::Info::ExecuteType type;
};
std::vector<Hit>* g_hits = nullptr;

// A step on the target passed in that notes the run.
class HitStep : public Quor::Data_Execute_Base {
  public:
    void Do(Controller_Base&, Controller_Base* target, ExecuteInfo::Info& info) const override {
        if (g_hits == nullptr) return;
        g_hits->push_back({target != nullptr ? target->gameObject()->name() : "-",
                           info.m_indicatorDirect.value_or(engine::Vector2{-9, -9}), info.m_executeType});
    }
};

// A unit of the test kind whose identity the test sets.
class IdentityUnit : public TestUnit {
  public:
    using TestUnit::TestUnit;
    Quor::ActorHelper::ActorIdentity Identity() const override { return identity; }
    Quor::ActorHelper::ActorIdentity identity = Quor::ActorHelper::ActorIdentity::普通级;
};

// The spawn registry as the fixture's live list.
class LiveCombatToBattle : public Quor::CombatToBattle {
  public:
    explicit LiveCombatToBattle(std::vector<Controller_Base*>& live) : m_live(live) {}
    const std::vector<Controller_Base*>& AllActors() override { return m_live; }
    const std::vector<Quor::GeneraterHandler_Custom*>& AllGeneraters() override { return m_none; }

  private:
    std::vector<Controller_Base*>& m_live;
    std::vector<Quor::GeneraterHandler_Custom*> m_none;
};

// The nearest enemy at any distance (or within `distance`).
Json EnemySearch(float distance = 0) {
    return {{"$type", "Data_Search_Target"},
            {"m_faction", 1},
            {"m_commonValue_distance", {{"m_valueType", 2}, {"m_customValue", distance}}}};
}

Json Skill(const char* type, Json fields) {
    fields["$type"] = type;
    fields["m_container_execute"] = {{"m_list_execute", {"hit"}}};
    return fields;
}

// Units on a game root and skills in a package of their own: the skill of kind k and id n at "<k>_<n>",
// in a file named after its id so that its asset name is its id. The real combat seam is installed.
class SkillHandlerTest : public actortest::ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        Quor::CombatSetup::Register();
        engine::TypeRegistry::Global().Register<HitStep>("HitStep");
        g_hits = &hits;
        previousDefault_ = engine::AssetPackage::Default();
        builder_.Data("hit", {{"$type", "HitStep"}, {"m_searchType", 1}, {"m_inputOwner", false}});
        builder_.Data("enemy", EnemySearch());
        builder_.Data("enemyWithin3", EnemySearch(3));
        builder_.Data("sector", {{"$type", "Data_Indicator_Sector"}});
    }
    void TearDown() override {
        engine::AssetPackage::SetDefault(previousDefault_);
        g_hits = nullptr;
        ActorTest::TearDown();
    }

    void AddSkill(const char* kind, std::int64_t id, Json json) {
        json["m_skillType"] = std::string(kind) == "玩家技能" ? 0 : 1;
        const std::string content = json.dump();
        builder_.Entry(std::string(kind) + "_" + std::to_string(id), "data",
                       std::string("skills/") + kind + "/" + std::to_string(id) + ".json", {kind},
                       content.c_str());
    }
    void Open() {
        if (package_) return;
        package_ = builder_.Open();
        engine::AssetPackage::SetDefault(package_.get());
    }
    // A pooled copy of the skill.
    std::shared_ptr<Data_Skill_Base> Copy(std::int64_t id, SkillType type = SkillType::怪物技能) {
        Open();
        return Quor::SkillPool::Get(type, id);
    }
    // The unit's handler of the skill, made and filed by its holder (so it ticks).
    template <class T>
    T& Handler(Controller_Base& unit, std::int64_t id, SkillType type = SkillType::怪物技能) {
        auto& handler = unit.m_actorHandler_skill->Create_SkillHandler(Copy(id, type), nullptr);
        T* typed = dynamic_cast<T*>(handler.AsSkillHandler());
        EXPECT_NE(typed, nullptr);
        return *typed;
    }
    IdentityUnit* Unit(const std::string& name, ActorType type, Team team, engine::Vector2 at,
                       float motionSpeed = 1, float attackSpeed = 1) {
        engine::GameObject* object = engine::GameObject::CreateUI(name);
        auto* unit = object->AddComponent<IdentityUnit>(type, team);
        unit->EnsureCreated();
        unit->bases[5] = attackSpeed;
        unit->bases[9] = motionSpeed;
        unit->Active(at);
        return unit;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) engine_->Frame();
    }

    std::vector<Hit> hits;
    quor::test::PackageBuilder builder_;
    std::unique_ptr<engine::AssetPackage> package_;
    Quor::ActorToCombatImpl combat_;
    quor::test::FakeDataToUi ui_;

  private:
    Quor::ScopedSeam<Quor::DataToUi> m_ui{&ui_};
    Quor::ScopedSeam<Quor::ActorToCombat> m_combat{&combat_};
    LiveCombatToBattle m_battle{actorSeams.battle.liveActors};
    Quor::ScopedSeam<Quor::CombatToBattle> m_battleSeam{&m_battle};
    engine::AssetPackage* previousDefault_ = nullptr;
};

// ---- Each kind's chant time, cooldown and first cooldown ----

struct TimesCase {
    std::string name;
    Json skill;
    float chantReduction, cdReduction, attackSpeed;
    std::optional<float> chant;  // none: ChantTotalTime raises
    float cdTime, cdTimer;
};
void PrintTo(const TimesCase& c, std::ostream* os) {
    *os << c.name;
}

class SkillHandlerTimesTest : public SkillHandlerTest, public ::testing::WithParamInterface<TimesCase> {};

TEST_P(SkillHandlerTimesTest, ChantTimeCooldownAndFirstCooldown) {
    const TimesCase& c = GetParam();
    // The skill pool outlives the test: every case has a skill id of its own.
    const std::int64_t id = 50100 + static_cast<std::int64_t>(std::hash<std::string>{}(c.name) % 1000);
    AddSkill("怪物技能", id, c.skill);
    IdentityUnit* unit = Unit("u", ActorType::Monster, Team::TeamB, {0, 0}, 1, c.attackSpeed);
    unit->bases[7] = c.chantReduction;
    unit->bases[6] = c.cdReduction;
    unit->Load_Property();
    std::unique_ptr<SkillHandler_Base> handler =
        Quor::SkillHelper::MakeSkillHandler(*unit, Copy(id), nullptr);
    if (c.chant) {
        EXPECT_FLOAT_EQ(handler->ChantTotalTime(), *c.chant);
    } else {
        EXPECT_THROW(handler->ChantTotalTime(), Quor::Data::NotImplementedError);
    }
    EXPECT_FLOAT_EQ(handler->CDTime(), c.cdTime);
    EXPECT_FLOAT_EQ(handler->CDTimer(), c.cdTimer);
    handler->set_CDTimer(-3);
    EXPECT_EQ(handler->CDTimer(), 0) << "the timer never goes below 0";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, SkillHandlerTimesTest,
    ::testing::Values(
        TimesCase{
            "common",
            Skill("Data_Skill_Common", {{"m_time_chant", 2}, {"m_time_CD", 4}, {"m_time_startCD", 1.5}}),
            0.25f, 0.5f, 1, 1.5f, 2, 1.5f},
        TimesCase{"commonWithoutReductions",
                  Skill("Data_Skill_Common", {{"m_time_chant", 0.8}, {"m_time_CD", 3}}), 0, 0, 1, 0.8f, 3, 0},
        TimesCase{"normalAttack", Skill("Data_Skill_NormalAtk", {{"m_time_CD", 2}, {"m_time_startCD", 5}}),
                  0.25f, 0.5f, 1.5f, 0, 1.0f / 3, 0},
        TimesCase{"normalAttackAtSpeed0", Skill("Data_Skill_NormalAtk", {{"m_time_CD", 2}}), 0, 0, 0, 0,
                  1 / (2 * SkillHandler_NormalAtk::MIN_ATTACK_SPEED), 0},
        TimesCase{"halo", Skill("Data_Skill_Halo", {{"m_time_CD", 7}, {"m_time_startCD", 5}}), 0, 0, 1,
                  std::nullopt, 2, 0}),
    [](const auto& info) { return info.param.name; });

// ---- The kinds by record class, and the combos a unit loads ----

TEST_F(SkillHandlerTest, TheKindFollowsTheRecordClassAndAnotherClassIsRefused) {
    AddSkill("怪物技能", 601, Skill("Data_Skill_Common", {}));
    AddSkill("怪物技能", 602, Skill("Data_Skill_NormalAtk", {}));
    AddSkill("怪物技能", 603, Skill("Data_Skill_HaloClosed", {}));
    IdentityUnit* unit = Unit("u", ActorType::Monster, Team::TeamB, {0, 0});
    auto& holder = *unit->m_actorHandler_skill;
    EXPECT_NE(
        dynamic_cast<SkillHandler_Common*>(holder.Create_SkillHandler(Copy(601), nullptr).AsSkillHandler()),
        nullptr);
    EXPECT_NE(dynamic_cast<SkillHandler_NormalAtk*>(
                  holder.Create_SkillHandler(Copy(602), nullptr).AsSkillHandler()),
              nullptr);
    auto* halo = dynamic_cast<Quor::SkillHandler_Halo*>(
        holder.Create_SkillHandler(Copy(603), nullptr).AsSkillHandler());
    ASSERT_NE(halo, nullptr);
    EXPECT_THROW(halo->BaseCheck(false), Quor::Data::NotImplementedError);
    EXPECT_EQ(holder.Get_SkillHandler(603), halo);

    // A record that is not a skill.
    try {
        combat_.MakeSkillHandler(*unit, std::make_shared<Quor::Data_Search_Target>(), nullptr);
        ADD_FAILURE() << "a search record made a skill handler";
    } catch (const Quor::Data::NotImplementedError& error) {
        EXPECT_EQ(std::string(error.what()), "Unknown data skill type,the type is Data_Search_Target.");
    }
    EXPECT_THROW(SkillHandler_Common(*unit, nullptr, Copy(602)), std::invalid_argument);
}

TEST_F(SkillHandlerTest, ACombosSkillsGetHandlersAndItsItemsNameTheAuthoredSkill) {
    AddSkill("怪物技能", 701, Skill("Data_Skill_Common", {{"m_time_startCD", 1}}));
    AddSkill("怪物技能", 702, Skill("Data_Skill_Common", {}));
    AddSkill("怪物技能", 703, Skill("Data_Skill_NormalAtk", {}));
    // Authored combos, as a unit's ability data holds them.
    Quor::SkillCombo group;
    group.m_priority = 3;
    group.m_list_comboItem.resize(2);
    group.m_list_comboItem[0].m_waitTime = 0.5f;
    group.m_list_comboItem[0].m_data_skill = engine::AssetRef<Data_Skill_Base>("怪物技能_701");
    group.m_list_comboItem[1].m_waitTime = 1;
    group.m_list_comboItem[1].m_data_skill = engine::AssetRef<Data_Skill_Base>("怪物技能_702");
    Quor::SkillCombo attack;
    attack.m_comboType = Quor::SkillCombo::ComboType::普通攻击;
    attack.m_list_comboItem.resize(1);
    attack.m_list_comboItem[0].m_data_skill = engine::AssetRef<Data_Skill_Base>("怪物技能_703");
    Open();
    IdentityUnit* unit = Unit("u", ActorType::Monster, Team::TeamB, {0, 0});

    std::shared_ptr<engine::DataObject> own = combat_.LoadSkillCombo(*unit, group);
    auto* combo = dynamic_cast<Quor::SkillCombo*>(own.get());
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->m_priority, 3);
    ASSERT_EQ(combo->m_list_comboItem.size(), 2u);
    EXPECT_FLOAT_EQ(combo->m_list_comboItem[1].m_waitTime, 1);
    EXPECT_EQ(combo->m_list_comboItem[0].Data_Skill()->Id(), 701);
    EXPECT_FALSE(combo->m_list_comboItem[0].m_data_skill_copy) << "the handler holds the copy";
    EXPECT_EQ(combat_.LoadSkillCombo(*unit, attack), nullptr);
    EXPECT_EQ(unit->m_actorHandler_skill->SkillHandlers().size(), 3u);

    // The first skill still cools down from its first cooldown: the combo fails until it is ready.
    EXPECT_FALSE(combo->Get_Success(*unit, Quor::SkillHelper::HandlerOf(*unit)));
    Frames(61);
    EXPECT_TRUE(combo->Get_Success(*unit, Quor::SkillHelper::HandlerOf(*unit)));

    // A second combo with a skill already held: the holder refuses it and the combo goes back.
    const int idleCombos = Quor::SkillPool::IdleComboCount();
    EXPECT_THROW(combat_.LoadSkillCombo(*unit, group), std::invalid_argument);
    EXPECT_EQ(Quor::SkillPool::IdleComboCount(), idleCombos + 1);
    EXPECT_EQ(Quor::SkillPool::IdleCount(SkillType::怪物技能, 701), 1)
        << "the refused handler's copy went back";
}

// ---- An active skill's cast check ----

TEST_F(SkillHandlerTest, APlayerSkillIsCastableWhileItsCostsAfterTheListenersAreMet) {
    AddSkill(
        "玩家技能", 801,
        Skill("Data_Skill_Common",
              {{"m_consume_energy", 30}, {"m_consume_health_fixed", 10}, {"m_consume_health_percent", 0.1}}));
    IdentityUnit* player = Unit("p", ActorType::LocalPlayer, Team::TeamA, {0, 0});
    auto& skill = Handler<SkillHandler_Common>(*player, 801, SkillType::玩家技能);

    player->set_CurrentEnergy(30);
    player->set_CurrentHealth(21);  // health cost 10 + 0.1 × 100 = 20
    EXPECT_TRUE(skill.BaseCheck(false));
    EXPECT_TRUE(skill.AutoCheck());
    EXPECT_TRUE(ui_.toasts.empty());
    player->set_CurrentEnergy(29);
    EXPECT_FALSE(skill.BaseCheck(true)) << "energy short";
    EXPECT_TRUE(ui_.toasts.empty()) << "an automatic check shows nothing";
    EXPECT_FALSE(skill.BaseCheck(false));
    EXPECT_EQ(ui_.toasts, (std::vector<std::string>{"能量值不足以释放此技能"}));
    player->set_CurrentEnergy(30);
    player->set_CurrentHealth(20);
    EXPECT_FALSE(skill.BaseCheck(true)) << "the health cost would take all the health";
    EXPECT_FALSE(skill.BaseCheck(false));
    EXPECT_EQ(ui_.toasts.back(), "生命值不足以释放此技能");
    EXPECT_EQ(ui_.toasts.size(), 2u);

    // A listener that sets the energy cost to 15 (value-change 技能释放消耗的能量值) lets 15 energy do.
    player->set_CurrentHealth(100);
    player->set_CurrentEnergy(15);
    player->m_actorHandler_event->_onEvent_valueChange.AddListener_NonPersistent(
        Quor::Tools::Listener<ExecuteInfo::InvokeParams_ValueChange>::Callable(
            [](const ExecuteInfo::InvokeParams_ValueChange& p) {
                if (p.m_eventType == ExecuteInfo::ValueChangeType::技能释放消耗的能量值)
                    Quor::Data::ValueChanger::Enqueue(Quor::Data::ValueChanger::ChangeType::Set,
                                                      {15, Quor::Data::ValueChanger::ValueLimit::m_noLimit});
            }));
    EXPECT_TRUE(skill.BaseCheck(true));
    EXPECT_FLOAT_EQ(player->CurrentEnergy(), 15) << "the check pays nothing";

    // Cast: the chant state sets the cooldown to the full cooldown; it counts down on the skill tick.
    skill.set_CDTimer(skill.CDTime());
    EXPECT_FALSE(skill.BaseCheck(true));
    Frames(30);
    EXPECT_NEAR(skill.CDTimer(), 0.5f, 1e-4);
    EXPECT_FALSE(skill.BaseCheck(true));
    Frames(31);
    EXPECT_EQ(skill.CDTimer(), 0);
    EXPECT_TRUE(skill.BaseCheck(true));
}

struct RefusalCase {
    std::string name;
    Json skill;
    std::function<void(Controller_Base&, SkillHandler_Common&)> arrange;
    bool expected;
};
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class SkillHandlerRefusalTest : public SkillHandlerTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(SkillHandlerRefusalTest, TheCastCheckRefusesOrPasses) {
    const RefusalCase& c = GetParam();
    // The skill pool outlives the test: every case has a skill id of its own.
    const std::int64_t id = 90100 + static_cast<std::int64_t>(std::hash<std::string>{}(c.name) % 1000);
    AddSkill("怪物技能", id, Skill("Data_Skill_Common", c.skill));
    IdentityUnit* monster = Unit("m", ActorType::Monster, Team::TeamB, {0, 0});
    auto& skill = Handler<SkillHandler_Common>(*monster, id);
    if (c.arrange) c.arrange(*monster, skill);
    EXPECT_EQ(skill.BaseCheck(true), c.expected);
    EXPECT_TRUE(ui_.toasts.empty()) << "an automatic check is silent";
    EXPECT_EQ(skill.BaseCheck(false), c.expected);
}

constexpr int kLimited = 8;   // 限定使用次数
constexpr int kNoRooted = 4;  // 禁锢时不可释放
using Ban = Controller_Base::BanType;

INSTANTIATE_TEST_SUITE_P(
    Cases, SkillHandlerRefusalTest,
    ::testing::Values(
        RefusalCase{"ready", {}, nullptr, true},
        RefusalCase{"firstCooldown", {{"m_time_startCD", 1}}, nullptr, false},
        RefusalCase{
            "coolingDown", {}, [](Controller_Base&, SkillHandler_Common& s) { s.set_CDTimer(0.01f); }, false},
        RefusalCase{"limitedToNoUse", {{"m_specialType", kLimited}, {"m_limitCount", 0}}, nullptr, false},
        RefusalCase{"limitedWithAUse", {{"m_specialType", kLimited}, {"m_limitCount", 1}}, nullptr, true},
        RefusalCase{"usesSpent",
                    {{"m_specialType", kLimited}, {"m_limitCount", 2}},
                    [](Controller_Base&, SkillHandler_Common& s) { s.m_leftCount -= 2; },
                    false},
        RefusalCase{
            "silenced", {}, [](Controller_Base& u, SkillHandler_Common&) { u.set_AllBan(Ban::沉默); }, false},
        RefusalCase{"rootedSkillThatForbidsIt",
                    {{"m_specialType", kNoRooted}},
                    [](Controller_Base& u, SkillHandler_Common&) { u.set_AllBan(Ban::禁锢); },
                    false},
        RefusalCase{"rootedOtherSkill",
                    {},
                    [](Controller_Base& u, SkillHandler_Common&) { u.set_AllBan(Ban::禁锢); },
                    true},
        RefusalCase{
            "chanting",
            {},
            [](Controller_Base& u, SkillHandler_Common&) { u.m_actorHandler_skill->m_chantTimer = 1; },
            false},
        // A monster pays no energy, so its energy cost is never tested.
        RefusalCase{"monsterEnergyCost",
                    {{"m_consume_energy", 100}},
                    [](Controller_Base& u, SkillHandler_Common&) { u.set_CurrentEnergy(0); },
                    true},
        RefusalCase{"monsterHealthCostEqualToHealth",
                    {{"m_consume_health_fixed", 40}},
                    [](Controller_Base& u, SkillHandler_Common&) { u.set_CurrentHealth(40); },
                    false},
        RefusalCase{"monsterHealthCostBelowHealth",
                    {{"m_consume_health_fixed", 39.5}},
                    [](Controller_Base& u, SkillHandler_Common&) { u.set_CurrentHealth(40); },
                    true}),
    [](const auto& info) { return info.param.name; });

// ---- The normal attack's loop ----

TEST_F(SkillHandlerTest, TheNormalAttackFindsWalksAttacksAndGainsThePlayerEnergy) {
    AddSkill("玩家技能", 1001,
             Skill("Data_Skill_NormalAtk", {{"m_time_CD", 2},
                                            {"m_range", 1},
                                            {"m_consume_energy", 5},
                                            {"m_data_search_firstTarget", "enemy"}}));
    // The player walks 6 units a second (0.1 a frame) at attack speed 1: 2 attacks a second.
    IdentityUnit* player = Unit("p", ActorType::LocalPlayer, Team::TeamA, {0, 0}, 6);
    IdentityUnit* far = Unit("far", ActorType::Monster, Team::TeamB, {3, 0});
    player->set_CurrentEnergy(0);
    auto& attack = Handler<SkillHandler_NormalAtk>(*player, 1001, SkillType::玩家技能);
    EXPECT_FALSE(attack.m_setDirect);
    EXPECT_FLOAT_EQ(attack.m_time_searchTarget, SkillHandler_NormalAtk::SEARCH_INTERVAL);

    Frames(1);
    EXPECT_EQ(attack.Target(), far) << "searched on the first tick";
    EXPECT_TRUE(hits.empty());
    // The reach is 0 + 0 + 1 less this frame's walk of 0.1: it walks until within 0.9 of the target.
    for (int i = 0; i < 40 && hits.empty(); ++i) Frames(1);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0].target, "far");
    EXPECT_EQ(hits[0].type, ExecuteInfo::Info::ExecuteType::FromNormalAtk);
    EXPECT_EQ(hits[0].direct, (engine::Vector2{0, 1})) << "no aiming shape: straight up";
    EXPECT_NEAR(player->Position().x, 2.1f, 1e-3);
    EXPECT_NEAR(attack.CDTimer(), 0.5f, 1e-5);
    EXPECT_FLOAT_EQ(player->CurrentEnergy(), 5);

    // One more attack every half second, standing still.
    Frames(60);
    EXPECT_EQ(hits.size(), 3u);
    EXPECT_NEAR(player->Position().x, 2.1f, 1e-3);
    EXPECT_FLOAT_EQ(player->CurrentEnergy(), 15);

    // Disarmed: no attack, though the target stays.
    player->set_AllBan(Ban::缴械);
    Frames(60);
    EXPECT_EQ(hits.size(), 3u);
    EXPECT_EQ(attack.Target(), far);
}

TEST_F(SkillHandlerTest, TheNormalAttackSearchesAgainAfterAComboBreakOrTheTargetsDeath) {
    AddSkill("怪物技能", 1101,
             Skill("Data_Skill_NormalAtk",
                   {{"m_time_CD", 1}, {"m_range", 10}, {"m_data_search_firstTarget", "enemy"}}));
    IdentityUnit* boss = Unit("boss", ActorType::Boss, Team::TeamB, {0, 0});
    boss->identity = Quor::ActorHelper::ActorIdentity::领主级;
    IdentityUnit* a = Unit("a", ActorType::Monster, Team::TeamA, {2, 0});
    auto& attack = Handler<SkillHandler_NormalAtk>(*boss, 1101);
    EXPECT_FLOAT_EQ(attack.m_time_searchTarget, SkillHandler_NormalAtk::SEARCH_INTERVAL_BOSS);
    Frames(1);
    EXPECT_EQ(attack.Target(), a);

    // A nearer enemy is found on the next search only.
    IdentityUnit* b = Unit("b", ActorType::Monster, Team::TeamA, {1, 0});
    Frames(10);
    EXPECT_EQ(attack.Target(), a);
    Frames(25);
    EXPECT_EQ(attack.Target(), b) << "a boss searches every half second";

    // A combo break drops the target and the next tick searches at once.
    boss->m_actorHandler_skill->_onBreakCombo.Invoke();
    EXPECT_EQ(attack.Target(), nullptr);
    EXPECT_EQ(attack.m_timer_searchTarget, 0);
    Frames(1);
    EXPECT_EQ(attack.Target(), b);
    EXPECT_FLOAT_EQ(attack.m_timer_searchTarget, SkillHandler_NormalAtk::SEARCH_INTERVAL_BOSS);

    // The target's death: dropped once the attack is ready again, and the next tick finds another.
    const std::size_t before = hits.size();
    b->m_actorHandler_event->ToDeath();
    Frames(70);
    EXPECT_EQ(attack.Target(), a);
    ASSERT_GT(hits.size(), before);
    EXPECT_EQ(hits.back().target, "a");
}

TEST_F(SkillHandlerTest, AnAimingShapeCarriesTheDirectionToTheTarget) {
    AddSkill("怪物技能", 1201,
             Skill("Data_Skill_NormalAtk", {{"m_range", 10},
                                            {"m_data_search_firstTarget", "enemy"},
                                            {"m_data_indicator_effect", "sector"}}));
    IdentityUnit* monster = Unit("m", ActorType::Monster, Team::TeamB, {0, 0});
    Unit("t", ActorType::Monster, Team::TeamA, {3, 4});
    Open();
    auto& attack = Handler<SkillHandler_NormalAtk>(*monster, 1201);
    EXPECT_TRUE(attack.m_setDirect);
    Frames(1);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_NEAR(hits[0].direct.x, 0.6f, 1e-5);
    EXPECT_NEAR(hits[0].direct.y, 0.8f, 1e-5);
}

TEST_F(SkillHandlerTest, AnAttackAtSpeed0StillEndsItsCooldown) {
    // Time_CD 100 at the least attack speed 0.01: a cooldown of 1 s instead of forever.
    AddSkill("怪物技能", 1301,
             Skill("Data_Skill_NormalAtk",
                   {{"m_time_CD", 100}, {"m_range", 10}, {"m_data_search_firstTarget", "enemy"}}));
    IdentityUnit* monster = Unit("m", ActorType::Monster, Team::TeamB, {0, 0}, 1, 0);
    Unit("t", ActorType::Monster, Team::TeamA, {1, 0});
    ASSERT_EQ(monster->AttackSpeed_Total(), 0);
    auto& attack = Handler<SkillHandler_NormalAtk>(*monster, 1301);
    Frames(1);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_TRUE(std::isfinite(attack.CDTimer()));
    EXPECT_NEAR(attack.CDTimer(), 1, 1e-4);
    Frames(61);
    EXPECT_EQ(hits.size(), 2u) << "the attack comes back once the cooldown has run";
}

TEST_F(SkillHandlerTest, AnAIUnitWalksOnlyFromItsEntryStatesAndNotWhileCooling) {
    AddSkill("怪物技能", 1401,
             Skill("Data_Skill_NormalAtk", {{"m_range", 1}, {"m_data_search_firstTarget", "enemy"}}));
    IdentityUnit* monster = Unit("m", ActorType::Monster, Team::TeamB, {0, 0}, 6);
    Unit("t", ActorType::Monster, Team::TeamA, {5, 0});
    Handler<SkillHandler_NormalAtk>(*monster, 1401);
    Frames(1);
    EXPECT_NEAR(monster->Position().x, 0.1f, 1e-4);

    monster->m_actorHandler_skill->m_normalAtkMotionCoolingTimer = 0.25f;
    Frames(10);
    EXPECT_NEAR(monster->Position().x, 0.1f, 1e-4) << "the cooling timer holds it";
    Frames(6);
    EXPECT_GT(monster->Position().x, 0.15f);

    const float x = monster->Position().x;
    monster->set_AllBan(Ban::禁锢);
    Frames(5);
    EXPECT_FLOAT_EQ(monster->Position().x, x) << "rooted";
}

// A state of the unit's AI that does nothing on its own, so only its id counts.
class StillState : public Quor::FSM_Base {
  public:
    explicit StillState(FSMID id) : FSM_Base(id) {}
    void OnEnter() override {}
    void OnExit() override {}
    void OnTranslate() override {}
    void OnExecute() override {}
};

TEST_F(SkillHandlerTest, TheNormalAttackWalksOnlyWhileItsOwnersAIStandsInStateThreeOrBelow) {
    using Id = Quor::FSM_Base::FSMID;
    AddSkill("怪物技能", 1402,
             Skill("Data_Skill_NormalAtk", {{"m_range", 1}, {"m_data_search_firstTarget", "enemy"}}));
    IdentityUnit* monster = Unit("m", ActorType::Monster, Team::TeamB, {0, 0}, 6);
    Unit("t", ActorType::Monster, Team::TeamA, {5, 0});
    Handler<SkillHandler_NormalAtk>(*monster, 1402);
    monster->m_actorHandler_fsm = std::make_unique<Quor::ActorHandler_FSM>(monster);
    for (Id id : {Id::状态机入口, Id::挑选技能_随机, Id::挑选目标, Id::吟唱, Id::手动技能}) {
        StillState state(id);
        monster->m_actorHandler_fsm->set_CurrentChild(&state);
        const float x = monster->Position().x;
        Frames(1);
        if (static_cast<int>(id) <= 3) {
            EXPECT_NEAR(monster->Position().x - x, 0.1f, 1e-4) << "walks from state " << static_cast<int>(id);
        } else {
            EXPECT_FLOAT_EQ(monster->Position().x, x) << "holds still in state " << static_cast<int>(id);
        }
        monster->m_actorHandler_fsm->set_CurrentChild(nullptr);
    }
}

// ---- Skill copies go back exactly once ----

TEST_F(SkillHandlerTest, ASkillCopyGoesBackToThePoolOnceWhenReplacedAndOnceAtTheEnd) {
    AddSkill("怪物技能", 1501, Skill("Data_Skill_Common", {}));
    IdentityUnit* unit = Unit("u", ActorType::Monster, Team::TeamB, {0, 0});
    auto& skill = Handler<SkillHandler_Common>(*unit, 1501);
    std::shared_ptr<Data_Skill_Base> first = skill.Data_Skill();
    EXPECT_EQ(Quor::SkillPool::IdleCount(SkillType::怪物技能, 1501), 0);

    // A transfer gives the handler a fresh copy: the former one goes back, and the record follows.
    std::shared_ptr<Data_Skill_Base> second = Copy(1501);
    skill.set_Data_Skill(second);
    skill.set_Data_Skill(second);
    EXPECT_EQ(Quor::SkillPool::IdleCount(SkillType::怪物技能, 1501), 1);
    EXPECT_EQ(skill.m_info.m_data_skill, second.get());
    EXPECT_EQ(skill.m_info.m_container_execute, &second->m_container_execute);

    // The unit's disposal empties the holder: the current copy goes back, the first one not again.
    engine::LogCapture warnings;
    unit->m_actorHandler_event->ToRecycle();
    EXPECT_EQ(Quor::SkillPool::IdleCount(SkillType::怪物技能, 1501), 2);
    EXPECT_EQ(warnings.Count(engine::LogLevel::Warning), 0) << "no copy was returned twice";
    std::shared_ptr<Data_Skill_Base> a = Copy(1501);
    std::shared_ptr<Data_Skill_Base> b = Copy(1501);
    EXPECT_NE(a, b);
    EXPECT_TRUE((a == first && b == second) || (a == second && b == first));

    // The package's shared record handed to a handler never enters the pool.
    {
        const auto record = package_->Load<Data_Skill_Base>("怪物技能_1501");
        SkillHandler_Common shared(*unit, nullptr, record);
    }
    EXPECT_EQ(Quor::SkillPool::IdleCount(SkillType::怪物技能, 1501), 0);
}

}  // namespace
