/*
 * Ranks candidates by a rule held as a function pointer, with the best unit, its value and its
 * distance kept in static members. Initial chooses the function and sets start values that a real
 * candidate can beat; each Get_BestTarget pass then filters the list, measures edge distances and
 * offers the remaining units to the rule. A pass does not reset the best, so passes after one
 * Initial compete with each other, and a new ranking needs a new Initial.
 */
#include "combat/search/SearchTargetHelper.h"

#include <cmath>
#include <limits>
#include <string>

#include "actor/unit/Controller_Base.h"
#include "data/records/NotImplementedError.h"
#include "foundation/tools/EnumNames.h"

namespace Quor {
namespace {

using Identity = ActorHelper::ActorIdentity;
using State = ActorHelper::ActorState;

// Takes `candidate` as the best so far.
void Take(Controller_Base& candidate, float value, float distance) {
    // The three are written together because the next comparison needs the value and the distance
    // of the same unit.
    SearchTargetHelper::m_target = &candidate;
    SearchTargetHelper::m_primaryValue_temp = value;
    SearchTargetHelper::m_distance_temp = distance;
}

void Nearest(const Controller_Base& startPoint, Controller_Base& candidate, float distance) {
    // Measured against itself, a start point of radius 0.5 gives 0 - (0.5 + 0.5) = -1, which would
    // beat any unit standing apart from it.
    if (&candidate == &startPoint) return;
    if (distance < SearchTargetHelper::m_distance_temp) Take(candidate, distance, distance);
}

// An equal value goes to the candidate no farther than the best; at an equal distance too, the later one.
template <bool kLowest>
void ByValue(Controller_Base& candidate, float value, float distance) {
    // With a best of 30 at distance 4 and the lowest wanted, 20 at distance 9 wins, 30 at 4
    // replaces it and 30 at 5 does not. A value that is not a number fails every comparison and is
    // never taken.
    const float best = SearchTargetHelper::m_primaryValue_temp;
    const bool better = kLowest ? value < best : value > best;
    if (better || (value == best && distance <= SearchTargetHelper::m_distance_temp)) {
        Take(candidate, value, distance);
    }
}

template <bool kLowest>
void ByHealth(const Controller_Base&, Controller_Base& candidate, float distance) {
    ByValue<kLowest>(candidate, candidate.CurrentHealth(), distance);
}

// Under the lowest-share rule 50 of 200 (0.25) beats 30 of 60 (0.5), although its health is
// higher.
template <bool kLowest>
void ByHealthRatio(const Controller_Base&, Controller_Base& candidate, float distance) {
    ByValue<kLowest>(candidate, candidate.CurrentHealth() / candidate.MaxHealth_Total(), distance);
}

}  // namespace

void SearchTargetHelper::Initial(SearchRules searchRule) {
    constexpr float kLargest = std::numeric_limits<float>::max();
    // This is the most negative float. The similar min() is the smallest positive normal one, and
    // a candidate with a value of 0 could not beat it.
    constexpr float kLowest = std::numeric_limits<float>::lowest();
    switch (searchRule) {
        case SearchRules::距离最近:
            _onSearchRule = &Nearest;
            m_primaryValue_temp = kLargest;
            break;
        case SearchRules::生命值最小:
            _onSearchRule = &ByHealth<true>;
            m_primaryValue_temp = kLargest;
            break;
        case SearchRules::生命值最大:
            _onSearchRule = &ByHealth<false>;
            m_primaryValue_temp = kLowest;
            break;
        case SearchRules::剩余生命值比例最小:
            _onSearchRule = &ByHealthRatio<true>;
            m_primaryValue_temp = kLargest;
            break;
        case SearchRules::剩余生命值比例最大:
            _onSearchRule = &ByHealthRatio<false>;
            m_primaryValue_temp = kLowest;
            break;
        default:
            throw Data::NotImplementedError("Search Initial cannot match the rule,the rule is " +
                                            std::to_string(static_cast<int>(searchRule)) + ".");
    }
    // Reached only for a known rule: the throw above leaves the previous target, value and
    // distance as they were.
    m_target = nullptr;
    m_distance_temp = kLargest;
}

Controller_Base* SearchTargetHelper::Get_BestTarget(Controller_Base& source,
                                                    const Controller_Base& startPoint, float limitDistance,
                                                    Identity actorIdentity, State actorState) {
    const engine::Vector2 from = startPoint.Position();
    const float fromRadius = startPoint.BodyRadius();
    // The pointer is null until the first Initial, so calling the rule before that is undefined
    // behaviour.
    const RuleOperation rule = _onSearchRule;
    for (Controller_Base* candidate : m_list_target) {
        if ((candidate->Identity() & actorIdentity) == Identity{}) continue;
        // 任意状态 skips the state check altogether.
        if (actorState != State::任意状态 && !ActorHelper::CheckState_Popup(source, *candidate, actorState)) {
            continue;
        }
        // The edge distance, as ActorBody::GetDistance measures it.
        const engine::Vector2 to = candidate->Position();
        // Centres 5 apart with radii 0.5 and 1 give 5 - 1.5 = 3.5, and a limit of exactly 3.5
        // still admits the unit. Overlapping bodies give a negative distance.
        const float distance =
            std::hypot(from.x - to.x, from.y - to.y) - (fromRadius + candidate->BodyRadius());
        if (limitDistance > 0 && distance > limitDistance) continue;
        rule(startPoint, *candidate, distance);
    }
    return m_target;
}

Controller_Base* SearchTargetHelper::Get_BestTarget(Controller_Base& source, Identity actorIdentity,
                                                    State actorState) {
    // 距离最近 never takes the source here, since it is also the start point, so under that rule only
    // the loop below can return it. That loop tests neither identity nor state: being in the list
    // is enough.
    Get_BestTarget(source, source, 0, actorIdentity, actorState);
    if (m_target == nullptr) {
        for (Controller_Base* candidate : m_list_target) {
            if (candidate == &source) {
                m_target = &source;
                break;
            }
        }
    }
    return m_target;
}

}  // namespace Quor
