// Test fixture for the AI state machine: skill handlers and combos of the tests' own, a combat layer whose
// answers about them the test sets (every cast, use and cooldown written to one journal), and a unit whose
// personality the test sets.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "actor/components/ActorHandler_FSM.h"
#include "actor/components/ActorHandler_Skill.h"
#include "data/records/SoDataBase.h"
#include "engine/core/Object.h"
#include "tests/actor/ActorFixture.h"

namespace fsmtest {

using Quor::ActorToCombat;
using Quor::Controller_Base;
using Quor::ExecuteInfo;
using Handler = Quor::ActorHandler_Skill::Handler;
using Lines = std::vector<std::string>;

class FakeSkill : public Quor::Data::SoDataBase {
  public:
    explicit FakeSkill(std::int64_t id) : id(id) {}
    std::int64_t id;
};

class FakeHandler : public Handler {
  public:
    explicit FakeHandler(std::int64_t id) : data(std::make_shared<FakeSkill>(id)) {}
    std::int64_t SkillId() const override { return data->id; }
    const Quor::Data::SoDataBase* SkillData() const override { return data.get(); }
    Quor::SkillHandler_Base* AsSkillHandler() override { return nullptr; }
    void OnTick() override {}
    std::shared_ptr<FakeSkill> data;
};

// A combo's items, its weight in a random pick and whether it is usable now.
class FakeCombo : public engine::DataObject {
  public:
    std::vector<ActorToCombat::ComboItemFacts> items;
    int priority = 1;
    bool usable = true;
};

// Skills always ready, each of range `range` unless `ranges` says otherwise, the search finding `found`;
// casts, uses and cooldowns go to one journal.
class AiCombat : public actortest::FakeActorToCombat {
  public:
    bool SkillComboSuccess(Controller_Base&, const engine::DataObject& combo) override {
        return static_cast<const FakeCombo&>(combo).usable;
    }
    int SkillComboPriority(const engine::DataObject& combo) override {
        return static_cast<const FakeCombo&>(combo).priority;
    }
    std::vector<ComboItemFacts> SkillComboItems(const engine::DataObject& combo) override {
        return static_cast<const FakeCombo&>(combo).items;
    }
    bool SkillAutoCheck(Handler&) override { return true; }
    void RecycleSkillCombo(const std::shared_ptr<engine::DataObject>&) override {}
    float SkillRange(const Quor::Data::SoDataBase& data_skill) override {
        auto found = ranges.find(static_cast<const FakeSkill&>(data_skill).id);
        return found != ranges.end() ? found->second : range;
    }
    bool FirstTargetIsOwner(const Quor::Data::SoDataBase&) override { return false; }
    Controller_Base* SearchFirstTarget(Controller_Base&, const Quor::Data::SoDataBase&, bool) override {
        return found;
    }
    SkillCastFacts SkillCast(Handler&) override { return cast; }
    void Set_SkillCDTimer(Handler& handler, float value) override {
        log.push_back("cooldown " + std::to_string(handler.SkillId()) + " " + std::to_string(int(value)));
    }
    bool SpendSkillUse(Handler& handler) override {
        log.push_back("use " + std::to_string(handler.SkillId()));
        return false;
    }
    void CreateChantParticle(Controller_Base&, Controller_Base*, ExecuteInfo::Info&, float) override {
        log.push_back("particle");
    }
    // Casts of the tests' skills only (a dash's end list runs here too, with no skill).
    void ExecuteAuto(Controller_Base&, Controller_Base* target, ExecuteInfo::Info& info) override {
        const auto* skill = dynamic_cast<const FakeSkill*>(info.m_data_skill);
        if (skill == nullptr) return;
        log.push_back("cast " + std::to_string(skill->id) + (target != nullptr ? " at target" : ""));
    }

    Controller_Base* found = nullptr;
    float range = 10;
    std::map<std::int64_t, float> ranges;
    SkillCastFacts cast{3, 0, 0, 0, 0, nullptr};
    Lines log;
};

// A unit of the test kind with the personality the test sets.
class AiUnit : public actortest::TestUnit {
  public:
    using TestUnit::TestUnit;
    Quor::ActorHandler_FSM::AIType_Personality AIType_Personality() const override { return personality; }
    Quor::ActorHandler_FSM::AIType_Personality personality =
        Quor::ActorHandler_FSM::AIType_Personality::勇猛的;
};

class FsmTestBase : public actortest::ActorTest {
  protected:
    // An awake unit of the test kind with a personality (no body), not yet active.
    AiUnit* MakeAiUnit(const std::string& name,
                       Controller_Base::ActorType type = Controller_Base::ActorType::Monster,
                       actortest::ActorHelper::ActorTeam team = actortest::ActorHelper::ActorTeam::TeamB) {
        engine::GameObject* object = engine::GameObject::CreateUI(name);
        auto* unit = object->AddComponent<AiUnit>(type, team);
        unit->EnsureCreated();
        return unit;
    }
    // Gives the unit a handler for each skill id it lacks and queues one combo of them, each item with its
    // wait; the combo is returned for the test to tune.
    static std::shared_ptr<FakeCombo> GiveCombo(Controller_Base& unit,
                                                std::vector<ActorToCombat::ComboItemFacts> items) {
        Quor::ActorHandler_Skill& skills = *unit.m_actorHandler_skill;
        for (const auto& item : items) {
            if (skills.Get_SkillHandler(item.skillId) == nullptr)
                skills.m_dict_skillHandler.push_back(std::make_unique<FakeHandler>(item.skillId));
        }
        auto combo = std::make_shared<FakeCombo>();
        combo->items = std::move(items);
        skills.m_queue_skillCombo.push_back(combo);
        return combo;
    }
    static int StateId(const Controller_Base& unit) {
        return static_cast<int>(unit.m_actorHandler_fsm->CurrentChildID());
    }

    AiCombat combat;
    Quor::ScopedSeam<ActorToCombat> combatSeam{&combat};
};

}  // namespace fsmtest
