#include "foundation/tools/CoroutineHelper.h"

#include <limits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/LayoutRebuilder.h"
#include "foundation/tools/RandomHelper.h"

namespace Quor::Tools {
namespace {

using Handler = CoroutineHelper::CoroutineHandler;

struct KeyEntry {
    engine::Ref<engine::Component> host;
    engine::Coroutine routine;
};

struct HelperState {
    engine::Ref<Handler> always;
    engine::Ref<Handler> normal;
    std::unordered_map<std::int64_t, KeyEntry> keyed;
};

HelperState& State() {
    static HelperState state;
    return state;
}

// ---- The routines: each waits once (or `count` times) and runs its action ----

engine::Routine AtEndOfFrame(CoroutineHelper::Action action) {
    co_await engine::WaitForEndOfFrame{};
    action();
}

engine::Routine AtNextFrame(CoroutineHelper::Action action) {
    co_await engine::NextFrame{};
    action();
}

engine::Routine AfterScaled(float seconds, CoroutineHelper::Action action) {
    co_await engine::WaitForSeconds{seconds};
    action();
}

engine::Routine AfterRealtime(float seconds, CoroutineHelper::Action action) {
    co_await engine::WaitForSecondsRealtime{seconds};
    action();
}

// The key leaves the table before the action runs, so an action that stops its own key, or that
// starts a new keyed wait, finds the table as it expects.
engine::Routine AfterScaledWithKey(float seconds, std::int64_t key, CoroutineHelper::Action action) {
    co_await engine::WaitForSeconds{seconds};
    State().keyed.erase(key);
    action();
}

engine::Routine Repeated(int count, float interval, CoroutineHelper::Action action) {
    for (int i = 0; i < count; ++i) {
        if (interval > 0) {
            co_await engine::WaitForSeconds{interval};
        } else {
            co_await engine::WaitForEndOfFrame{};
        }
        action();
    }
}

// ---- Hosts ----

Handler* Always() {
    CoroutineHelper::Initial();
    return State().always.get();
}

Handler* Normal() {
    CoroutineHelper::Initial();
    return State().normal.get();
}

// Starts `routine` on `host`. A missing host drops the action with an error; an inactive one is
// reported by the engine and starts nothing.
engine::Coroutine StartOn(engine::Component* host, engine::Routine routine, const char* operation) {
    if (host == nullptr) {
        engine::Log::Error(std::string("CoroutineHelper.") + operation + ": no host, the action is dropped");
        return {};
    }
    return host->StartCoroutine(std::move(routine));
}

std::int64_t NewKey() {
    const auto& keyed = State().keyed;
    std::int64_t key = 0;
    // 0 means "ran at once" to the callers, and a key still in use would orphan its wait.
    while (key == 0 || keyed.contains(key)) key = RandomHelper::GetRandomLongValue();
    return key;
}

void StopRoutine(const engine::Coroutine& routine) {
    if (engine::RoutineScheduler* scheduler = engine::RoutineScheduler::current()) scheduler->Stop(routine);
}

}  // namespace

void CoroutineHelper::Initial() {
    HelperState& state = State();
    if (state.always && state.normal) return;
    if (engine::Engine::current() == nullptr) {
        engine::Log::Error("CoroutineHelper.Initial: no engine is running");
        return;
    }
    // Hosts of an engine that has gone took their routines with them; their keys mean nothing now.
    state.keyed.clear();
    engine::GameObject* object = engine::GameObject::Create("[Coroutine Helper]");
    state.always = object->AddComponent<Handler>();
    state.normal = object->AddComponent<Handler>();
    engine::GameObject::DontDestroyOnLoad(object);
}

CoroutineHelper::CoroutineHandler* CoroutineHelper::AlwaysHandler() {
    return Always();
}

CoroutineHelper::CoroutineHandler* CoroutineHelper::NormalHandler() {
    return Normal();
}

void CoroutineHelper::WaitAtEndFrame(Action action) {
    WaitAtEndFrame(Normal(), std::move(action));
}

void CoroutineHelper::WaitAtEndFrame(engine::Component* behaviour, Action action) {
    StartOn(behaviour, AtEndOfFrame(std::move(action)), "WaitAtEndFrame");
}

void CoroutineHelper::WaitAtNextFrame(Action action) {
    WaitAtNextFrame(Normal(), std::move(action));
}

void CoroutineHelper::WaitAtNextFrame(engine::Component* behaviour, Action action) {
    StartOn(behaviour, AtNextFrame(std::move(action)), "WaitAtNextFrame");
}

void CoroutineHelper::WaitTime(float seconds, Action action, bool alwaysDo) {
    if (seconds <= 0) {
        action();
        return;
    }
    StartOn(alwaysDo ? Always() : Normal(), AfterScaled(seconds, std::move(action)), "WaitTime");
}

void CoroutineHelper::WaitTime(engine::Component* behaviour, float seconds, Action action) {
    if (seconds <= 0) {
        action();
        return;
    }
    StartOn(behaviour, AfterScaled(seconds, std::move(action)), "WaitTime");
}

void CoroutineHelper::WaitTimeRealtime(float seconds, Action action) {
    if (seconds <= 0) {
        action();
        return;
    }
    StartOn(Always(), AfterRealtime(seconds, std::move(action)), "WaitTimeRealtime");
}

std::int64_t CoroutineHelper::WaitTimeWithKey(engine::Component* behaviour, float seconds, Action action) {
    if (seconds <= 0) {
        action();
        return 0;
    }
    const std::int64_t key = NewKey();
    engine::Coroutine routine =
        StartOn(behaviour, AfterScaledWithKey(seconds, key, std::move(action)), "WaitTimeWithKey");
    // A wait that could not start (no host, inactive host) has nothing to stop: the key stays unused.
    if (routine.running()) State().keyed[key] = KeyEntry{behaviour, routine};
    return key;
}

void CoroutineHelper::WaitTimeMultiple(engine::Component* behaviour, std::pair<int, float> countInterval,
                                       Action action) {
    const auto [count, interval] = countInterval;
    if (count <= 1) {
        action();
        return;
    }
    StartOn(behaviour, Repeated(count, interval, std::move(action)), "WaitTimeMultiple");
}

void CoroutineHelper::StopKeyCoroutine(std::int64_t key) {
    if (key == 0) {
        engine::Log::Warning("coroutine key is default!");
        return;
    }
    auto& keyed = State().keyed;
    auto found = keyed.find(key);
    if (found == keyed.end()) return;
    const engine::Coroutine routine = found->second.routine;
    keyed.erase(found);
    StopRoutine(routine);
}

void CoroutineHelper::StopAllCoroutines() {
    HelperState& state = State();
    if (Handler* normal = state.normal.get()) normal->StopAllCoroutines();
    // Taken out first: stopping a routine never re-enters the table, but the table must be empty after.
    std::unordered_map<std::int64_t, KeyEntry> keyed = std::move(state.keyed);
    state.keyed.clear();
    for (auto& [key, entry] : keyed) StopRoutine(entry.routine);
}

int CoroutineHelper::KeyCoroutineCount() {
    return static_cast<int>(State().keyed.size());
}

void CoroutineHelper::ForceRebuildLayoutImmediate(engine::Transform* layoutRoot, bool foreachChild) {
    if (layoutRoot == nullptr) return;
    engine::Ref<engine::GameObject> root(layoutRoot->gameObject());
    WaitAtEndFrame([root, foreachChild] {
        engine::GameObject* object = root.get();
        if (object == nullptr) return;
        if (!foreachChild) {
            engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(object->transform());
            return;
        }
        std::vector<engine::ui::LayoutGroup*> groups;
        object->GetComponentsInChildren(groups);
        for (engine::ui::LayoutGroup* group : groups) {
            engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(group->transform());
        }
    });
}

}  // namespace Quor::Tools
