// The rule engine of the target searches: the candidates of the running search, the best so far, and the
// rule operations with their tie-breaks.
//
// A search fills `m_list_target`, calls Initial with its rule and then Get_BestTarget (once, or once per
// priority pair); the result is `m_target`. The rule operation is chosen once per search and called per
// candidate with (start point, candidate, edge distance):
// - 距离最近 never takes the start point itself and takes a strictly smaller distance, so among equal
//   distances the first in list order stays;
// - the health rules (current health, or current health over total maximum health for the ratio rules)
//   take a better value, or an equal value at a distance no larger than the best's, so among equal values
//   the nearer wins and among equal distances too the later in list order; they may take the start point.
// A static holder: one set of scratch state for the whole game, overwritten by every search and valid
// only until the next one; nothing is allocated per search once the lists have grown. Main thread only and
// not reentrant (a rule operation never calls back into a search). It also holds the count limit and the
// random cut that the unit and generated-object multi-object searches share.
#pragma once

#include <cstddef>
#include <vector>

#include "actor/unit/ActorHelper.h"
#include "combat/search/SearchRules.h"
#include "engine/core/Random.h"

namespace Quor {

class Controller_Base;
class GeneraterHandler_Custom;

class SearchTargetHelper final {
  public:
    SearchTargetHelper() = delete;

    using RuleOperation = void (*)(const Controller_Base& startPoint, Controller_Base& candidate,
                                   float distance);

    // Empties `m_target`, sets the best distance to the largest float and the best value to the largest
    // (距离最近, 生命值最小, 剩余生命值比例最小) or lowest (生命值最大, 剩余生命值比例最大) float, and
    // chooses the rule operation. Another rule raises Data::NotImplementedError.
    static void Initial(SearchRules searchRule);
    // Visits `m_list_target` in order: a candidate whose identity is among `actorIdentity` and for which
    // the single state value `actorState` holds (ActorHelper::CheckState_Popup) is measured from
    // `startPoint` (edge distance), passed over when `limitDistance` is above 0 and the distance exceeds
    // it, and otherwise offered to the rule operation. Returns `m_target`.
    static Controller_Base* Get_BestTarget(Controller_Base& source, const Controller_Base& startPoint,
                                           float limitDistance, ActorHelper::ActorIdentity actorIdentity,
                                           ActorHelper::ActorState actorState);
    // From the source at any distance; when nobody was taken and the source is itself a candidate, the
    // source. Returns `m_target`.
    static Controller_Base* Get_BestTarget(Controller_Base& source, ActorHelper::ActorIdentity actorIdentity,
                                           ActorHelper::ActorState actorState);

    // The number a search keeps under the count limit `limit` (at least 1): truncated toward zero, at most
    // `size`.
    static std::size_t LimitedCount(float limit, std::size_t size) {
        return limit >= static_cast<float>(size) ? size : static_cast<std::size_t>(limit);
    }
    // The random cut of the multi-object searches: drops uniformly drawn entries one at a time until
    // `count` are left; the survivors keep their order.
    template <class T>
    static void CutAtRandom(std::vector<T>& list, std::size_t count) {
        while (list.size() > count) {
            const int index = engine::Random::Range(0, static_cast<int>(list.size()));
            list.erase(list.begin() + index);
        }
    }

    // The candidates of the running search.
    static inline std::vector<Controller_Base*> m_list_target;
    // The result list of the multi-object search of generated objects, reused by the next one.
    static inline std::vector<GeneraterHandler_Custom*> m_list_generaterHandler;
    static inline Controller_Base* m_target = nullptr;
    static inline RuleOperation _onSearchRule = nullptr;
    static inline float m_primaryValue_temp = 0;
    static inline float m_distance_temp = 0;
};

}  // namespace Quor
