/*
 * Gives objects their memory, instance ids and entries in the generation table. Construction takes
 * an entry and destruction releases it with a higher generation, which is how a Ref sees that its
 * object is gone. Freed memory and freed entries both wait in last-in, first-out lists, shared
 * without locking.
 */
#include "engine/core/Object.h"

#include <cstdlib>
#include <new>

namespace engine {
namespace {
int g_nextInstanceId = 1;

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
constexpr std::size_t kPoolStep = 16, kPoolMax = 1024;
struct FreeBlock {
    FreeBlock* next;
};
FreeBlock* g_freeBlocks[kPoolMax / kPoolStep + 1] = {};  // by size in steps of 16 bytes

uint32_t* Grow(uint32_t* data, uint32_t& capacity) {
    // Capacity starts at 1024 and doubles; it is updated only once realloc has succeeded, so a
    // throw leaves the table as it was.
    const uint32_t grown = capacity ? capacity * 2 : 1024;
    auto* bigger = static_cast<uint32_t*>(std::realloc(data, size_t(grown) * sizeof(uint32_t)));
    if (!bigger) throw std::bad_alloc();
    capacity = grown;
    return bigger;
}
}  // namespace

namespace detail {

uint32_t AcquireLiveEntry() {
    LiveTable& t = g_live;
    if (t.freeCount > 0) return t.free[--t.freeCount];
    if (t.size == t.capacity) t.generations = Grow(t.generations, t.capacity);
    t.generations[t.size] = 1;
    return t.size++;
}

void ReleaseLiveEntry(uint32_t entry) {
    LiveTable& t = g_live;
    // A new generation: every Ref made for the freed object now reads as empty.
    ++t.generations[entry];
    if (t.freeCount == t.freeCapacity) t.free = Grow(t.free, t.freeCapacity);
    t.free[t.freeCount++] = entry;
}

}  // namespace detail

void* Object::operator new(std::size_t size) {
    if (!kPooled || size > kPoolMax) return ::operator new(size);
    // Sizes round up to whole steps: 40 bytes gives step 3, a 48-byte block that any size from 33
    // to 48 can reuse.
    const std::size_t step = (size + kPoolStep - 1) / kPoolStep;
    if (FreeBlock* b = g_freeBlocks[step]) {
        g_freeBlocks[step] = b->next;
        return b;
    }
    return ::operator new(step* kPoolStep);
}

void Object::operator delete(void* p, std::size_t size) noexcept {
    if (!p) return;
    if (!kPooled || size > kPoolMax) {
        ::operator delete(p);
        return;
    }
    // This must be the same rounding as in operator new, or a block could be handed out for a
    // larger object. The list link is written into the freed block itself.
    const std::size_t step = (size + kPoolStep - 1) / kPoolStep;
    auto* b = static_cast<FreeBlock*>(p);
    b->next = g_freeBlocks[step];
    g_freeBlocks[step] = b;
}

Object::Object(std::string name)
    : instanceId_(g_nextInstanceId++), liveEntry_(detail::AcquireLiveEntry()), name_(std::move(name)) {}

Object::~Object() {
    // The flag exists only if aliveToken was called.
    if (alive_) *alive_ = false;
    detail::ReleaseLiveEntry(liveEntry_);
}

const std::shared_ptr<bool>& Object::aliveToken() const {
    if (!alive_) alive_ = std::make_shared<bool>(true);
    return alive_;
}

}  // namespace engine
