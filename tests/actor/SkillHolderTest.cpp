// The skill holder: its handler table (order, duplicate id, unknown class, ticks), the combo queue loaded
// from authored combos, the chant timer, breaking a combo, the first target and its lock-on marker, the
// first-target search, and the clean-up of a disposal in its order.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "actor/components/ActorHandler_Skill.h"
#include "actor/events/ActorHandler_Event.h"
#include "actor/statistics/AnalysisHandler.h"
#include "data/records/InlineObject.h"
#include "data/records/NotImplementedError.h"
#include "data/records/SoDataBase.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "foundation/game/GameManager.h"
#include "tests/actor/ActorFixture.h"

namespace {

using Quor::ActorHandler_Skill;
using Quor::Controller_Base;
using Quor::ExecuteInfo;
using Handler = Quor::ActorHandler_Skill::Handler;
using Lines = std::vector<std::string>;

// A skill record: its id, and whether the combat layer knows its class.
class FakeSkill : public Quor::Data::SoDataBase {
  public:
    FakeSkill(std::int64_t id, bool known = true) : id(id), known(known) {}
    std::int64_t id;
    // When false, MakeSkillHandler throws for this record instead of building a handler, which is
    // how a test reaches the unknown-class path.
    bool known;
};

// A handler that records its ticks and its return of the skill copy to the journal.
class FakeHandler : public Handler {
  public:
    FakeHandler(std::shared_ptr<Quor::Data::SoDataBase> data, Lines* log) : data(std::move(data)), log(log) {}
    // The destructor is the journal's proof that a copy went back, so each destroyed handler
    // leaves exactly one line. SkillId() still works here because members are destroyed only after
    // this body has run.
    ~FakeHandler() override { log->push_back("return " + std::to_string(SkillId())); }
    // The cast is unchecked, so a handler may only be built on a FakeSkill record.
    std::int64_t SkillId() const override { return static_cast<const FakeSkill&>(*data).id; }
    const Quor::Data::SoDataBase* SkillData() const override { return data.get(); }
    Quor::SkillHandler_Base* AsSkillHandler() override { return nullptr; }
    void OnTick() override { log->push_back("tick " + std::to_string(SkillId())); }

    std::shared_ptr<Quor::Data::SoDataBase> data;
    // Borrowed, not owned. The journal must outlive each handler, since even the destructor writes
    // to it.
    Lines* log;
};

// An authored combo: its type (0 skill group, 1 normal attack, 2 halo, other), name and skill ids.
class FakeCombo : public engine::DataObject {
  public:
    FakeCombo(int type, std::string name, std::vector<std::int64_t> ids)
        : type(type), name(std::move(name)), ids(std::move(ids)) {}
    int type;
    std::string name;
    std::vector<std::int64_t> ids;
};

// The combat layer's skill side: handlers of known records, combos made and returned, the first-target
// facts, all written to one journal.
class SkillCombat : public actortest::FakeActorToCombat {
  public:
    std::unique_ptr<Handler> MakeSkillHandler(Controller_Base&, std::shared_ptr<Quor::Data::SoDataBase> data,
                                              Quor::Slot_Battle*) override {
        // Throwing before a handler exists means that a refused class leaves no "return" line in
        // the journal.
        if (!static_cast<const FakeSkill&>(*data).known)
            throw Quor::Data::NotImplementedError("Unknown data skill type,the type is FakeSkill.");
        return std::make_unique<FakeHandler>(std::move(data), &log);
    }
    // Calls back into the owner's holder to file the handlers while the holder is still loading
    // its queue, then tells it by the return value whether to queue a combo. A null result can
    // still have added a handler.
    std::shared_ptr<engine::DataObject> LoadSkillCombo(Controller_Base& owner,
                                                       const engine::DataObject& authored) override {
        const auto& combo = static_cast<const FakeCombo&>(authored);
        // An unsupported type is turned away before the loop, so none of its ids gets a handler.
        if (combo.type < 0 || combo.type > 2) return nullptr;
        // A skill group (type 0) files all its ids, the other two types only their first. A type 1
        // combo with ids {3, 7} therefore makes a handler for 3 and none for 7.
        for (std::size_t i = 0; i < combo.ids.size() && (combo.type == 0 || i == 0); ++i) {
            owner.m_actorHandler_skill->Create_SkillHandler(std::make_shared<FakeSkill>(combo.ids[i]),
                                                            nullptr);
        }
        if (combo.type != 0) return nullptr;
        // The queued combo is a copy, so the authored record stays unchanged and can be loaded
        // again for a later life.
        return std::make_shared<FakeCombo>(combo);
    }
    void RecycleSkillCombo(const std::shared_ptr<engine::DataObject>& combo) override {
        log.push_back("combo back " + static_cast<const FakeCombo&>(*combo).name);
    }
    // One reserved id stands for the skills whose first target is the caster. Every other id goes
    // on to SearchFirstTarget.
    bool FirstTargetIsOwner(const Quor::Data::SoDataBase& data) override {
        return static_cast<const FakeSkill&>(data).id == kOwnerSkill;
    }
    Controller_Base* SearchFirstTarget(Controller_Base&, const Quor::Data::SoDataBase&,
                                       bool limitDistance) override {
        // Keeps the flag of each search in call order, so a test can tell the limited search from
        // the plain one, and an empty list proves that no search took place.
        searches.push_back(limitDistance);
        return found;
    }

    static constexpr std::int64_t kOwnerSkill = 99;
    Lines log;
    std::vector<bool> searches;
    // The unit that every search returns. It is borrowed from the test and null until one is set.
    Controller_Base* found = nullptr;
};

// The battle HUD's lock-on marker: every call recorded (the target's name, or "hidden").
class MarkerBattle : public actortest::FakeActorToBattle {
  public:
    void Show_LockTarget(Controller_Base* target) override {
        // A null target is the request to hide the marker, so it gets a journal word of its own.
        marker.push_back(target != nullptr ? target->gameObject()->name() : "hidden");
    }
    Lines marker;
};

// A monster M and the player P, both alive, with the skill seams installed over the fixture's fakes.
class SkillHolderTest : public actortest::ActorTest {
  protected:
    void SetUp() override {
        // The base set-up must come first, because MakeUnit and the units rely on the fixture it
        // prepares.
        ActorTest::SetUp();
        monster = MakeUnit("M");
        monster->Active({0, 0});
        // The actor type matters here: the marker is driven by the local player's target only,
        // while the monster keeps the default type.
        player =
            MakeUnit("P", Controller_Base::ActorType::LocalPlayer, actortest::ActorHelper::ActorTeam::TeamA);
        player->Active({0, 0});
    }

    static ActorHandler_Skill& Skills(Controller_Base* unit) { return *unit->m_actorHandler_skill; }
    static void AddSkill(Controller_Base* unit, std::int64_t id) {
        Skills(unit).Create_SkillHandler(std::make_shared<FakeSkill>(id), nullptr);
    }
    static std::vector<std::int64_t> Ids(const ActorHandler_Skill& skills) {
        std::vector<std::int64_t> ids;
        for (const auto& handler : skills.SkillHandlers()) ids.push_back(handler->SkillId());
        return ids;
    }
    // One battle frame of `seconds` for the unit's skill tick.
    static void TickSkill(Controller_Base* unit, double seconds) {
        // Static, so the total time keeps growing across units and tests in the same process and
        // never jumps back. Tests must rely on the frame length, not on the absolute time.
        static double now = 0;
        now += seconds;
        // The clock moves before the event is raised, so that a listener reading the time sees
        // this frame and not the one before it.
        engine::Time::Advance(seconds, now);
        unit->m_actorHandler_event->_onTick_skill.Invoke();
    }
    // Counts the unit's execute events of `code` into `executes`, keeping the last payload's skill record.
    void CountExecutes(Controller_Base* unit, ExecuteInfo::ExecuteEventType code) {
        // The listener captures this fixture and stays on the unit's event, so a test with several
        // cases registers it once and resets the counter between them. Registering it per case
        // would count each event several times.
        unit->m_actorHandler_event->_onEvent_execute.AddListener_NonPersistent(
            Quor::Tools::Listener<ExecuteInfo::InvokeParams_Execute>::Callable(
                [code, this](const ExecuteInfo::InvokeParams_Execute& p) {
                    if (p.m_eventType != code) return;
                    ++executes;
                    // Kept as a bare pointer for comparing identity. It is valid only as long as
                    // the handler that owns the record.
                    payloadSkill = p.m_data_skill;
                }));
    }

    SkillCombat combat;
    MarkerBattle battle;
    // The seams are declared after the fakes they point to. Members are destroyed in reverse
    // order, so the seams go first and never outlast the fakes.
    Quor::ScopedSeam<Quor::ActorToCombat> combatSeam{&combat};
    Quor::ScopedSeam<Quor::ActorToBattle> battleSeam{&battle};
    actortest::TestUnit* monster = nullptr;
    actortest::TestUnit* player = nullptr;
    int executes = 0;
    const Quor::Data::SoDataBase* payloadSkill = nullptr;
};

TEST_F(SkillHolderTest, HandlersAreFiledInOrderTickInOrderAndRefuseDuplicatesAndUnknownClasses) {
    ActorHandler_Skill& skills = Skills(monster);
    // The ids are deliberately unsorted: a table ordered by id would give 10, 20, 30 and fail the
    // next check.
    for (std::int64_t id : {30, 10, 20}) AddSkill(monster, id);
    EXPECT_EQ(Ids(skills), (std::vector<std::int64_t>{30, 10, 20}));
    ASSERT_NE(skills.Get_SkillHandler(10), nullptr);
    EXPECT_EQ(skills.Get_SkillHandler(10)->SkillId(), 10);
    EXPECT_EQ(skills.Get_SkillHandler(40), nullptr);

    // A duplicate id is an error; the extra handler is dropped and gives its copy back, the first stays.
    Handler* first = skills.Get_SkillHandler(10);
    EXPECT_THROW(AddSkill(monster, 10), std::invalid_argument);
    // One line only: the refused handler was destroyed and the one already filed was not. The
    // pointer check below confirms that the first handler was not replaced either.
    EXPECT_EQ(combat.log, (Lines{"return 10"}));
    EXPECT_EQ(skills.Get_SkillHandler(10), first);
    EXPECT_THROW(skills.Create_SkillHandler(std::make_shared<FakeSkill>(50, false), nullptr),
                 Quor::Data::NotImplementedError);
    // Neither failed call left a trace in the table, so an exception from Create_SkillHandler does
    // not disturb the skills already filed.
    EXPECT_EQ(Ids(skills), (std::vector<std::int64_t>{30, 10, 20}));

    combat.log.clear();
    TickSkill(monster, 0.1);
    EXPECT_EQ(combat.log, (Lines{"tick 30", "tick 10", "tick 20"}));
}

TEST_F(SkillHolderTest, LoadSkillQueueQueuesOnlySkillGroupsInOrderAndMakesEveryHandler) {
    std::vector<Quor::Data::InlineObject> authored;
    auto add = [&authored](int type, const char* name, std::vector<std::int64_t> ids) {
        authored.emplace_back(std::make_shared<FakeCombo>(type, name, std::move(ids)));
    };
    add(0, "A", {1, 2});
    // The second id is there to show that a normal attack files only its first skill, so 7 must
    // not appear in the final table.
    add(1, "normal", {3, 7});
    add(0, "B", {4});
    add(2, "halo", {5});
    add(5, "other", {6});
    authored.emplace_back();  // an empty element is skipped
    ActorHandler_Skill& skills = Skills(monster);
    skills.LoadSkillQueue(authored);

    Lines queued;
    for (const auto& combo : skills.m_queue_skillCombo)
        queued.push_back(static_cast<FakeCombo&>(*combo).name);
    // "normal" and "halo" came back null from the loader and are left out, without leaving gaps or
    // null entries in the queue.
    EXPECT_EQ(queued, (Lines{"A", "B"}));
    // The table holds more than the queue: 3 and 5 have handlers although their combos are not
    // queued. Id 6 is missing because its type is unsupported.
    EXPECT_EQ(Ids(skills), (std::vector<std::int64_t>{1, 2, 3, 4, 5}));
}

TEST_F(SkillHolderTest, ChantTimer) {
    struct Case {
        const char* name;
        float chantTime;
        Lines afterStart;   // the journal right after StartChant
        int ticksToFinish;  // 0.25 s frames until the completion ran (0: no timer started)
    };
    // The chant ends on the first frame at which the elapsed time reaches the chant time. For 1.0
    // that is exactly frame 4 (4 x 0.25). For 0.6 two frames give 0.5, which is too short, and the
    // third gives 0.75.
    const Case cases[] = {
        {"one second", 1.0f, {"start"}, 4},
        {"a partial last frame", 0.6f, {"start"}, 3},
        {"zero is instant", 0.0f, {"start", "complete"}, 0},
        {"negative is instant", -1.0f, {"start", "complete"}, 0},
    };
    ActorHandler_Skill& skills = Skills(monster);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Lines log;
        bool chantingAtCompletion = false;
        skills.StartChant(
            c.chantTime, [&log] { log.push_back("start"); },
            [&] {
                log.push_back("complete");
                // Sampled inside the callback, because the state at that moment cannot be seen
                // from outside once the chant has ended.
                chantingAtCompletion = skills.InChant();
            });
        EXPECT_EQ(log, c.afterStart);
        EXPECT_EQ(skills.InChant(), c.ticksToFinish > 0);
        // A running chant is one listener on the unit's skill tick. An instant chant must not add
        // one, and a finished chant must take its own away.
        EXPECT_EQ(monster->m_actorHandler_event->_onTick_skill.NonPersistentActionCount(),
                  c.ticksToFinish > 0 ? 1 : 0);
        if (c.ticksToFinish == 0) continue;

        // A second chant while this one runs is ignored entirely.
        skills.StartChant(
            0, [&log] { log.push_back("second start"); }, [&log] { log.push_back("second complete"); });
        EXPECT_EQ(log, (Lines{"start"}));
        // Starts at 1, so it runs one frame fewer than needed. The chant must still be pending
        // after it, and the single tick below must finish it.
        for (int i = 1; i < c.ticksToFinish; ++i) TickSkill(monster, 0.25);
        EXPECT_EQ(log, (Lines{"start"}));
        TickSkill(monster, 0.25);
        EXPECT_EQ(log, (Lines{"start", "complete"}));
        // The completion runs while the holder still reports a chant, so code called from it sees
        // InChant() as true. It turns false only after the callback returns.
        EXPECT_TRUE(chantingAtCompletion);
        EXPECT_FALSE(skills.InChant());
        EXPECT_EQ(monster->m_actorHandler_event->_onTick_skill.NonPersistentActionCount(), 0);
    }

    // A stopped chant never completes; a second stop has nothing to stop.
    Lines log;
    // A null start callback is accepted and simply not called.
    skills.StartChant(1, nullptr, [&log] { log.push_back("complete"); });
    EXPECT_TRUE(skills.StopChant());
    EXPECT_FALSE(skills.StopChant());
    // Eight frames make 2 s, twice the chant time, so a timer left behind would have fired by now.
    for (int i = 0; i < 8; ++i) TickSkill(monster, 0.25);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(monster->m_actorHandler_event->_onTick_skill.NonPersistentActionCount(), 0);
}

TEST_F(SkillHolderTest, BreakComboRaises503OnlyForARunningChantOfACurrentOrManualSkill) {
    using Code = ExecuteInfo::ExecuteEventType;
    struct Case {
        const char* name;
        bool manual, current, chanting;
        int interrupts;  // 503 raised and counted
        int breaks;      // _onBreakCombo raised
    };
    const Case cases[] = {
        {"chanting the current skill", false, true, true, 1, 1},
        {"chanting the manual skill", true, true, true, 1, 1},
        {"walking to cast", false, true, false, 0, 1},
        {"no skill, a chant of another caller", false, false, true, 0, 0},
    };
    CountExecutes(player, Code::技能吟唱被打断时);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ActorHandler_Skill& skills = Skills(player);
        // Empties the holder from the row before. Without it, adding ids 1 and 2 again would throw
        // as duplicates.
        skills.ClearData();
        // The statistics are shared through GameManager and outlive a row, so they are cleared to
        // make each count start from zero.
        Quor::GameManager::AnalysisHandler().m_dict_toPlayer.clear();
        AddSkill(player, 1);
        AddSkill(player, 2);
        if (c.current) skills.m_skillHandler_current = skills.Get_SkillHandler(1);
        if (c.manual) skills.m_skillHandler_manual = skills.Get_SkillHandler(2);
        // Any value other than the reset value -1 will do. It makes visible whether BreakCombo
        // touched the index.
        skills.m_comboItem_current = 0;
        skills.set_FirstTarget(monster);
        bool completed = false;
        if (c.chanting) skills.StartChant(1, nullptr, [&completed] { completed = true; });
        int breaks = 0;
        // Added after ClearData, which removes the listeners of this event. Registered earlier, it
        // would never count.
        skills._onBreakCombo.AddListener_NonPersistent(
            Quor::Tools::Listener<>::Callable([&breaks] { ++breaks; }));
        payloadSkill = nullptr;
        executes = 0;

        skills.BreakCombo();
        // The chant stops in every row, even in the last one, where there is no skill to break and
        // no event is raised.
        EXPECT_FALSE(skills.InChant());
        EXPECT_EQ(executes, c.interrupts);
        EXPECT_EQ(breaks, c.breaks);
        const auto& stats = Quor::GameManager::AnalysisHandler().m_dict_toPlayer;
        auto stat = stats.find(Quor::AnalysisHandler::AnalysisType_ToPlayer::玩家被打断吟唱的次数);
        // A missing entry counts as zero, since the statistic is only created by the first
        // interruption.
        EXPECT_EQ(stat != stats.end() ? stat->second : 0.f, static_cast<float>(c.interrupts));
        if (c.interrupts > 0) {
            // When both skills are set, the manual one is reported: the second row has 1 as
            // current and 2 as manual, and expects the record of 2.
            EXPECT_EQ(payloadSkill, skills.Get_SkillHandler(c.manual ? 2 : 1)->SkillData());
        }
        // Without a current or manual skill there is no combo to break, so the combo index and the
        // first target keep their values.
        const bool broken = c.current || c.manual;
        EXPECT_EQ(skills.m_skillHandler_current, nullptr);
        EXPECT_EQ(skills.m_skillHandler_manual, nullptr);
        EXPECT_EQ(skills.m_comboItem_current, broken ? -1 : 0);
        EXPECT_EQ(skills.FirstTarget(), broken ? nullptr : monster);
        for (int i = 0; i < 8; ++i) TickSkill(player, 0.25);
        EXPECT_FALSE(completed);
    }
}

TEST_F(SkillHolderTest, FirstTargetClearsAtItsDisposalButNotAtALaterLife) {
    ActorHandler_Skill& skills = Skills(monster);
    auto* other = MakeUnit("X");
    other->Active({5, 0});
    skills.set_FirstTarget(player);
    EXPECT_EQ(skills.FirstTarget(), player);
    player->m_actorHandler_event->ToRecycle();
    EXPECT_EQ(skills.FirstTarget(), nullptr);

    // The player lives again; a target held since then is not cleared by a unit targeted earlier.
    player->Active({0, 0});
    skills.set_FirstTarget(player);
    skills.set_FirstTarget(other);
    // The player was replaced as target, so its death must not clear the new one. This fails if
    // the holder keeps listening to a unit it no longer targets.
    player->m_actorHandler_event->ToDeath();
    EXPECT_EQ(skills.FirstTarget(), other);
    other->m_actorHandler_event->ToDeath();
    EXPECT_EQ(skills.FirstTarget(), nullptr);
    // A unit that is not alive is no target.
    skills.set_FirstTarget(other);
    EXPECT_EQ(skills.FirstTarget(), nullptr);
    // A monster's target never touches the player's lock-on marker.
    EXPECT_TRUE(battle.marker.empty());
}

TEST_F(SkillHolderTest, ThePlayersLockOnMarkerFollowsItsTargetAndHidesWhenTheTargetDies) {
    ActorHandler_Skill& skills = Skills(player);
    auto* other = MakeUnit("X");
    other->Active({5, 0});
    skills.set_FirstTarget(monster);
    skills.set_FirstTarget(other);
    skills.set_FirstTarget(player);
    skills.set_FirstTarget(monster);
    monster->m_actorHandler_event->ToDeath();
    // Traced call by call: the monster shows M, the other unit X, the player targeting itself
    // hides the marker, the monster shows M again, and its death hides it.
    EXPECT_EQ(battle.marker, (Lines{"M", "X", "hidden", "M", "hidden"}));
    EXPECT_EQ(skills.FirstTarget(), nullptr);
}

TEST_F(SkillHolderTest, FirstTargetSearch) {
    ActorHandler_Skill& skills = Skills(monster);
    // Set before the owner skill is tried, so that a wrongly made search would return the player
    // and not the monster.
    combat.found = player;
    EXPECT_EQ(skills.Search_FirstTarget(FakeSkill(SkillCombat::kOwnerSkill)), monster);
    EXPECT_TRUE(combat.searches.empty());
    EXPECT_EQ(skills.Search_FirstTarget(FakeSkill(1)), player);
    EXPECT_EQ(skills.Search_FirstTarget_LimitDistance(FakeSkill(1)), player);
    // Two entries, one for each search. The owner skill added none, and only the second method
    // asks for the distance limit.
    EXPECT_EQ(combat.searches, (std::vector<bool>{false, true}));
}

TEST_F(SkillHolderTest, ClearDataRunsInOrderAndEveryCopyGoesBackOnce) {
    ActorHandler_Skill& skills = Skills(monster);
    std::vector<Quor::Data::InlineObject> authored;
    authored.emplace_back(std::make_shared<FakeCombo>(0, "A", std::vector<std::int64_t>{1, 2}));
    authored.emplace_back(std::make_shared<FakeCombo>(1, "normal", std::vector<std::int64_t>{3}));
    authored.emplace_back(std::make_shared<FakeCombo>(0, "B", std::vector<std::int64_t>{4}));
    skills.LoadSkillQueue(authored);
    skills.m_skillHandler_current = skills.Get_SkillHandler(1);
    // The first combo is now held twice, by the queue and as the current one. It must still go
    // back only once.
    skills.m_skillCombo_current = skills.m_queue_skillCombo.front();
    skills.m_comboItem_current = 1;
    skills.m_normalAtkMotionCoolingTimer = 2;
    skills.m_memoryPosition = {3, 4};
    // A baseline instead of zero, because the unit may have dispose listeners that do not belong
    // to the skill holder.
    const int playerDisposeListeners = player->m_actorHandler_event->_onDispose.NonPersistentActionCount();
    skills.set_FirstTarget(player);
    bool completed = false;
    skills.StartChant(1, nullptr, [&completed] { completed = true; });
    int breaks = 0;
    skills._onBreakCombo.AddListener_NonPersistent(
        Quor::Tools::Listener<>::Callable([&breaks] { ++breaks; }));
    // Drops whatever was logged so far, leaving only what the clean-up itself writes.
    combat.log.clear();

    skills.ClearData();
    // Handlers go back first, in the order they were filed, then the queued combos in queue order.
    // Skill 3 returns its copy, but its combo was never queued, so no line for "normal" follows.
    EXPECT_EQ(combat.log,
              (Lines{"return 1", "return 2", "return 3", "return 4", "combo back A", "combo back B"}));
    EXPECT_FALSE(completed);
    EXPECT_FALSE(skills.InChant());
    EXPECT_TRUE(skills.SkillHandlers().empty());
    EXPECT_TRUE(skills.m_queue_skillCombo.empty());
    EXPECT_EQ(skills.m_skillCombo_current, nullptr);
    EXPECT_EQ(skills.m_comboItem_current, -1);
    EXPECT_EQ(skills.m_skillHandler_current, nullptr);
    EXPECT_EQ(skills.FirstTarget(), nullptr);
    // Back at the baseline: the holder took its own listener off the target, so the player's later
    // disposal no longer reaches this holder.
    EXPECT_EQ(player->m_actorHandler_event->_onDispose.NonPersistentActionCount(), playerDisposeListeners);
    EXPECT_EQ(skills.m_normalAtkMotionCoolingTimer, 0);
    EXPECT_EQ(skills._onBreakCombo.NonPersistentActionCount(), 0);
    EXPECT_EQ(monster->m_actorHandler_event->_onTick_skill.NonPersistentActionCount(), 0);
}

TEST_F(SkillHolderTest, ARecycledUnitStartsItsNextLifeClean) {
    ActorHandler_Skill& skills = Skills(monster);
    std::vector<Quor::Data::InlineObject> authored;
    authored.emplace_back(std::make_shared<FakeCombo>(0, "A", std::vector<std::int64_t>{1, 2}));
    skills.LoadSkillQueue(authored);
    skills.set_FirstTarget(player);
    bool completed = false;
    skills.StartChant(1, nullptr, [&completed] { completed = true; });
    combat.log.clear();

    // The clean-up is reached through the unit's own event here, not by a direct call to
    // ClearData.
    monster->m_actorHandler_event->ToRecycle();
    EXPECT_EQ(combat.log, (Lines{"return 1", "return 2", "combo back A"}));
    monster->Active({0, 0});
    EXPECT_FALSE(skills.InChant());
    EXPECT_TRUE(skills.SkillHandlers().empty());
    EXPECT_TRUE(skills.m_queue_skillCombo.empty());
    EXPECT_EQ(skills.FirstTarget(), nullptr);
    // The same skills load again without a duplicate, and only the new life's ticks run.
    combat.log.clear();
    // Ids 1 and 2 would throw as duplicates if a handler of the first life were still filed.
    skills.LoadSkillQueue(authored);
    TickSkill(monster, 0.25);
    // One tick for each skill. A holder still subscribed from the first life would tick the
    // handlers a second time in the same frame.
    EXPECT_EQ(combat.log, (Lines{"tick 1", "tick 2"}));
    EXPECT_FALSE(completed);
}

}  // namespace
