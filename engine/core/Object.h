// Base of everything that lives in the object world (game objects and components), and Ref<T>, a
// non-owning reference that reads as empty once its object is gone.
//
// Objects are owned by the object tree (a scene owns its roots, an object its children and components);
// everyone else holds raw pointers for the span of a call, or Ref<T> across frames.
#pragma once

#include <memory>
#include <string>

namespace engine {

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return instanceId_; }
    const std::string& name() const { return name_; }
    void set_name(std::string n) { name_ = std::move(n); }

    // Shared flag that turns false when the object is freed; Ref<T> reads it.
    const std::shared_ptr<bool>& aliveToken() const { return alive_; }

protected:
    explicit Object(std::string name);

private:
    std::string name_;
    int instanceId_;
    std::shared_ptr<bool> alive_;
};

// A reference that outlives its object safely: get() returns nullptr once the object has been freed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T* obj) : ptr_(obj), alive_(obj ? obj->aliveToken() : nullptr) {}  // NOLINT: implicit on purpose

    T* get() const { return alive_ && *alive_ ? ptr_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }
    void reset() { ptr_ = nullptr; alive_.reset(); }

private:
    T* ptr_ = nullptr;
    std::shared_ptr<bool> alive_;
};

}  // namespace engine
