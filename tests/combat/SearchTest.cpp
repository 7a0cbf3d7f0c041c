// Target search: each rule and its tie-breaks on a hand-built field of units, priority lists, distances
// and start points, the multi-target filters and cuts (by rule, at random, the count's truncation), the
// searches inside an area shape, the searches of generated objects (nearest within reach, owner and faction
// filters, the random cut) and the facts the actor layer reads of an object, the team and state tests the
// searches use, the errors of data that does not fit, reading the records, and the live list the stand-ins
// keep until the battle layer lands.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "actor/body/ActorBody.h"
#include "actor/components/ActorHandler_Skill.h"
#include "actor/kinds/Controller_Summoned.h"
#include "actor/records/Data_Actor_Summoned.h"
#include "battle/seams/ActorToBattleImpl.h"
#include "battle/seams/CombatToBattleImpl.h"
#include "battle/spawn/SpawnHandler.h"
#include "combat/generated/Data_Generater.h"
#include "combat/generated/GeneraterHandler_Custom.h"
#include "combat/indicators/Data_Indicator_Base.h"
#include "combat/seams/ActorToCombatImpl.h"
#include "combat/seams/CombatToBattle.h"
#include "combat/search/Data_Search_Generater_Target.h"
#include "combat/search/Data_Search_Generater_Targets.h"
#include "combat/search/Data_Search_Target.h"
#include "combat/search/Data_Search_Targets.h"
#include "combat/search/SearchTargetHelper.h"
#include "combat/setup/CombatSetup.h"
#include "combat/skills/Data_Skill_Base.h"
#include "data/records/NotImplementedError.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/DataAsset.h"
#include "engine/core/Random.h"
#include "tests/actor/ActorFixture.h"
#include "tests/support/CaseNames.h"
#include "tests/support/engine/PackageBuilder.h"

namespace {

using Quor::ActorHelper;
using Quor::Controller_Base;
using Quor::Data_Search_Target;
using Quor::Data_Search_Targets;
using Quor::ExecuteInfo;
using Quor::Data::NotImplementedError;
using Identity = ActorHelper::ActorIdentity;
using State = ActorHelper::ActorState;
using Team = ActorHelper::ActorTeam;
using ExecuteType = ExecuteInfo::Info::ExecuteType;
using Json = nlohmann::json;
using Names = std::vector<std::string>;

// The integers a record stores for its rule. The m_searchRules field of a single search and the
// m_limitRule field of a multi-target cut share this numbering, so one set of names serves both
// kinds of record.
constexpr int kNearest = 0, kLowHealth = 1, kHighHealth = 2, kLowRatio = 3, kHighRatio = 4;
// The integers stored in m_faction. They describe the candidate's relation to the source of the
// search, not a fixed team, so kFriend means team A for "me" and team B for an ordinary monster.
constexpr int kFriend = 0, kFoe = 1, kAny = 2;

// A unit of the test kind with a chosen identity.
class SearchUnit : public actortest::TestUnit {
  public:
    // The identity is fixed at construction, so identity flags and priority lists can be tested on
    // units that differ in nothing else.
    SearchUnit(ActorType type, Team team, ActorHelper::ActorIdentity identity)
        : TestUnit(type, team), m_identity(identity) {}
    ActorHelper::ActorIdentity Identity() const override { return m_identity; }

  private:
    ActorHelper::ActorIdentity m_identity;
};

// The battle layer as the searches see it: the fixture's live list, in the order units became alive, and
// the live generated objects a test lists.
class FakeCombatToBattle : public Quor::CombatToBattle {
  public:
    // Keeps references to both vectors, not copies: units and objects added after construction
    // appear in the next search without any notice to this class. Both vectors must therefore
    // outlive it.
    FakeCombatToBattle(std::vector<Controller_Base*>& live,
                       std::vector<Quor::GeneraterHandler_Custom*>& objects)
        : m_live(live), m_objects(objects) {}
    // Returns the fixture's vector itself, so the searches see its order. That order decides ties
    // and the order of an unranked result.
    const std::vector<Controller_Base*>& AllActors() override { return m_live; }
    const std::vector<Quor::GeneraterHandler_Custom*>& AllGeneraters() override { return m_objects; }

  private:
    std::vector<Controller_Base*>& m_live;
    std::vector<Quor::GeneraterHandler_Custom*>& m_objects;
};

// The combat layer's fake with units under a control state.
class ControlCombat : public actortest::FakeActorToCombat {
  public:
    // Answers only from the set below, by address. A unit that was not inserted there counts no
    // control states, whatever else has been done to it.
    int ControlCount(const Controller_Base& unit) override { return controlled.count(&unit) != 0 ? 1 : 0; }
    std::set<const Controller_Base*> controlled;
};

// One unit of a scene: its place, body radius (0: no body), health, identity and team.
struct Placed {
    std::string name;
    engine::Vector2 position;
    // Search distances run from edge to edge, so both radii come off the centre distance: units of
    // radius 0.5 whose centres are 3 apart have a distance of 2.
    float radius = 0.5f;
    float health = 100;
    // The ratio rules divide health by this value. A boss with 100 of 1000 has 0.1 and so ranks
    // below a monster with 20 of 100, although its health is five times higher.
    float maxHealth = 100;
    Identity identity = Identity::普通级;
    Team team = Team::TeamB;
    // Applied after the unit is alive, as a change of its current team only. The team it was
    // created with stays as it was, which the two charm cases depend on.
    std::optional<Team> charmedTo;
    bool chanting = false;
    bool controlled = false;
};

// The player's side unit every scene searches from unless a case names another source.
Placed Me(float health = 100) {
    // Maximum health is 100 here, so the health argument can also be read as a percentage.
    return Placed{"me", {0, 0}, 0.5f, health, 100, Identity::普通级, Team::TeamA};
}
// The fields not named keep their defaults: normal identity, team B and a maximum health of 100. A
// health of 20 therefore also gives a ratio of 0.2.
Placed Foe(const std::string& name, engine::Vector2 position, float health = 100, float radius = 0.5f) {
    return Placed{name, position, radius, health};
}
// Takes the unit by value and returns the changed copy, so wrapping a shared constant does not
// alter it for other cases.
Placed Of(Identity identity, Placed unit) {
    unit.identity = identity;
    return unit;
}

// Value type 2 makes a configurable number yield the one given here. A record that leaves such a
// field out gets the skill's range instead, which is why cases that want no limit must pass
// Value(0) explicitly.
Json Value(float value) {
    return {{"m_valueType", 2}, {"m_customValue", value}};
}
// Works on its own copy of the fields and adds the type name by which the registry picks the class
// to create.
Json Single(Json fields) {
    fields["$type"] = "Data_Search_Target";
    return fields;
}
// A whole-field search.
Json Multi(Json fields) {
    fields["$type"] = "Data_Search_Targets";
    // A new record searches inside an area shape, so whole-field cases must ask for way 1. It is
    // filled in only when absent, which lets a case pass 0 to get an area search through the same
    // helper.
    if (!fields.contains("m_searchWay")) fields["m_searchWay"] = 1;
    return fields;
}

// Parses through the global type registry, so "$type" selects the class and T only checks the
// outcome. The location becomes the record's own name: a data error raised later reports it as its
// subject, and object data derives its numeric ID from it.
template <class T>
std::shared_ptr<T> Read(const Json& json, const std::string& location = "search") {
    auto asset = engine::DataAsset::FromJson(json, location, location, engine::TypeRegistry::Global());
    auto search = std::dynamic_pointer_cast<T>(asset);
    EXPECT_NE(search, nullptr) << json.dump();
    return search;
}

class SearchTest : public actortest::ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        // Must run before the first Read, because the registry can create only types it already
        // knows.
        Quor::CombatSetup::Register();
        // One number with two uses in these tests: it is the default distance of a single search
        // and the default count limit of a multi-target search.
        skill_.m_range = 5;
        // The execute info holds a plain pointer. skill_ is a member of the same fixture, so it
        // stays valid for as long as info_ is used.
        info_.m_data_skill = &skill_;
    }

    // The units in order, alive at their places with their health; the live list follows this order.
    void Build(const std::vector<Placed>& scene) {
        // Units are added to those already alive, so a second call extends the field instead of
        // replacing it. Reusing a name makes Unit return the newer unit while the older one stays
        // in the live list.
        for (const Placed& placed : scene) {
            engine::GameObject* object = engine::GameObject::CreateUI(placed.name);
            auto* unit = object->AddComponent<SearchUnit>(Controller_Base::ActorType::Monster, placed.team,
                                                          placed.identity);
            // A radius of 0 leaves the unit without a body object at all, which is a different
            // state from having a body of no size.
            if (placed.radius > 0) {
                engine::GameObject* bodyObject = engine::GameObject::CreateUI("Body", object->transform());
                unit->m_actorBody = bodyObject->AddComponent<Quor::ActorBody>();
            }
            unit->EnsureCreated();
            // Slot 0 of the bases is the maximum health. It is set before the current health, so a
            // boss can be given 500 of 1000 and be ranked by a ratio of 0.5.
            unit->bases[0] = placed.maxHealth;
            // This call makes the unit alive and so puts it in the fixture's live list. The order
            // of the scene thereby becomes the order the searches walk.
            unit->Active(placed.position);
            if (placed.radius > 0) unit->m_actorBody->set_Radius(placed.radius);
            unit->set_CurrentHealth(placed.health);
            // Changes the current team only. A charmed foe keeps team B as its original team, so a
            // search can still come out differently depending on which of the two it consults.
            if (placed.charmedTo) unit->set_CurrentTeam(*placed.charmedTo);
            if (placed.chanting) {
                // The test unit may come without a skill handler, and the chant timer lives in
                // that handler, so one is created on demand.
                if (!unit->m_actorHandler_skill) {
                    unit->m_actorHandler_skill = std::make_unique<Quor::ActorHandler_Skill>(unit);
                }
                // A running timer is enough for the state test to see the unit as chanting; no
                // skill has to be cast.
                unit->m_actorHandler_skill->m_chantTimer = 1;
            }
            // Control is not a property of the unit here. The state test asks the combat seam,
            // which the fixture has replaced with control_, so the address is registered there.
            if (placed.controlled) control_.controlled.insert(unit);
            units_[placed.name] = unit;
        }
    }
    // No name means no unit, which is how a case passes a null target or an object gets no owner.
    // A name that was never built fails the test.
    Controller_Base* Unit(const std::string& name) {
        if (name.empty()) return nullptr;
        auto found = units_.find(name);
        EXPECT_NE(found, units_.end()) << name;
        return found != units_.end() ? found->second : nullptr;
    }
    // Turns null into a printable word, so a search that finds nothing can be compared and
    // reported in the same way as one that finds a unit.
    static std::string NameOf(const Controller_Base* unit) {
        return unit != nullptr ? unit->gameObject()->name() : std::string("(none)");
    }
    static Names NamesOf(const std::vector<Controller_Base*>& units) {
        Names names;
        for (const Controller_Base* unit : units) names.push_back(NameOf(unit));
        return names;
    }
    // Passes an empty handle, so the search itself has to provide the pooled list. The names are
    // copied out before the list goes back to the pool, after which its contents may no longer be
    // read.
    Names SearchAll(const Data_Search_Targets& search, const std::string& source = "me") {
        Quor::Tools::TempList<Controller_Base*>::Handle list;
        search.Search(*Unit(source), info_, list);
        Names names = NamesOf(*list);
        Quor::Tools::TempList<Controller_Base*>::Recycle(std::move(list));
        return names;
    }

    Quor::Data_Skill_Common skill_;
    ExecuteInfo::Info info_;
    ControlCombat control_;
    // The most recent unit under each name. Summoned units are entered here too, so Unit finds
    // them like any other.
    std::map<std::string, Controller_Base*> units_;
    std::vector<Quor::GeneraterHandler_Custom*> objects_;  // the live generated objects, in order

  private:
    // Puts control_ in place of the combat seam for the lifetime of the fixture. control_ is
    // declared earlier and is therefore destroyed later, so the seam does not outlast the object
    // it points to.
    Quor::ScopedSeam<Quor::ActorToCombat> m_control{&control_};
    // Binds to the fixture's live list and to objects_, which is declared above and so already
    // exists when this member is built. The seam below points at this member and must stay after
    // it.
    FakeCombatToBattle m_battle{actorSeams.battle.liveActors, objects_};
    Quor::ScopedSeam<Quor::CombatToBattle> m_battleSeam{&m_battle};
};

// ---- One table: each rule, tie-break, distance, priority and start point ----

struct SearchCase {
    std::string name;
    std::vector<Placed> scene;
    Json search;  // a Data_Search_Target or a Data_Search_Targets
    // For a single search only the first name counts, and an empty list means that nothing may be
    // found. For a multi-target search the whole list is compared, order included.
    Names expected;
    // Selects the overload. With a value, the distance is passed in and 0 means unlimited; without
    // one, the search works its distance out from m_commonValue_distance.
    std::optional<float>
        distance;  // a single search's given distance; none: its own, for the skill's range 5
    // Decides which team a charmed source counts as its own: FromNormalAtk goes by its current
    // team, FromHaloSkill by the team it was created with.
    ExecuteType type = ExecuteType::Null;
    std::string source = "me";
    std::string target;  // passed to a single search
};
// GoogleTest finds this by argument-dependent lookup and uses it when a case fails. Without it the
// report would show the raw bytes of the struct.
void PrintTo(const SearchCase& c, std::ostream* os) {
    *os << c.name << " " << c.search.dump();
}

class SearchRuleTest : public SearchTest, public ::testing::WithParamInterface<SearchCase> {};

TEST_P(SearchRuleTest, FindsTheExpectedUnits) {
    const SearchCase& c = GetParam();
    Build(c.scene);
    info_.m_executeType = c.type;
    // The record's own type name decides which kind of search runs, so one table holds both kinds
    // and a row needs no extra marker.
    if (c.search["$type"] == "Data_Search_Target") {
        auto search = Read<Data_Search_Target>(c.search);
        Controller_Base* found = c.distance
                                     ? search->Search(*Unit(c.source), Unit(c.target), info_, *c.distance)
                                     : search->Search(*Unit(c.source), Unit(c.target), info_);
        EXPECT_EQ(NameOf(found), c.expected.empty() ? "(none)" : c.expected.front());
        // The single search leaves its best candidate in a static member shared by all searches.
        // The returned pointer must be that same one, including null when nothing matched, so a
        // result left by an earlier search would show up here.
        EXPECT_EQ(found, Quor::SearchTargetHelper::m_target) << "the result is the rule engine's best";
    } else {
        // Order matters. A rule cut returns the best first, whereas a count of zero or below
        // returns everyone in live-list order without ranking. The count is truncated, so 2.9
        // keeps two. A count above the number found, such as 10 for five foes, still ranks all
        // five.
        EXPECT_EQ(SearchAll(*Read<Data_Search_Targets>(c.search), c.source), c.expected);
    }
}

// Foes whose edge distance to "me" (radius 0.5) is 2: a on the x axis, b with a larger body farther up.
const Placed kA2 = Foe("a", {3, 0});
// The centre distance 3.5 less the radii 0.5 and 1.0 gives 2, just as 3 less 0.5 and 0.5 does for
// a. These numbers are exact in floating point, so the two units really tie and only the list
// order can decide between them.
const Placed kB2 = Foe("b", {0, 3.5f}, 100, 1.0f);
// Five foes of different health in a row.
const std::vector<Placed> kFive{Me(),
                                Foe("a", {2, 0}, 50),
                                Foe("b", {3, 0}, 20),
                                Foe("c", {4, 0}, 80),
                                Foe("d", {5, 0}, 10),
                                Foe("e", {6, 0}, 30)};
// A normal monster next to "me", an elite at edge distance exactly 5.
const Placed kNormalNear = Foe("n", {1.5f, 0});
const Placed kEliteAtEdge = Of(Identity::精英级, Foe("e", {6, 0}));

// The rows copy the constants above, and globals in one source file are initialised in order of
// definition, so those must stay above the table. Ties differ by rule: nearest keeps the first
// unit in list order, while the health rules prefer the nearer unit and, at equal distance, the
// later one. The nearest rule skips the unit it measures from even when the owner is included; a
// health rule may return it.
const SearchCase kSearchCases[] = {
    // Nearest
    {"NearestTakesTheFirstOfEqualEdgeDistances",
     {Me(), kA2, kB2, Foe("c", {10, 0})},
     Single({{"m_faction", kFoe}}),
     {"a"},
     0.0f},
    {"NearestEqualEdgeDistancesFollowListOrderNotPlace",
     {Me(), kB2, kA2},
     Single({{"m_faction", kFoe}}),
     {"b"},
     0.0f},
    {"NearestNeverTakesTheStartPointItself",
     {Me(), Foe("a", {4, 0})},
     Single({{"m_faction", kAny}, {"m_includeOwner", true}}),
     {"a"},
     0.0f},
    {"NearestMeasuresEdgesNotCentres",
     {Me(), Foe("small", {3, 0}, 100, 0.2f), Foe("big", {0, 3.2f}, 100, 1.0f)},
     Single({{"m_faction", kFoe}}),
     {"big"},
     0.0f},
    // Health
    {"LowestHealthOfEqualHealthTheNearerWins",
     {Me(), Foe("a", {5, 0}, 50), Foe("b", {3, 0}, 50), Foe("c", {1, 0}, 80)},
     Single({{"m_faction", kFoe}, {"m_searchRules", kLowHealth}}),
     {"b"},
     0.0f},
    {"LowestHealthOfEqualHealthAndDistanceTheLaterWins",
     {Me(), Foe("a", {3, 0}, 50), Foe("b", {0, 3}, 50), Foe("c", {1, 0}, 80)},
     Single({{"m_faction", kFoe}, {"m_searchRules", kLowHealth}}),
     {"b"},
     0.0f},
    {"HighestHealthOfEqualHealthTheNearerWins",
     {Me(), Foe("a", {5, 0}, 90), Foe("b", {2, 0}, 90), Foe("c", {1, 0}, 40)},
     Single({{"m_faction", kFoe}, {"m_searchRules", kHighHealth}}),
     {"b"},
     0.0f},
    {"LowestRatioTakesABossAtTenPercentOverANearerMonsterAtTwenty",
     {Me(), Foe("m", {1, 0}, 20), Of(Identity::领主级, Placed{"boss", {8, 0}, 0.5f, 100, 1000})},
     Single({{"m_faction", kFoe}, {"m_searchRules", kLowRatio}}),
     {"boss"},
     0.0f},
    {"HighestRatioTakesTheFullestShare",
     {Me(), Foe("m", {1, 0}, 20), Foe("n", {9, 0}, 90), Of(Identity::领主级, Placed{"boss", {2, 0}, 0.5f, 500, 1000})},
     Single({{"m_faction", kFoe}, {"m_searchRules", kHighRatio}}),
     {"n"},
     0.0f},
    {"AHealthRuleMayTakeTheSourceItself",
     {Me(10), Foe("a", {2, 0}, 50)},
     Single({{"m_faction", kAny}, {"m_includeOwner", true}, {"m_searchRules", kLowHealth}}),
     {"me"},
     0.0f},
    {"TheSourceIsLeftOutUnlessIncluded",
     {Me(10), Foe("a", {2, 0}, 50)},
     Single({{"m_faction", kAny}, {"m_searchRules", kLowHealth}}),
     {"a"},
     0.0f},
    // Distance
    {"DistanceZeroFindsAnyDistance", {Me(), Foe("a", {1000, 0})}, Single({{"m_faction", kFoe}}), {"a"}, 0.0f},
    {"APositiveDistanceExcludesASlightlyFartherCandidate",
     {Me(), Foe("a", {6.001f, 0})},
     Single({{"m_faction", kFoe}}),
     {},
     5.0f},
    {"APositiveDistanceKeepsACandidateExactlyAtIt",
     {Me(), Foe("a", {6, 0})},
     Single({{"m_faction", kFoe}}),
     {"a"},
     5.0f},
    {"TheOwnDistanceIsTheSkillsRange",
     {Me(), Foe("a", {6.001f, 0}, 100), Foe("b", {0, 5.9f}, 50)},
     Single({{"m_faction", kFoe}, {"m_searchRules", kHighHealth}}),
     {"b"}},
    {"TheOwnDistanceMayBeAFixedNumber",
     {Me(), Foe("a", {6.001f, 0}, 100), Foe("b", {0, 5.9f}, 50)},
     Single({{"m_faction", kFoe}, {"m_searchRules", kHighHealth}, {"m_commonValue_distance", Value(0)}}),
     {"a"}},
    // Priority lists (the defaults: boss, elite, normal, summoned; any state)
    {"PriorityTakesAnEliteAtTheEdgeOfRangeOverANormalNextToTheSource",
     {Me(), kNormalNear, kEliteAtEdge},
     Single({{"m_faction", kFoe}, {"m_usePriority", true}}),
     {"e"},
     5.0f},
    {"PriorityTakesABossAnywhereInRangeOverBoth",
     {Me(), kNormalNear, kEliteAtEdge, Of(Identity::领主级, Foe("boss", {0, -5.5f}))},
     Single({{"m_faction", kFoe}, {"m_usePriority", true}}),
     {"boss"},
     5.0f},
    {"PriorityPassesOverABossOutOfRange",
     {Me(), kNormalNear, kEliteAtEdge, Of(Identity::领主级, Foe("boss", {0, -6.1f}))},
     Single({{"m_faction", kFoe}, {"m_usePriority", true}}),
     {"e"},
     5.0f},
    {"PriorityStatesAreTriedInOrderWithinAnIdentity",
     {Me(), Foe("a", {2, 0}), [] {
          // The edge distance of b is 8 against 1 for a, yet b wins. Each identity is tried with
          // the chanting state first and any state second, so distance decides only between units
          // that match the same pair.
          Placed far = Foe("b", {9, 0});
          far.chanting = true;
          return far;
      }()},
     Single({{"m_faction", kFoe},
             {"m_usePriority", true},
             {"m_list_priority_state", {static_cast<int>(State::吟唱中), static_cast<int>(State::任意状态)}}}),
     {"b"},
     0.0f},
    // Start point
    {"StartPointTargetMeasuresFromThePassedTarget",
     {Me(), Foe("a", {2, 0}), Foe("b", {9, 0}), Placed{"t", {10, 0}, 0.5f, 100, 100, Identity::普通级, Team::TeamA}},
     Single({{"m_faction", kFoe}, {"m_startPoint", 2}}),
     {"b"},
     0.0f,
     ExecuteType::Null,
     "me",
     "t"},
    {"StartPointTargetWithoutATargetFindsNothing",
     {Me(), Foe("a", {2, 0})},
     Single({{"m_faction", kFoe}, {"m_startPoint", 2}}),
     {},
     0.0f},
    // Teams: a charmed monster's normal attack takes the player's side as its own, a halo run does not
    {"ACharmedMonstersNormalAttackSeesThePlayersTeamAsItsOwn",
     {Me(), Foe("o", {1, 0}), [] {
          // This unit is the source of the search. o is the nearer candidate, at edge distance 2
          // against 3 for "me", so using the team the monster was created with would return o
          // instead of "me".
          Placed charmed = Foe("cm", {4, 0});
          charmed.charmedTo = Team::TeamA;
          return charmed;
      }()},
     Single({{"m_faction", kFriend}}),
     {"me"},
     0.0f,
     ExecuteType::FromNormalAtk,
     "cm"},
    {"ACharmedMonstersHaloRunStillSeesTheMonstersAsItsOwn",
     {Me(), Foe("o", {1, 0}), [] {
          // The scene is the same as in the case before and only the execute type differs. With
          // the original team B, o is the friend; with the current team A it would be "me".
          Placed charmed = Foe("cm", {4, 0});
          charmed.charmedTo = Team::TeamA;
          return charmed;
      }()},
     Single({{"m_faction", kFriend}}),
     {"o"},
     0.0f,
     ExecuteType::FromHaloSkill,
     "cm"},

    // ---- Multi-target searches over the whole field ----
    {"ARuleCutOfThreeByLowestHealthKeepsTheWeakestWeakestFirst",
     kFive,
     Multi({{"m_faction", kFoe}, {"m_limitRandom", false}, {"m_limitRule", kLowHealth},
            {"m_commonValue_searchCountLimit", Value(3)}}),
     {"d", "b", "e"}},
    {"ACountOfTwoPointNineKeepsTwo",
     kFive,
     Multi({{"m_faction", kFoe}, {"m_limitRandom", false}, {"m_limitRule", kLowHealth},
            {"m_commonValue_searchCountLimit", Value(2.9f)}}),
     {"d", "b"}},
    {"ACountOfZeroKeepsEveryoneInOrder",
     kFive,
     Multi({{"m_faction", kFoe}, {"m_commonValue_searchCountLimit", Value(0)}}),
     {"a", "b", "c", "d", "e"}},
    {"ANegativeCountKeepsEveryoneUnranked",
     kFive,
     Multi({{"m_faction", kFoe}, {"m_limitRandom", false}, {"m_limitRule", kLowHealth},
            {"m_commonValue_searchCountLimit", Value(-1)}}),
     {"a", "b", "c", "d", "e"}},
    {"ARuleCutRanksEveryoneWhenTheListIsShort",
     kFive,
     Multi({{"m_faction", kFoe}, {"m_limitRandom", false}, {"m_limitRule", kLowHealth},
            {"m_commonValue_searchCountLimit", Value(10)}}),
     {"d", "b", "e", "a", "c"}},
    {"TheCountIsTheSkillsRangeByDefault",
     kFive,
     Multi({{"m_faction", kFoe}, {"m_limitRandom", false}, {"m_limitRule", kHighHealth}}),
     {"c", "a", "e", "b", "d"}},
    {"IdentityFlagsKeepOnlyTheIdentitiesListed",
     {Me(), Foe("n", {1, 0}), Of(Identity::精英级, Foe("e", {2, 0})), Of(Identity::领主级, Foe("boss", {3, 0})),
      Of(Identity::召唤物级, Foe("s", {4, 0}))},
     Multi({{"m_faction", kFoe}, {"m_identity", 6}, {"m_commonValue_searchCountLimit", Value(0)}}),
     {"e", "boss"}},
    {"FactionAndOwnerFilters",
     {Me(), Foe("a", {1, 0}), Placed{"f", {2, 0}, 0.5f, 100, 100, Identity::普通级, Team::TeamA}},
     Multi({{"m_faction", kFriend}, {"m_commonValue_searchCountLimit", Value(0)}}),
     {"f"}},
    {"IncludeOwnerKeepsTheSourceInItsPlace",
     {Foe("a", {1, 0}), Me(), Placed{"f", {2, 0}, 0.5f, 100, 100, Identity::普通级, Team::TeamA}},
     Multi({{"m_faction", kAny}, {"m_includeOwner", true}, {"m_commonValue_searchCountLimit", Value(0)}}),
     {"a", "me", "f"}},
    {"NoCheckKeepsEveryoneTheFiltersWouldDrop",
     {Me(), Foe("a", {1, 0}), Placed{"f", {2, 0}, 0.5f, 100, 100, Identity::普通级, Team::TeamA}},
     Multi({{"m_faction", kFoe}, {"m_noCheck", true}, {"m_identity", 2}, {"m_commonValue_searchCountLimit", Value(0)}}),
     {"me", "a", "f"}},
    {"ANearestCutRanksTheSourceLastAsTheLastResort",
     {Me(), Foe("a", {3, 0}), Foe("b", {1, 0})},
     Multi({{"m_faction", kAny}, {"m_includeOwner", true}, {"m_limitRandom", false},
            {"m_commonValue_searchCountLimit", Value(5)}}),
     {"b", "a", "me"}},
    {"APriorityCutRanksByIdentityBeforeTheRule",
     {Me(), Foe("n", {1, 0}), Of(Identity::精英级, Foe("e", {5, 0})), Of(Identity::领主级, Foe("boss", {9, 0}))},
     Multi({{"m_faction", kFoe}, {"m_usePriority", true}, {"m_limitRandom", false},
            {"m_commonValue_searchCountLimit", Value(5)}}),
     {"boss", "e", "n"}},
    // The source as the last resort applies once every priority pair has failed, not at the first pair
    // that matches nobody (which would rank the source first).
    {"APriorityCutRanksAKeptSourceAfterEveryPriorityPair",
     {Me(), Of(Identity::精英级, Foe("e", {4, 0})), Foe("n", {2, 0})},
     Multi({{"m_faction", kAny}, {"m_includeOwner", true}, {"m_usePriority", true}, {"m_limitRandom", false},
            {"m_commonValue_searchCountLimit", Value(5)}}),
     {"e", "n", "me"}},
    {"APriorityCutDropsIdentitiesOutsideItsList",
     {Me(), Foe("n", {1, 0}), Of(Identity::精英级, Foe("e", {5, 0}))},
     Multi({{"m_faction", kFoe}, {"m_usePriority", true}, {"m_list_priority_identity", {2}},
            {"m_limitRandom", false}, {"m_commonValue_searchCountLimit", Value(5)}}),
     {"e"}},
};

// Each row becomes a test of its own, named after its first field. The names must be unique and
// consist of letters, digits and underscores, or GoogleTest rejects them.
INSTANTIATE_TEST_SUITE_P(Searches, SearchRuleTest, ::testing::ValuesIn(kSearchCases), quor::test::ByName());

// ---- Random cut ----

TEST_F(SearchTest, ARandomCutKeepsTheCountOfSurvivorsInTheirOrderAndVaries) {
    // The six foes are listed in alphabetical order, so a sorted result is one that kept the live
    // list's order. "me" is on the field as well but never passes the faction filter.
    Build({Me(), Foe("a", {1, 0}), Foe("b", {2, 0}), Foe("c", {3, 0}), Foe("d", {4, 0}), Foe("e", {5, 0}),
           Foe("f", {6, 0})});
    auto search =
        Read<Data_Search_Targets>(Multi({{"m_faction", kFoe}, {"m_commonValue_searchCountLimit", Value(3)}}));
    std::set<Names> seen;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        // Seeding before each search makes the run repeatable: the same seeds give the same cuts
        // every time.
        engine::Random::InitState(seed);
        const Names found = SearchAll(*search);
        ASSERT_EQ(found.size(), 3u);
        EXPECT_TRUE(std::is_sorted(found.begin(), found.end())) << "survivors keep the live list's order";
        seen.insert(found);
    }
    // Three of six foes can be chosen in 20 ways. Asking only for more than one distinct result
    // keeps the test independent of the exact sequence the generator produces.
    EXPECT_GT(seen.size(), 1u) << "the cut is random";
}

// ---- Summoned units ----

class SearchSummonTest : public SearchTest {
  protected:
    // Summoned units need a data record and a master, which Build does not provide. Active comes
    // last and puts the unit in the live list behind everything built before it, which fixes its
    // place in the expected results.
    Quor::Controller_Summoned* Summon(const std::string& name, Controller_Base& master,
                                      engine::Vector2 position) {
        engine::GameObject* object = engine::GameObject::CreateUI(name);
        auto* summoned = object->AddComponent<Quor::Controller_Summoned>();
        summoned->set_Data_Actor(std::make_shared<Quor::Data_Actor_Summoned>());
        summoned->set_Master(&master);
        summoned->Active(position);
        units_[name] = summoned;
        return summoned;
    }
};

TEST_F(SearchSummonTest, StartPointMasterMeasuresFromTheMasterAndIsAnErrorForAnyOtherSource) {
    Build({Me(), Foe("nearMe", {2, 0}), Foe("nearMaster", {18, 0})});
    Summon("wolf", *Unit("me"), {3, 0});
    // The summon's master is "me"; it stands far from its master on purpose.
    Controller_Base* master = Unit("me");
    // The master now stands 2 from nearMaster and 18 from nearMe, while the wolf at x 3 is right
    // beside nearMe. Only measuring from the master can return nearMaster; measuring from the wolf
    // would return the other foe.
    master->RootTransform()->set_anchoredPosition3D({20, 0, 0});
    auto search = Read<Data_Search_Target>(Single({{"m_faction", kFoe}, {"m_startPoint", 1}}));
    EXPECT_EQ(NameOf(search->Search(*Unit("wolf"), nullptr, info_, 0)), "nearMaster");
    try {
        // The same record is used with a source that has no master. The error comes from the pair
        // of record and source, so it can be raised only when the search runs, not when the record
        // is read.
        search->Search(*master, nullptr, info_, 0);
        ADD_FAILURE() << "a source that is not summoned has no master to measure from";
    } catch (const NotImplementedError& e) {
        // The whole text is compared, so any change to the wording of the error, its spacing
        // included, must be made here too.
        EXPECT_STREQ(e.what(),
                     "<Search> error,reason:start point is summoned's owner,but this actor is not summoned.");
    }
}

TEST_F(SearchSummonTest, OnlyOwnSummonsKeepsTheSourcesSummonsAndEveryoneElse) {
    Build({Me(), Placed{"other", {9, 0}, 0.5f, 100, 100, Identity::普通级, Team::TeamA}, Foe("a", {2, 0})});
    Summon("mine", *Unit("me"), {1, 0});
    Summon("theirs", *Unit("other"), {8, 0});
    // The flag drops only summoned units that belong to another master. Ordinary units such as
    // "other" and "a" pass it untouched, and "me" is missing from the results because
    // m_includeOwner is not set.
    auto search = Read<Data_Search_Targets>(Multi(
        {{"m_faction", kAny}, {"m_onlyOwnerSummoned", true}, {"m_commonValue_searchCountLimit", Value(0)}}));
    EXPECT_EQ(SearchAll(*search), (Names{"other", "a", "mine"}));
    // Changes the record in place and searches again, so this one flag accounts for the whole
    // difference between the two results.
    search->m_onlyOwnerSummoned = false;
    EXPECT_EQ(SearchAll(*search), (Names{"other", "a", "mine", "theirs"}));
}

// ---- Area shapes and generated objects ----

// A generated object of the test kind: placed by hand with its data and scale, never recycled.
class TestGenerater : public Quor::GeneraterHandler_Custom {
  public:
    void OnRecycle() override {}
    // Takes a share in the data, which keeps the record alive after the local pointer in Place has
    // gone. The scale is applied through the setter, which also scales the transform.
    void Use(std::shared_ptr<const Quor::Data_Generater> data, float scale) {
        m_data_generater = std::move(data);
        set_Scale(scale);
    }
};

// An area shape of the test kind: it finds the units and objects a test lists, in that order, adding only
// those not in the caller's list already.
class ListedShape : public Quor::Data_Indicator_Base {
  public:
    // The caller's list may already hold units, so each one is looked up before it is added. The
    // source and the execute info are ignored: this shape has no geometry, only the list a test
    // has filled.
    void GetActors(Controller_Base&, std::vector<Controller_Base*>& list, ExecuteInfo::Info&) const override {
        for (Controller_Base* unit : actors)
            if (std::find(list.begin(), list.end(), unit) == list.end()) list.push_back(unit);
    }
    void GetGeneraters(Controller_Base&, std::vector<Quor::GeneraterHandler_Custom*>& list,
                       ExecuteInfo::Info&) const override {
        for (Quor::GeneraterHandler_Custom* object : objects)
            if (std::find(list.begin(), list.end(), object) == list.end()) list.push_back(object);
    }
    // The registry creates the shape while a record's reference is resolved, so a test never holds
    // the instance itself. Static lists let it fill the shape beforehand; since they outlive a
    // test, the fixture clears them on both sides of it.
    static inline std::vector<Controller_Base*> actors;
    static inline std::vector<Quor::GeneraterHandler_Custom*> objects;
};

// One generated object of a scene: its place, owner, size at scale 1 and scale.
struct PlacedObject {
    std::string name;
    engine::Vector2 position;
    // The name of a unit that has already been built, or empty for an object without an owner.
    std::string owner;
    // The object's radius is half the longer edge times the scale. A size of 1 by 3 at scale 1.5
    // gives 1.5 * 1.5 = 2.25.
    engine::Vector2 size{1, 1};
    float scale = 1;
};

// Units "me" (team A, radius 0.5 at the origin), "ally" (team A) and "foe" (team B), the skill's range 5,
// and the shape "shapes/listed" in the default package.
class SearchObjectTest : public SearchTest {
  protected:
    void SetUp() override {
        SearchTest::SetUp();
        // The type must be registered before any search follows a reference to "shapes/listed",
        // because the loaded record names it in "$type".
        engine::TypeRegistry::Global().Register<ListedShape>("ListedShape");
        ListedShape::actors.clear();
        ListedShape::objects.clear();
        // The default package is global state. It is remembered here so that TearDown can put it
        // back for the tests that follow.
        previousDefault_ = engine::AssetPackage::Default();
        builder_.Data("shapes/listed", {{"$type", "ListedShape"}});
        // A valid record of the wrong kind. It lets a test tell a reference of the wrong type from
        // one that leads nowhere.
        builder_.Data("search/not-a-shape", {{"$type", "Data_Search_Target"}});
        package_ = builder_.Open();
        // Asset references in the records are resolved through the default package. It is held as
        // a plain pointer, so package_ must stay alive until TearDown has replaced it.
        engine::AssetPackage::SetDefault(package_.get());
        // The units must exist before Place is called, since objects name their owners. "ally" and
        // "foe" stand 20 away, well outside the range 5, which shows that an object is judged by
        // its own place and not by its owner's.
        Build({Me(), Placed{"ally", {0, 20}, 0.5f, 100, 100, Identity::普通级, Team::TeamA},
               Foe("foe", {0, -20})});
    }
    void TearDown() override {
        // Restored while package_ still exists. The member is destroyed only after TearDown, so
        // the global pointer never refers to a package that is gone.
        engine::AssetPackage::SetDefault(previousDefault_);
        ListedShape::actors.clear();
        ListedShape::objects.clear();
        SearchTest::TearDown();
    }

    void Place(const std::vector<PlacedObject>& scene) {
        for (const PlacedObject& placed : scene) {
            auto data = std::make_shared<Quor::Data_Generater>();
            data->m_name = "data of " + placed.name;
            data->m_generaterSize = placed.size;
            auto* object = engine::GameObject::Create(placed.name)->AddComponent<TestGenerater>();
            object->transform()->set_localPosition({placed.position.x, placed.position.y, 0});
            object->Use(data, placed.scale);
            // Setting the owner also records the owner's current team in the object, so any charm
            // has to be applied to the unit before this point.
            object->set_Owner(Unit(placed.owner));
            // The battle fake reads this vector, so the order of the scene is the order in which
            // whole-field object searches walk and break ties.
            objects_.push_back(object);
            named_[placed.name] = object;
        }
    }
    // Uses at, so a misspelled name throws instead of quietly adding a null entry to the map.
    Quor::GeneraterHandler_Custom* Object(const std::string& name) { return named_.at(name); }
    // Hides the unit version of NameOf inside this fixture. The base class's helpers, such as
    // NamesOf, keep using their own version.
    static std::string NameOf(const Quor::GeneraterHandler_Custom* object) {
        return object != nullptr ? object->gameObject()->name() : std::string("(none)");
    }
    // The search returns a reference to a scratch list shared by all object searches. The names
    // are copied out at once, because the next search overwrites that list.
    Names SearchObjects(const Quor::Data_Search_Generater_Targets& search) {
        Names names;
        for (const Quor::GeneraterHandler_Custom* object : search.Search(*Unit("me"), info_))
            names.push_back(NameOf(object));
        return names;
    }

    std::map<std::string, Quor::GeneraterHandler_Custom*> named_;

  private:
    quor::test::PackageBuilder builder_;
    std::unique_ptr<engine::AssetPackage> package_;
    engine::AssetPackage* previousDefault_ = nullptr;
};

// Adds only the type name. The faction is left to the record's default, friends, so the row that
// passes no fields at all finds the ally's object and not the foe's.
Json Nearest(Json fields) {
    fields["$type"] = "Data_Search_Generater_Target";
    return fields;
}
// A whole-field search of objects.
Json Objects(Json fields) {
    fields["$type"] = "Data_Search_Generater_Targets";
    // As for units, a new record searches inside a shape, so the whole field has to be asked for
    // unless the case sets its own way.
    if (!fields.contains("m_searchWay")) fields["m_searchWay"] = 1;
    return fields;
}

struct ObjectCase {
    std::string name;
    std::vector<PlacedObject> scene;
    Json search;  // a Data_Search_Generater_Target or a Data_Search_Generater_Targets
    Names expected;
    std::vector<std::string> shape;  // the objects the area shape finds, in order
};
void PrintTo(const ObjectCase& c, std::ostream* os) {
    *os << c.name << " " << c.search.dump();
}

class SearchObjectCaseTest : public SearchObjectTest, public ::testing::WithParamInterface<ObjectCase> {};

TEST_P(SearchObjectCaseTest, FindsTheExpectedObjects) {
    const ObjectCase& c = GetParam();
    Place(c.scene);
    // The names can be resolved only after Place has created the objects. This list may differ in
    // order and content from the registry, which shows which of the two sources a search used.
    for (const std::string& name : c.shape) ListedShape::objects.push_back(Object(name));
    if (c.search["$type"] == "Data_Search_Generater_Target") {
        // An object counts when its outer distance is at most the body radius plus the search
        // distance. With an overridden distance of 10 the reach is 10.5, and a centre at 11.4
        // gives 11.4 - 0.5 - 0.5 = 10.4, which is found. With 2 the reach is 2.5, and a centre at
        // 3.6 gives 2.6, which is not.
        auto search = Read<Quor::Data_Search_Generater_Target>(c.search);
        // With several objects in reach the smallest outer distance wins. "wide" has 4 - 0.5 -
        // 2.25 = 1.25 against 3 - 0.5 - 0.5 = 2 for "small", so it wins although its centre is
        // farther away.
        EXPECT_EQ(NameOf(search->Search(*Unit("me"), info_)),
                  c.expected.empty() ? "(none)" : c.expected.front());
    } else {
        auto search = Read<Quor::Data_Search_Generater_Targets>(c.search);
        EXPECT_EQ(SearchObjects(*search), c.expected);
        // Compares addresses, not contents: the caller receives the static list itself and must
        // not keep the reference across another search.
        EXPECT_EQ(&search->Search(*Unit("me"), info_), &Quor::SearchTargetHelper::m_list_generaterHandler)
            << "the result is the shared scratch list";
    }
}

// The reach from "me" is its body radius 0.5 plus the skill's range 5: an object of radius 0.5 (size 1 at
// scale 1) whose centre is 6.5 away has an outer distance of exactly 5.5.
const ObjectCase kObjectCases[] = {
    // The nearest object
    {"TheNearestObjectWins",
     {{"far", {4, 0}, "foe"}, {"near", {0, 3}, "foe"}},
     Nearest({{"m_faction", kAny}}),
     {"near"}},
    {"OfEqualOuterDistancesTheFirstInOrderWins",
     {{"first", {3, 0}, "foe"}, {"second", {0, -3}, "foe"}, {"third", {-3, 0}, "foe"}},
     Nearest({{"m_faction", kAny}}),
     {"first"}},
    {"OuterDistanceCountsTheObjectsScaledLongerEdge",
     {{"small", {3, 0}, "foe"}, {"wide", {0, 4}, "foe", {1, 3}, 1.5f}},
     Nearest({{"m_faction", kAny}}),
     {"wide"}},
    {"AnObjectExactlyAtTheReachIsFound",
     {{"edge", {6.5f, 0}, "foe"}},
     Nearest({{"m_faction", kAny}}),
     {"edge"}},
    {"AnObjectSlightlyBeyondTheReachIsNot",
     {{"beyond", {6.51f, 0}, "foe"}},
     Nearest({{"m_faction", kAny}}),
     {}},
    {"AnOverriddenDistanceMayReachBeyondTheSkillsRange",
     {{"far", {11.4f, 0}, "foe"}},
     Nearest({{"m_faction", kAny}, {"m_overrideSearchDistance", true}, {"m_searchDistance", 10}}),
     {"far"}},
    {"AnOverriddenDistanceMayFallShortOfTheSkillsRange",
     {{"near", {3.6f, 0}, "foe"}},
     Nearest({{"m_faction", kAny}, {"m_overrideSearchDistance", true}, {"m_searchDistance", 2}}),
     {}},
    {"OwnObjectsCountByDefault",
     {{"mine", {2, 0}, "me"}, {"theirs", {3, 0}, "foe"}},
     Nearest({{"m_faction", kAny}}),
     {"mine"}},
    {"OwnObjectsMayBeLeftOut",
     {{"mine", {2, 0}, "me"}, {"theirs", {3, 0}, "foe"}},
     Nearest({{"m_faction", kAny}, {"m_includeOwnerGenerater", false}}),
     {"theirs"}},
    {"TheFactionIsTheOwnersRelationToTheSource",
     {{"foes", {2, 0}, "foe"}, {"allys", {3, 0}, "ally"}},
     Nearest({}),
     {"allys"}},
    {"AnOwnerlessObjectIsNeverFound", {{"loose", {2, 0}, ""}}, Nearest({{"m_faction", kAny}}), {}},

    // Several objects
    {"TheWholeFieldInOrderWithoutALimit",
     {{"a", {50, 0}, "foe"}, {"b", {2, 0}, "me"}, {"c", {9, 0}, "ally"}},
     Objects({{"m_faction", kAny}, {"m_commonValue_searchCountLimit", Value(0)}}),
     {"a", "b", "c"}},
    {"OnlyOwnObjects",
     {{"a", {1, 0}, "foe"}, {"b", {2, 0}, "me"}, {"c", {3, 0}, "ally"}, {"d", {4, 0}, "me"}},
     Objects(
         {{"m_faction", kAny}, {"m_onlyOwnerGenerater", true}, {"m_commonValue_searchCountLimit", Value(0)}}),
     {"b", "d"}},
    {"OwnObjectsLeftOut",
     {{"a", {1, 0}, "foe"}, {"b", {2, 0}, "me"}, {"c", {3, 0}, "ally"}},
     Objects({{"m_faction", kAny},
              {"m_includeOwnerGenerater", false},
              {"m_commonValue_searchCountLimit", Value(0)}}),
     {"a", "c"}},
    {"TheFactionKeepsTheFriendsObjectsAndTheSourcesOwn",
     {{"a", {1, 0}, "foe"}, {"b", {2, 0}, "me"}, {"c", {3, 0}, "ally"}, {"d", {4, 0}, "foe"}},
     Objects({{"m_faction", kFriend}, {"m_commonValue_searchCountLimit", Value(0)}}),
     {"b", "c"}},
    {"TheFoesObjects",
     {{"a", {1, 0}, "foe"}, {"b", {2, 0}, "me"}, {"c", {3, 0}, "ally"}, {"d", {4, 0}, "foe"}},
     Objects({{"m_faction", kFoe}, {"m_commonValue_searchCountLimit", Value(0)}}),
     {"a", "d"}},
    {"NoCheckKeepsWhatTheFiltersWouldDrop",
     {{"a", {1, 0}, "foe"}, {"b", {2, 0}, "me"}, {"loose", {3, 0}, ""}},
     Objects({{"m_faction", kFriend},
              {"m_includeOwnerGenerater", false},
              {"m_noCheck", true},
              {"m_commonValue_searchCountLimit", Value(0)}}),
     {"a", "b", "loose"}},
    {"ALimitAtLeastTheCountKeepsAll",
     {{"a", {1, 0}, "foe"}, {"b", {2, 0}, "foe"}},
     Objects({{"m_faction", kAny}, {"m_commonValue_searchCountLimit", Value(2.9f)}}),
     {"a", "b"}},
    {"TheShapesObjectsInItsOrderFiltered",
     {{"a", {1, 0}, "foe"}, {"b", {2, 0}, "me"}, {"c", {3, 0}, "ally"}, {"d", {4, 0}, "foe"}},
     Objects({{"m_searchWay", 0},
              {"m_data_indicator", "shapes/listed"},
              {"m_faction", kFoe},
              {"m_commonValue_searchCountLimit", Value(0)}}),
     {"d", "a"},
     {"d", "b", "a"}},
    {"AnEmptyShapeFindsNothing",
     {{"a", {1, 0}, "foe"}},
     Objects({{"m_searchWay", 0}, {"m_data_indicator", "shapes/listed"}, {"m_faction", kAny}}),
     {}},
};

INSTANTIATE_TEST_SUITE_P(Objects, SearchObjectCaseTest, ::testing::ValuesIn(kObjectCases),
                         quor::test::ByName());

TEST_F(SearchObjectTest, TheRandomCutOfObjectsKeepsTheCountInTheirOrderAndReusesTheList) {
    Place({{"a", {1, 0}, "foe"},
           {"b", {2, 0}, "foe"},
           {"c", {3, 0}, "me"},
           {"d", {4, 0}, "foe"},
           {"e", {5, 0}, "ally"},
           {"f", {6, 0}, "foe"}});
    // The shape lists the objects in reverse, so a result in the shape's order can be told from
    // one in the registry's order.
    for (const char* name : {"f", "e", "d", "c", "b", "a"}) ListedShape::objects.push_back(Object(name));
    // The limit 3.5 is truncated to 3, which is the size expected of each result below.
    auto field = Read<Quor::Data_Search_Generater_Targets>(
        Objects({{"m_faction", kAny}, {"m_commonValue_searchCountLimit", Value(3.5f)}}));
    auto shape =
        Read<Quor::Data_Search_Generater_Targets>(Objects({{"m_searchWay", 0},
                                                           {"m_data_indicator", "shapes/listed"},
                                                           {"m_faction", kAny},
                                                           {"m_commonValue_searchCountLimit", Value(2)}}));
    std::set<Names> seen;
    // Field and shape searches alternate on the one shared list. Entries left over from the
    // three-object field search would therefore show at once in the shape search that follows.
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        engine::Random::InitState(seed);
        const Names found = SearchObjects(*field);
        ASSERT_EQ(found.size(), 3u);
        EXPECT_TRUE(std::is_sorted(found.begin(), found.end())) << "survivors keep the registry's order";
        seen.insert(found);
        const Names inShape = SearchObjects(*shape);
        ASSERT_EQ(inShape.size(), 2u) << "the list is emptied before each search";
        // Iterating backwards and finding ascending names means that the result itself is
        // descending, as the shape's list is.
        EXPECT_TRUE(std::is_sorted(inShape.rbegin(), inShape.rend())) << "survivors keep the shape's order";
    }
    EXPECT_GT(seen.size(), 1u) << "the cut is random";
}

TEST_F(SearchObjectTest, AnAreaSearchOfUnitsFiltersAndCutsTheShapesUnitsAsTheWholeFieldDoes) {
    // Adds four foes to the "me", "ally" and "foe" of the fixture. "foe" is left out of the shape
    // below, so its absence from every result shows that the live list was not consulted.
    Build({Foe("a", {1, 0}, 50), Foe("b", {2, 0}, 20), Of(Identity::精英级, Foe("c", {3, 0}, 80)),
           Foe("d", {4, 0}, 10)});
    for (const char* name : {"d", "ally", "me", "c", "a", "b"}) ListedShape::actors.push_back(Unit(name));
    Json fields = {{"m_faction", kFoe}, {"m_commonValue_searchCountLimit", Value(0)}};
    // Builds a fresh record for each check: first the shared fields, then the overrides. The
    // search way and the shape are written last because Multi has already filled in the
    // whole-field way.
    auto area = [&](Json extra) {
        Json json = Multi(fields);
        for (auto& [key, value] : extra.items()) json[key] = value;
        json["m_searchWay"] = 0;
        json["m_data_indicator"] = "shapes/listed";
        return Read<Data_Search_Targets>(json);
    };
    EXPECT_EQ(SearchAll(*area({})), (Names{"d", "c", "a", "b"}))
        << "the shape's units in its order, foes only";
    // Identities are bit flags: 1 is the normal one, so the elite c drops out. The value 6 in the
    // table above combines 2 and 4 and keeps elites and bosses.
    EXPECT_EQ(SearchAll(*area({{"m_identity", 1}})), (Names{"d", "a", "b"}));
    // Including the owner lets "me" pass the friend filter, and it keeps its place in the shape's
    // order instead of moving to the front.
    EXPECT_EQ(SearchAll(*area({{"m_faction", kFriend}, {"m_includeOwner", true}})), (Names{"ally", "me"}));
    // Among the four foes d has health 10 and b has 20, so they are the two weakest, returned
    // weakest first although b comes last in the shape.
    EXPECT_EQ(SearchAll(*area({{"m_limitRandom", false},
                               {"m_limitRule", kLowHealth},
                               {"m_commonValue_searchCountLimit", Value(2)}})),
              (Names{"d", "b"}))
        << "the rule cut ranks the shape's units";
    EXPECT_EQ(SearchAll(*area({{"m_noCheck", true}})), (Names{"d", "ally", "me", "c", "a", "b"}));

    // A pooled list handed in with leftovers is emptied before the shape fills it.
    Quor::Tools::TempList<Controller_Base*>::Handle list = Quor::Tools::TempList<Controller_Base*>::Get();
    // "foe" is in neither the shape nor the expected result, so it would give away a list that was
    // appended to instead of being emptied.
    list->assign({Unit("ally"), Unit("foe")});
    area({})->Search(*Unit("me"), info_, list);
    EXPECT_EQ(NamesOf(*list), (Names{"d", "c", "a", "b"}));
    Quor::Tools::TempList<Controller_Base*>::Recycle(std::move(list));

    // A shape reference naming a record of another kind is a data error.
    auto wrong = area({});
    // The reference leads to a record that exists but is a unit search and not a shape. Pointing
    // it there raises nothing by itself; the error comes from the search that needs the shape.
    wrong->m_data_indicator.Reset("search/not-a-shape");
    EXPECT_THROW(SearchAll(*wrong), engine::AssetError);
}

TEST_F(SearchObjectTest, AnObjectsFactsAndTeamComeFromItsDataAndTheOwnerWhenItWasSet) {
    // The owner was created in team B and changed to team A before the object is placed, so the
    // two teams can be told apart in the checks below.
    Build({[] {
        Placed charmed = Foe("charmed", {5, 5});
        charmed.charmedTo = Team::TeamA;
        return charmed;
    }()});
    Place({{"o", {1, 0}, "charmed"}, {"p", {2, 0}, "foe"}});
    Quor::ActorToCombatImpl facts;
    EXPECT_EQ(facts.GeneraterDataName(*Object("o")), "data of o");
    EXPECT_EQ(facts.GeneraterInitTeam(*Object("o")), Team::TeamA) << "the owner's current team when set";
    EXPECT_EQ(facts.GeneraterInitTeam(*Object("p")), Team::TeamB);
    // The object stored the team when its owner was set and does not ask the owner again, so this
    // change must not reach it.
    Unit("charmed")->set_CurrentTeam(Team::TeamB);
    EXPECT_EQ(facts.GeneraterInitTeam(*Object("o")), Team::TeamA) << "a later change of team leaves it";
    // Clearing the owner is allowed and leaves the stored team alone, so an object can outlast its
    // owner and still have a side.
    Object("p")->set_Owner(nullptr);
    EXPECT_EQ(Object("p")->Owner(), nullptr);
    EXPECT_EQ(facts.GeneraterInitTeam(*Object("p")), Team::TeamB) << "leaving the owner keeps the team";

    // An object that was never given data. Its radius falls back to 0, but asking for the data's
    // name is an error because there is no sensible answer.
    auto* bare = engine::GameObject::Create("bare")->AddComponent<TestGenerater>();
    EXPECT_EQ(bare->SelfRadius(), 0.0f);
    EXPECT_THROW(facts.GeneraterDataName(*bare), std::logic_error);
}

TEST_F(SearchObjectTest, TheOuterDistanceIsTheCentreDistanceLessTheUnitsBodyAndTheObjectsRadius) {
    // The centre lies at distance 5 from the origin, by the 3-4-5 triangle. The longer edge 2
    // gives a half edge of 1, and the scale turns that into a radius of 1.5, leaving an outer
    // distance of 3.
    Place({{"o", {3, 4}, "foe", {2, 1}, 1.5f}});
    Quor::GeneraterHandler_Custom& object = *Object("o");
    EXPECT_FLOAT_EQ(object.SelfRadius(), 1.5f);
    EXPECT_FLOAT_EQ(object.Get_OuterDistance(*Unit("me")), 5 - 0.5f - 1.5f);
    EXPECT_FLOAT_EQ(object.transform()->localScale().x, 1.5f) << "the scale is the transform's too";
}

// ---- The state tests the searches and filters use ----

struct StateCase {
    std::string name;
    bool chanting;
    bool controlled;
    // One or more states joined as bit flags. With no bit set there is nothing to fail, so the
    // test holds for any unit; the default priority list relies on this to match everyone.
    State flags;
    bool expected;
};
void PrintTo(const StateCase& c, std::ostream* os) {
    *os << c.name;
}

class SearchStateTest : public SearchTest, public ::testing::WithParamInterface<StateCase> {};

TEST_P(SearchStateTest, EverySelectedFlagMustHold) {
    const StateCase& c = GetParam();
    Placed unit = Foe("t", {1, 0});
    // The two states reach the test by different paths: chanting through the unit's own skill
    // handler, control through the combat seam. A failing row points to one of the two.
    unit.chanting = c.chanting;
    unit.controlled = c.controlled;
    Build({Me(), unit});
    EXPECT_EQ(ActorHelper::CheckState_Flag(*Unit("me"), *Unit("t"), c.flags), c.expected);
}

// Both bits together. The rows with only one of the two states expect false, which shows that the
// flags are combined with "and", not "or".
constexpr State kChantAndControl = State::吟唱中 | State::处于控制状态下;
INSTANTIATE_TEST_SUITE_P(
    States, SearchStateTest,
    ::testing::Values(StateCase{"NoFlagAlwaysHolds", false, false, State::任意状态, true},
                      StateCase{"BothForAChantingControlledUnit", true, true, kChantAndControl, true},
                      StateCase{"BothForAChantingUnitOnly", true, false, kChantAndControl, false},
                      StateCase{"BothForAControlledUnitOnly", false, true, kChantAndControl, false},
                      StateCase{"ChantingAlone", true, false, State::吟唱中, true}),
    quor::test::ByName());

// ---- Data that does not fit ----

TEST_F(SearchTest, RulesStartPointsAndAnAreaWayWithoutAShapeAreErrors) {
    Build({Me(), Foe("a", {1, 0})});
    // Rules run from 0 to 4. The number 9 is accepted when the record is read and rejected only
    // when a search has to apply it.
    auto single = Read<Data_Search_Target>(Single({{"m_faction", kFoe}, {"m_searchRules", 9}}));
    try {
        single->Search(*Unit("me"), nullptr, info_, 0);
        ADD_FAILURE() << "rule 9";
    } catch (const NotImplementedError& e) {
        EXPECT_STREQ(e.what(), "Search Initial cannot match the rule,the rule is 9.");
    }
    // Puts back a valid rule first, so the next error can come only from the start point.
    single->m_searchRules = Quor::SearchRules::距离最近;
    single->m_startPoint = static_cast<Data_Search_Target::StartPoint>(7);
    EXPECT_THROW(single->Search(*Unit("me"), nullptr, info_, 0), NotImplementedError);

    // The record is given its own location because the error has to name the record at fault. The
    // way asks for an area while no shape is set.
    auto area = Read<Data_Search_Targets>(Multi({{"m_searchWay", 0}}), "search/area");
    try {
        SearchAll(*area);
        ADD_FAILURE() << "an area search without a shape";
    } catch (const engine::AssetError& e) {
        EXPECT_EQ(e.subject(), "search/area") << e.what();
    }
    // Only the type name is given: the area way is already the default, so an otherwise empty
    // record is enough to reach the missing shape.
    auto objects = Read<Quor::Data_Search_Generater_Targets>({{"$type", "Data_Search_Generater_Targets"}},
                                                             "search/objects");
    try {
        objects->Search(*Unit("me"), info_);
        ADD_FAILURE() << "an area search of objects without a shape";
    } catch (const engine::AssetError& e) {
        EXPECT_EQ(e.subject(), "search/objects") << e.what();
    }
    // Neither the area nor the whole field. The way is checked before a shape is needed, so the
    // error changes kind although the shape is still missing.
    area->m_searchWay = static_cast<Data_Search_Targets::SearchWay>(5);
    EXPECT_THROW(SearchAll(*area), NotImplementedError);
    // Object searches use the same enumeration for their way as unit searches, and they reject an
    // unknown value in the same manner.
    objects->m_searchWay = static_cast<Data_Search_Targets::SearchWay>(5);
    EXPECT_THROW(objects->Search(*Unit("me"), info_), NotImplementedError);
}

// ---- Reading the records ----

TEST_F(SearchTest, NewRecordsHaveTheDesignersDefaults) {
    // With nothing but a type name in the record, each value checked here comes from the class
    // itself. Existing data that omits a field depends on these defaults, so changing one changes
    // the meaning of such records.
    auto single = Read<Data_Search_Target>({{"$type", "Data_Search_Target"}});
    EXPECT_FALSE(single->m_usePriority);
    EXPECT_EQ(
        single->m_list_priority_identity,
        (std::vector<Identity>{Identity::领主级, Identity::精英级, Identity::普通级, Identity::召唤物级}));
    // The single entry is the state without any flag, which holds for every unit. Identity alone
    // therefore decides the priority until a record lists other states.
    EXPECT_EQ(single->m_list_priority_state, std::vector<State>{State::任意状态});
    EXPECT_EQ(single->m_startPoint, Data_Search_Target::StartPoint::自身);
    EXPECT_EQ(single->m_searchRules, Quor::SearchRules::距离最近);
    EXPECT_EQ(single->m_faction, ActorHelper::ActorFaction::友方阵营);
    EXPECT_EQ(single->m_commonValue_distance.m_valueType, Quor::Tools::ValueHelper::ValueType::技能范围);

    auto multi = Read<Data_Search_Targets>({{"$type", "Data_Search_Targets"}});
    EXPECT_EQ(multi->m_searchWay, Data_Search_Targets::SearchWay::框选器);
    // The lowest eight bits are all set, so no identity is filtered out unless a record narrows
    // the flags.
    EXPECT_EQ(static_cast<int>(multi->m_identity), 255);
    EXPECT_TRUE(multi->m_limitRandom);
    EXPECT_FALSE(multi->m_noCheck || multi->m_includeOwner || multi->m_onlyOwnerSummoned);

    auto object = Read<Quor::Data_Search_Generater_Target>({{"$type", "Data_Search_Generater_Target"}});
    EXPECT_TRUE(object->m_includeOwnerGenerater);
    EXPECT_FALSE(object->m_overrideSearchDistance);
    EXPECT_EQ(object->m_searchDistance, 1.0f);
    // Gives some fields and omits others: the ones given replace the defaults, while
    // m_includeOwnerGenerater keeps its own.
    auto objects = Read<Quor::Data_Search_Generater_Targets>({{"$type", "Data_Search_Generater_Targets"},
                                                              {"m_faction", kFoe},
                                                              {"m_onlyOwnerGenerater", true},
                                                              {"m_commonValue_searchCountLimit", Value(4)}});
    EXPECT_EQ(objects->m_faction, ActorHelper::ActorFaction::敌方阵营);
    EXPECT_TRUE(objects->m_onlyOwnerGenerater);
    EXPECT_TRUE(objects->m_includeOwnerGenerater);
    EXPECT_EQ(objects->m_commonValue_searchCountLimit.m_customValue, 4.0f);
}

TEST_F(SearchTest, TheObjectDataReadsItsFieldsAndGivesItsIdAndLongerEdge) {
    auto fresh = Read<Quor::Data_Generater>({{"$type", "Data_Generater"}}, "objects/spark");
    EXPECT_EQ(fresh->m_generaterSize.x, 1.0f);
    EXPECT_EQ(fresh->m_generaterSize.y, 1.0f);
    EXPECT_EQ(fresh->m_activeType, Quor::Data_Generater::ActiveType::自动激活);
    EXPECT_EQ(fresh->m_time_activeDelay, 0.1f);
    EXPECT_FALSE(fresh->m_contactExecute);
    EXPECT_EQ(fresh->m_time_execute, 0.5f);
    EXPECT_EQ(fresh->m_targetLayer, Quor::PhysicsHelper::ColliderLayer::ToAll);
    EXPECT_EQ(static_cast<int>(fresh->m_lifeType_allow), 255);
    EXPECT_EQ(static_cast<int>(fresh->m_motionType_allow), 255);
    // The ID is taken from the record's location, here "objects/spark", and not from its m_name.
    EXPECT_EQ(fresh->ID(), 0) << "a name that is not a number";
    // Half of the longer side of the default size 1 by 1. The scale plays no part at this level;
    // the object applies it.
    EXPECT_EQ(fresh->LongerEdge(), 0.5f);

    auto read = Read<Quor::Data_Generater>({{"$type", "Data_Generater"},
                                            {"m_name", "火球"},
                                            {"m_generaterSize", {{"x", 2}, {"y", 5}}},
                                            {"m_activeType", 2},
                                            {"m_contactExecute", true},
                                            {"m_targetLayer", 2},
                                            {"m_lifeType_allow", 1},
                                            {"m_container_execute", {{"m_list_execute", {"steps/hit"}}}}},
                                           "1203");
    EXPECT_EQ(read->m_name, "火球");
    EXPECT_EQ(read->LongerEdge(), 2.5f) << "half the longer side";
    EXPECT_EQ(read->m_activeType, Quor::Data_Generater::ActiveType::接触目标后激活);
    EXPECT_TRUE(read->m_contactExecute);
    EXPECT_EQ(read->m_targetLayer, Quor::PhysicsHelper::ColliderLayer::ToEnemy);
    EXPECT_EQ(read->m_lifeType_allow, Quor::Data_Generate::LifeType::生效次数);
    ASSERT_EQ(read->m_container_execute.m_list_execute.size(), 1u);
    // Only the location held by the reference is compared. The test does not ask for the step
    // itself.
    EXPECT_EQ(read->m_container_execute.m_list_execute[0].location(), "steps/hit");
    EXPECT_EQ(read->ID(), 1203);
    // This is about a hundred billion, far above the 32-bit limit of 2147483647. It gives 0, as a
    // name that is not a number does, instead of wrapping round to some other ID.
    EXPECT_EQ(Quor::Data_Generater::IdOfName("99999999999"), 0) << "beyond 32 bits";
}

// ---- The live list of the stand-ins ----

TEST_F(SearchTest, TheStandInsListTheLiveUnitsInTheOrderTheyJoinedThroughAnyRemovals) {
    std::vector<Controller_Base*> units;
    for (const char* name : {"a", "b", "c", "d", "e"}) units.push_back(MakeUnit(name));
    // The lists are the spawn service's.
    seams.battle.makeSpawnHandler = [] { return std::make_shared<Quor::SpawnHandler>(); };
    // These are the real implementations of the two seams, not the fakes the other tests use. The
    // factory above must be in place first, because both take their lists from the handler it
    // makes.
    Quor::ActorToBattleImpl actorToBattle;
    Quor::CombatToBattleImpl combatToBattle;
    // Units are added and removed through the actor layer's seam and read through the combat
    // layer's, so each check also shows that both work on one list.
    auto live = [&] { return NamesOf(combatToBattle.AllActors()); };

    for (Controller_Base* unit : units) actorToBattle.AddLiveActor(*unit);
    actorToBattle.AddLiveActor(*units[1]);
    EXPECT_EQ(live(), (Names{"a", "b", "c", "d", "e"})) << "a listed unit is not listed twice";
    // Removes b and d without a read in between, from the middle of the list. The remaining units
    // have to move up without changing places.
    actorToBattle.RemoveLiveActor(*units[1]);
    actorToBattle.RemoveLiveActor(*units[3]);
    EXPECT_EQ(live(), (Names{"a", "c", "e"}));
    actorToBattle.RemoveLiveActor(*units[4]);
    // The second removal of the same unit finds nothing and must leave the list as it is.
    actorToBattle.RemoveLiveActor(*units[4]);
    actorToBattle.AddLiveActor(*units[1]);
    EXPECT_EQ(live(), (Names{"a", "c", "b"})) << "a unit that joins again goes last";
    // The list is a, c, b here. Taking out a, adding d and taking out c before the next read
    // leaves b and d, so an addition between two pending removals must neither be lost nor change
    // the order.
    actorToBattle.RemoveLiveActor(*units[0]);
    actorToBattle.AddLiveActor(*units[3]);
    actorToBattle.RemoveLiveActor(*units[2]);
    EXPECT_EQ(live(), (Names{"b", "d"})) << "removals between reads close up in order";
    EXPECT_TRUE(combatToBattle.AllGeneraters().empty());
}

}  // namespace
