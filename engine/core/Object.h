// Base of everything that lives in the object world (game objects and components), and Ref<T>, a
// non-owning reference that reads as empty once its object is gone.
//
// Objects are owned by the object tree (a scene owns its roots, an object its children and components);
// everyone else holds raw pointers for the span of a call, or Ref<T> across frames.
//
// Every live object has an entry in one table of generations; freeing the object moves its entry to
// the next generation and lets a later object take it. A Ref remembers the entry and the generation,
// so telling whether its object still lives is one read of the table: making, copying and checking
// Refs allocates nothing and touches neither the object nor any shared counter. Objects are made and
// freed on the main thread only, like the rest of the object world.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace engine {

namespace detail {
// The table of generations (never freed, so objects outliving static destruction stay safe).
struct LiveTable {
    uint32_t* generations = nullptr;
    uint32_t size = 0, capacity = 0;
    uint32_t* free = nullptr;  // entries whose objects are gone, to be taken again
    uint32_t freeCount = 0, freeCapacity = 0;
};
inline LiveTable g_live;
uint32_t AcquireLiveEntry();
void ReleaseLiveEntry(uint32_t entry);
}  // namespace detail

class Object {
  public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    // Objects (game objects and every component) come from free lists by size, which hand back the
    // memory the last freed object of that size used: a battle that makes and frees hundreds of them a
    // frame reuses the same warm memory instead of asking the general allocator each time. (Builds
    // with the address sanitizer use the general allocator, so that it still sees every object.)
    static void* operator new(std::size_t size);
    static void operator delete(void* p, std::size_t size) noexcept;

    int GetInstanceID() const { return instanceId_; }
    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }

    // Shared flag that turns false when the object is freed, for holders that keep only the flag
    // (made when first asked for).
    const std::shared_ptr<bool>& aliveToken() const;
    // Its entry in the table of live objects and the entry's generation while it lives (Ref<T>).
    uint32_t liveEntry() const { return liveEntry_; }
    uint32_t liveGeneration() const { return detail::g_live.generations[liveEntry_]; }

  protected:
    explicit Object(std::string name);

  private:
    int instanceId_;
    uint32_t liveEntry_;
    std::string name_;
    mutable std::shared_ptr<bool> alive_;
};

// A reference that outlives its object safely: get() returns nullptr once the object has been freed.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(T* obj)  // NOLINT: implicit on purpose
        : ptr_(obj), entry_(obj ? obj->liveEntry() : 0), generation_(obj ? obj->liveGeneration() : 0) {}

    T* get() const { return ptr_ && detail::g_live.generations[entry_] == generation_ ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    void reset() { ptr_ = nullptr; }

  private:
    T* ptr_ = nullptr;
    uint32_t entry_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine
