#include "combat/particles/ParticleTicker.h"

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "foundation/game/EventHandler.h"
#include "foundation/game/GameManager.h"
#include "foundation/tools/Listener.h"

namespace Quor {
namespace {

struct TickerState {
    std::vector<ParticleTickable*> items;
    std::vector<ParticleTickable*> walk;  // the walk's copy, kept for its capacity
    std::uint64_t pass = 0;
    std::uint64_t lastTickFrame = 0;
    const EventHandler* hub = nullptr;
    // The game root the hub belongs to: a new root may get the old one's address (tests make one per
    // engine), and the generation-checked reference tells them apart.
    engine::Ref<GameManager> root;
};

TickerState& State() {
    static TickerState state;
    return state;
}

const int kTickTag = 0;

Tools::Listener<> TickListener() {
    return Tools::Listener<>::Keyed(&State(), &kTickTag, [] { ParticleTicker::Tick(); });
}

void EnsureSubscribed() {
    if (GameManager::Instance() == nullptr) return;
    TickerState& state = State();
    EventHandler& hub = GameManager::EventHandler();
    const std::uint64_t frame = engine::Time::frameCount();
    // A frame count below the last tick's belongs to a new engine.
    if (state.hub == &hub && state.root.get() == GameManager::Instance() &&
        state.lastTickFrame + 1 >= frame && state.lastTickFrame <= frame) {
        return;
    }
    hub._onTick_lateUpdate_battle.RemoveListener_NonPersistent(TickListener());
    hub._onTick_lateUpdate_battle.AddListener_NonPersistent(TickListener());
    state.hub = &hub;
    state.root = GameManager::Instance();
    // Counts as ticked, so the other effects made in this frame do not subscribe again.
    state.lastTickFrame = frame;
}

}  // namespace

void ParticleTicker::Add(ParticleTickable& item) {
    EnsureSubscribed();
    TickerState& state = State();
    if (Contains(item)) return;
    item.m_tickIndex = static_cast<int>(state.items.size());
    item.m_firstPass = state.pass + 1;
    state.items.push_back(&item);
}

void ParticleTicker::Remove(ParticleTickable& item) {
    if (!Contains(item)) return;
    std::vector<ParticleTickable*>& items = State().items;
    const int index = item.m_tickIndex;
    ParticleTickable* last = items.back();
    items[static_cast<std::size_t>(index)] = last;
    last->m_tickIndex = index;
    items.pop_back();
    item.m_tickIndex = -1;
}

bool ParticleTicker::Contains(const ParticleTickable& item) {
    const std::vector<ParticleTickable*>& items = State().items;
    return item.m_tickIndex >= 0 && static_cast<std::size_t>(item.m_tickIndex) < items.size() &&
           items[static_cast<std::size_t>(item.m_tickIndex)] == &item;
}

int ParticleTicker::Count() {
    return static_cast<int>(State().items.size());
}

void ParticleTicker::Tick() {
    TickerState& state = State();
    state.lastTickFrame = engine::Time::frameCount();
    const std::uint64_t pass = ++state.pass;
    const float deltaTime = engine::Time::deltaTime();
    // A tick may make effects (an execute on arrival) and recycle others: walk a copy. Objects are freed only
    // at the end of the frame, so an effect that leaves during the walk is still there to be skipped.
    std::vector<ParticleTickable*>& walk = state.walk;
    walk.assign(state.items.begin(), state.items.end());
    for (ParticleTickable* item : walk) {
        if (!Contains(*item) || item->m_firstPass > pass) continue;
        item->OnTick(deltaTime);
    }
    walk.clear();
}

}  // namespace Quor
