// A comparable event listener: equal by the owner and operation it calls, not by its own identity.
//
// Events remove listeners by equality, so callers unsubscribe with a freshly built value, for example
// `evt.RemoveListener_NonPersistent(Listener(this, &Foo::OnTick))`. A listener wraps a free function, an
// owner's member function, a callable keyed by (owner, tag), or an anonymous callable equal only to its own
// copies. It does not own its owner: whoever subscribes it must unsubscribe it before the owner goes away.
#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace Quor::Tools {

namespace detail {
// True when F can be called with the payload copies, moved or as lvalues.
template <typename F, typename... A>
concept ListenerTarget = std::is_invocable_v<F, A&&...> || std::is_invocable_v<F, A&...>;
}  // namespace detail

template <typename... Args>
class Listener {
  public:
    // A free or static function. Equal to every listener built from the same function.
    template <typename R, typename... P>
    requires detail::ListenerTarget<R (*)(P...), Args...> Listener(R (*function)(P...))
        : m_kind(Kind::Function) {
        using Fn = R (*)(P...);
        if (function == nullptr) throw std::invalid_argument("Listener: the function is null");
        StoreOperation(function);
        m_invoke = &InvokeFunction<Fn>;
    }

    // An owner's member function. Equal to every listener built from the same owner object and the same
    // member; a member inherited from a base compares by the base subobject, so `Listener(this,
    // &Foo::OnTick)` is the same listener wherever it is built.
    template <typename Obj, typename Cls, typename R, typename... P>
    requires std::is_base_of_v<Cls, Obj> && detail::ListenerTarget<R (Cls::*)(P...), Cls*, Args...> Listener(
        Obj* owner, R (Cls::*operation)(P...))
        : m_kind(Kind::Member) {
        using Op = R (Cls::*)(P...);
        if (owner == nullptr) throw std::invalid_argument("Listener: the owner is null");
        if (operation == nullptr) throw std::invalid_argument("Listener: the member function is null");
        m_object = static_cast<Cls*>(owner);
        StoreOperation(operation);
        m_invoke = &InvokeMember<Cls, Op>;
    }

    // An owner's const member function; same equality rule as above.
    template <typename Obj, typename Cls, typename R, typename... P>
    requires std::is_base_of_v<Cls, Obj> &&
        detail::ListenerTarget<R (Cls::*)(P...) const, const Cls*, Args...>
        Listener(const Obj* owner, R (Cls::*operation)(P...) const) : m_kind(Kind::Member) {
        using Op = R (Cls::*)(P...) const;
        if (owner == nullptr) throw std::invalid_argument("Listener: the owner is null");
        if (operation == nullptr) throw std::invalid_argument("Listener: the member function is null");
        m_object = static_cast<const Cls*>(owner);
        StoreOperation(operation);
        m_invoke = &InvokeMember<const Cls, Op>;
    }

    // A callable (typically a capturing lambda) identified by an explicit key: two keyed listeners are equal
    // when both owner and tag match, whatever callables they hold. Use it when one owner subscribes several
    // closures and must remove each of them later, e.g. Keyed(this, dataAsset, [...]{...}).
    template <typename F>
    requires detail::ListenerTarget < std::decay_t<F>
    &, Args... > static Listener Keyed(const void* owner, const void* tag, F&& callable) {
        Listener listener = FromCallable(std::forward<F>(callable), Kind::Keyed);
        listener.m_object = owner;
        listener.m_tag = tag;
        return listener;
    }

    // A callable without an identity of its own: it equals only copies of this Listener value, so it can be
    // removed only by keeping that value. Persistent subscriptions of lambdas use this.
    template <typename F>
    requires detail::ListenerTarget < std::decay_t<F>
    &, Args... > static Listener Callable(F&& callable) {
        return FromCallable(std::forward<F>(callable), Kind::Callable);
    }

    // Calls the listener. Each call receives its own copies of the payload values. The listener value is
    // read only before its target starts, so the target may move or drop this value (an event's list
    // growing under the call) as long as a callable's shared state stays alive.
    void operator()(Args... args) const { m_invoke(*this, args...); }

    // A hash that agrees with ==: equal listeners hash alike.
    std::size_t Hash() const noexcept {
        std::size_t hash = static_cast<std::size_t>(m_kind);
        auto mix = [&hash](std::size_t value) {
            hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
        };
        switch (m_kind) {
            case Kind::Function:
            case Kind::Member: {
                mix(std::hash<const void*>{}(m_object));
                mix(std::hash<const void*>{}(reinterpret_cast<const void*>(m_invoke)));
                std::size_t words[kOperationSize / sizeof(std::size_t)];
                std::memcpy(words, m_operation, kOperationSize);
                for (std::size_t word : words) mix(word);
                break;
            }
            case Kind::Keyed:
                mix(std::hash<const void*>{}(m_object));
                mix(std::hash<const void*>{}(m_tag));
                break;
            case Kind::Callable:
                mix(std::hash<const void*>{}(m_callable.get()));
                break;
        }
        return hash;
    }

    friend bool operator==(const Listener& a, const Listener& b) {
        if (a.m_kind != b.m_kind) return false;
        switch (a.m_kind) {
            case Kind::Function:
                return a.m_invoke == b.m_invoke &&
                       std::memcmp(a.m_operation, b.m_operation, kOperationSize) == 0;
            case Kind::Member:
                return a.m_object == b.m_object && a.m_invoke == b.m_invoke &&
                       std::memcmp(a.m_operation, b.m_operation, kOperationSize) == 0;
            case Kind::Keyed:
                return a.m_object == b.m_object && a.m_tag == b.m_tag;
            case Kind::Callable:
                return a.m_callable == b.m_callable;
        }
        return false;
    }

  private:
    enum class Kind : unsigned char { Function, Member, Keyed, Callable };
    using Invoker = void (*)(const Listener&, Args&...);

    // Room for a function pointer or a member-function pointer (two words on the Itanium ABI).
    static constexpr std::size_t kOperationSize = 2 * sizeof(void*);

    explicit Listener(Kind kind) : m_kind(kind) {}

    template <typename F>
    static Listener FromCallable(F&& callable, Kind kind) {
        using Stored = std::decay_t<F>;
        Listener listener(kind);
        listener.m_callable = std::make_shared<Stored>(std::forward<F>(callable));
        listener.m_invoke = [](const Listener& self, Args&... args) {
            Call(*static_cast<Stored*>(self.m_callable.get()), args...);
        };
        return listener;
    }

    // The invokers depend only on the operation's type (never on the owner's static type), so listeners
    // built from a derived or a base pointer for the same member share one invoker and compare equal.
    template <typename Fn>
    static void InvokeFunction(const Listener& self, Args&... args) {
        Call(self.LoadOperation<Fn>(), args...);
    }

    template <typename Cls, typename Op>
    static void InvokeMember(const Listener& self, Args&... args) {
        Cls* owner = static_cast<Cls*>(const_cast<void*>(self.m_object));
        Call(std::bind_front(self.LoadOperation<Op>(), owner), args...);
    }

    template <typename Op>
    void StoreOperation(Op operation) {
        static_assert(sizeof(Op) <= kOperationSize, "member function pointer larger than expected");
        std::memcpy(m_operation, &operation, sizeof(Op));
    }

    template <typename Op>
    Op LoadOperation() const {
        Op operation;
        std::memcpy(&operation, m_operation, sizeof(Op));
        return operation;
    }

    // Hands the listener's own payload copies on, moved when the target accepts that, by reference
    // otherwise (a target taking a non-const reference then edits only this listener's copy).
    template <typename F>
    static void Call(F&& target, Args&... args) {
        if constexpr (std::is_invocable_v<F&, Args&&...>) {
            std::invoke(target, std::move(args)...);
        } else {
            std::invoke(target, args...);
        }
    }

    Kind m_kind;
    Invoker m_invoke = nullptr;
    const void* m_object = nullptr;
    const void* m_tag = nullptr;
    unsigned char m_operation[kOperationSize] = {};
    std::shared_ptr<void> m_callable;
};

// Deduction guides: `Listener(this, &Foo::OnTick)` and `Listener(&FreeFunction)` take their payload types
// from the operation's parameters (a `const T&` parameter listens to a `T` payload).
template <typename R, typename... P>
Listener(R (*)(P...)) -> Listener<std::remove_cvref_t<P>...>;
template <typename Obj, typename Cls, typename R, typename... P>
Listener(Obj*, R (Cls::*)(P...)) -> Listener<std::remove_cvref_t<P>...>;
template <typename Obj, typename Cls, typename R, typename... P>
Listener(const Obj*, R (Cls::*)(P...) const) -> Listener<std::remove_cvref_t<P>...>;

}  // namespace Quor::Tools
