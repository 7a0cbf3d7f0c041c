// Fixture of the event and note state tests and the special-operation tests: an owner (team B) and two
// sources (team A) alive on fixture units with the combat layer's real state managers, the combat data
// types registered with a step that counts its runs, and the records of each test in a package of its own.
#pragma once

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "actor/events/ActorHandler_Event.h"
#include "combat/execute/Container_Execute.h"
#include "combat/execute/Data_Execute_Base.h"
#include "combat/execute/ExecuteHelper.h"
#include "combat/seams/ActorToCombatImpl.h"
#include "combat/setup/CombatSetup.h"
#include "combat/skills/SkillHandler_Base.h"
#include "engine/assets/AssetPackage.h"
#include "engine/assets/TypeRegistry.h"
#include "engine/core/Time.h"
#include "tests/actor/ActorFixture.h"
#include "tests/support/engine/PackageBuilder.h"

namespace statesteptest {

using Json = nlohmann::json;
using actortest::TestUnit;
using Quor::Controller_Base;
using Quor::ExecuteInfo;

// The names of the units a CountStep ran on, in order (its target, or "-" for none).
inline std::vector<std::string>* g_runs = nullptr;

class CountStep : public Quor::Data_Execute_Base {
  public:
    void Do(Controller_Base&, Controller_Base* target, ExecuteInfo::Info&) const override {
        if (g_runs != nullptr) g_runs->push_back(target != nullptr ? target->gameObject()->name() : "-");
    }
};

// A skill handler that only stands for "the run's skill".
class TestSkillHandler : public Quor::SkillHandler_Base {
  public:
    bool AutoCheck() override { return true; }
};

inline Json Constant(float value) {
    return {{"m_simpleMode", true}, {"m_simpleValue", value}};
}
// A fixed chance (or other common value).
inline Json Fixed(float value) {
    return {{"m_valueType", 2}, {"m_customValue", value}};
}
// A passed-in step on the target (not the source).
inline Json Input(Json step) {
    step["m_searchType"] = 1;
    step["m_inputOwner"] = false;
    return step;
}

class StateStepTest : public actortest::ActorTest {
  public:
    void SetUp() override {
        ActorTest::SetUp();
        Quor::CombatSetup::Register();
        engine::TypeRegistry::Global().Register<CountStep>("CountStep");
        g_runs = &runs;
        previousDefault_ = engine::AssetPackage::Default();
        owner = MakeUnit("owner");
        source = MakeUnit("source", Controller_Base::ActorType::Monster, Quor::ActorHelper::ActorTeam::TeamA);
        other = MakeUnit("other", Controller_Base::ActorType::Monster, Quor::ActorHelper::ActorTeam::TeamA);
        owner->Active({0, 0});
        source->Active({1, 0});
        other->Active({2, 0});
        Add("count", Input({{"$type", "CountStep"}}));
    }
    void TearDown() override {
        engine::AssetPackage::SetDefault(previousDefault_);
        g_runs = nullptr;
        ActorTest::TearDown();
    }

    void Add(const std::string& location, const Json& json) { builder_.Data(location, json); }
    // A record at `location` kept in the file `file` (an asset is named after its file: a skill's id).
    void AddFile(const std::string& location, const std::string& file, const Json& json) {
        builder_.Entry(location, "data", file, {}, json.dump().c_str());
    }
    template <class T = Quor::Data::SoDataBase>
    std::shared_ptr<T> Load(const std::string& location) {
        Open();
        return package_->Load<T>(location);
    }
    // A list of the named steps, kept for the test.
    const Quor::Container_Execute* List(const std::vector<std::string>& steps) {
        Open();
        auto list = std::make_unique<Quor::Container_Execute>();
        for (const std::string& step : steps) list->m_list_execute.emplace_back(step);
        lists_.push_back(std::move(list));
        return lists_.back().get();
    }
    // Runs one step once on `target` from `from` (the source by default) with a skill record.
    void Do(const std::string& step, Controller_Base* target, Controller_Base* from = nullptr) {
        ExecuteInfo::Info info(ExecuteInfo::Info::ExecuteType::FromCommonSkill);
        Do(step, target, info, from);
    }
    void Do(const std::string& step, Controller_Base* target, ExecuteInfo::Info& info,
            Controller_Base* from = nullptr) {
        Load<Quor::Data_Execute_Base>(step)->Do(from != nullptr ? *from : *source, target, info);
    }
    // Frames until `seconds` of scaled time have passed.
    void Wait(double seconds) {
        const double since = engine::Time::time();
        while (engine::Time::time() - since < seconds - 1e-9) engine_->Frame();
    }

    // The combat layer's own operations, but the state effects (pictures the fixture package lacks) are
    // only counted.
    struct Combat : Quor::ActorToCombatImpl {
        void CreatePrefabParticle(Quor::Data::Enum_ParticleType::PrefabParticleType, Controller_Base&,
                                  ExecuteInfo::Info&) override {
            ++effects;
        }
        int effects = 0;
    };
    Combat combat_;
    Quor::ScopedSeam<Quor::ActorToCombat> installed_{&combat_};
    std::vector<std::string> runs;
    TestUnit* owner = nullptr;
    TestUnit* source = nullptr;
    TestUnit* other = nullptr;

  private:
    void Open() {
        if (package_) return;
        package_ = builder_.Open();
        engine::AssetPackage::SetDefault(package_.get());
    }

    std::vector<std::unique_ptr<Quor::Container_Execute>> lists_;
    quor::test::PackageBuilder builder_;
    std::unique_ptr<engine::AssetPackage> package_;
    engine::AssetPackage* previousDefault_ = nullptr;
};

}  // namespace statesteptest
