// Tests of EventHelper::Event and Listener: call order, duplicates, removal by equality, changes made
// by listeners during an invocation, payload copies and errors thrown by listeners.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/tools/EventHelper.h"

namespace {

using Quor::Tools::EventHelper;
using Quor::Tools::Listener;

using Calls = std::vector<std::string>;

// A listener owner that records its calls by name.
class Probe {
  public:
    // The probe keeps only the address of the log, so several probes can write to one log and show
    // their relative order. The log must outlive them.
    Probe(std::string name, Calls& calls) : m_name(std::move(name)), m_calls(&calls) {}
    void OnTick() { m_calls->push_back(m_name); }
    void OnOther() { m_calls->push_back(m_name + ".other"); }
    void OnValue(int value) { m_calls->push_back(m_name + ":" + std::to_string(value)); }

  private:
    std::string m_name;
    Calls* m_calls;
};

class EventHelperTest : public ::testing::Test {
  protected:
    Calls calls;
    // Members are destroyed in reverse order of declaration: the event goes first, then the probes
    // its listeners point to, then the log the probes write to. Keep that order when adding
    // members.
    Probe a{"A", calls}, b{"B", calls}, c{"C", calls}, d{"D", calls};
    EventHelper::Event<> evt;
};

TEST_F(EventHelperTest, InvokeWithoutListenersDoesNothing) {
    evt.Invoke();
    evt.RemoveAllListener();
    // Removing from an empty set is allowed and leaves the count at 0.
    evt.RemoveListener_NonPersistent(Listener(&a, &Probe::OnTick));
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(evt.NonPersistentActionCount(), 0);
}

TEST_F(EventHelperTest, PersistentRunFirstAndSurviveRemoveAll) {
    evt.AddListener_NonPersistent(Listener(&b, &Probe::OnTick));
    // A is added after B yet runs before it, because the persistent set is run in full ahead of
    // the removable one.
    evt.AddListener_Persistent(Listener(&a, &Probe::OnTick));
    evt.AddListener_NonPersistent(Listener(&c, &Probe::OnTick));
    evt.Invoke();
    EXPECT_EQ(calls, (Calls{"A", "B", "C"}));

    calls.clear();
    evt.RemoveAllListener();
    evt.Invoke();
    EXPECT_EQ(calls, (Calls{"A"}));
    EXPECT_EQ(evt.NonPersistentActionCount(), 0);
}

TEST_F(EventHelperTest, DuplicateRemovableListenerRunsOncePerSubscription) {
    evt.AddListener_NonPersistent(Listener(&a, &Probe::OnTick));
    evt.AddListener_NonPersistent(Listener(&a, &Probe::OnTick));
    evt.Invoke();
    EXPECT_EQ(calls, (Calls{"A", "A"}));
    // The count is of subscriptions, not of distinct listeners.
    EXPECT_EQ(evt.NonPersistentActionCount(), 2);

    calls.clear();
    evt.RemoveListener_NonPersistent(Listener(&a, &Probe::OnTick));
    evt.Invoke();
    EXPECT_EQ(calls, (Calls{"A"}));
    EXPECT_EQ(evt.NonPersistentActionCount(), 1);

    calls.clear();
    evt.RemoveListener_NonPersistent(Listener(&a, &Probe::OnTick));
    evt.Invoke();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(evt.NonPersistentActionCount(), 0);
}

TEST_F(EventHelperTest, RemovalTakesTheLastEqualListenerOutOfTheSet) {
    evt.AddListener_NonPersistent(Listener(&a, &Probe::OnTick));
    evt.AddListener_NonPersistent(Listener(&b, &Probe::OnTick));
    evt.AddListener_NonPersistent(Listener(&a, &Probe::OnTick));
    // From A, B, A the last copy goes, leaving A, B. Taking the first copy would leave B, A, so
    // the order of the calls tells the two rules apart.
    evt.RemoveListener_NonPersistent(Listener(&a, &Probe::OnTick));
    evt.Invoke();
    EXPECT_EQ(calls, (Calls{"A", "B"}));
}

TEST_F(EventHelperTest, RemovalMatchesOwnerAndOperationOfAFreshListener) {
    evt.AddListener_NonPersistent(Listener(&a, &Probe::OnTick));
    // Same operation on another owner, and another operation on the same owner, are different listeners.
    evt.RemoveListener_NonPersistent(Listener(&b, &Probe::OnTick));
    evt.RemoveListener_NonPersistent(Listener(&a, &Probe::OnOther));
    evt.Invoke();
    EXPECT_EQ(calls, (Calls{"A"}));
    EXPECT_EQ(evt.NonPersistentActionCount(), 1);

    calls.clear();
    // Equality rests on the owner and the member function, not on the listener object, so a
    // subscriber need not keep the listener it added in order to remove it later.
    const Listener<> fresh(&a, &Probe::OnTick);
    evt.RemoveListener_NonPersistent(fresh);
    evt.Invoke();
    EXPECT_TRUE(calls.empty());
}

TEST_F(EventHelperTest, RemovingAPersistentOnlyListenerChangesNothing) {
    evt.AddListener_Persistent(Listener(&a, &Probe::OnTick));
    evt.AddListener_NonPersistent(Listener(&b, &Probe::OnTick));
    // Removal searches the removable set alone. A is persistent, so nothing is found and B's
    // subscription still counts as 1.
    evt.RemoveListener_NonPersistent(Listener(&a, &Probe::OnTick));
    evt.Invoke();
    EXPECT_EQ(calls, (Calls{"A", "B"}));
    EXPECT_EQ(evt.NonPersistentActionCount(), 1);
}

TEST_F(EventHelperTest, RemovingAListenerSubscribedBothWaysKeepsThePersistentOne) {
    evt.AddListener_Persistent(Listener(&a, &Probe::OnTick));
    evt.AddListener_NonPersistent(Listener(&a, &Probe::OnTick));
    evt.RemoveListener_NonPersistent(Listener(&a, &Probe::OnTick));
    evt.Invoke();
    EXPECT_EQ(calls, (Calls{"A"}));
}

// ---- changes made by listeners during an invocation ----

TEST_F(EventHelperTest, RemovableAddedByAPersistentListenerRunsInTheSameInvocation) {
    // The removable set is read only after the persistent pass has ended, so D, added by P,
    // already belongs to the set that is about to run.
    evt.AddListener_Persistent([&] {
        calls.push_back("P");
        evt.AddListener_NonPersistent(Listener(&d, &Probe::OnTick));
    });
    evt.AddListener_NonPersistent(Listener(&b, &Probe::OnTick));
    evt.AddListener_NonPersistent(Listener(&c, &Probe::OnTick));
    evt.Invoke();
    EXPECT_EQ(calls, (Calls{"P", "B", "C", "D"}));
}

TEST_F(EventHelperTest, RemovableRemovedByAPersistentListenerDoesNotRun) {
    evt.AddListener_Persistent([&] {
        calls.push_back("P");
        // The removable pass has not begun at this point, so B is gone before the set is read.
        evt.RemoveListener_NonPersistent(Listener(&b, &Probe::OnTick));
    });
    evt.AddListener_NonPersistent(Listener(&b, &Probe::OnTick));
    evt.AddListener_NonPersistent(Listener(&c, &Probe::OnTick));
    evt.Invoke();
    EXPECT_EQ(calls, (Calls{"P", "C"}));
}

TEST_F(EventHelperTest, ListenerRemovedDuringThePassStillRunsInThatPassOnly) {
    // Keyed gives a lambda an identity made of an owner and a tag. The pass goes through the set
    // as it stood at its start, so C, removed by the first listener, still gets its turn.
    evt.AddListener_NonPersistent(Listener<>::Keyed(&a, nullptr, [&] {
        calls.push_back("A");
        evt.RemoveListener_NonPersistent(Listener(&c, &Probe::OnTick));
    }));
    evt.AddListener_NonPersistent(Listener(&b, &Probe::OnTick));
    evt.AddListener_NonPersistent(Listener(&c, &Probe::OnTick));
    evt.Invoke();
    EXPECT_EQ(calls, (Calls{"A", "B", "C"}));

    calls.clear();
    // This pass starts from the set without C. The first listener asks for the removal again,
    // which finds nothing and does no harm.
    evt.Invoke();
    EXPECT_EQ(calls, (Calls{"A", "B"}));
}

TEST_F(EventHelperTest, RemoveAllFromInsideAListenerLetsThePassFinish) {
    evt.AddListener_Persistent(Listener(&a, &Probe::OnTick));
    evt.AddListener_NonPersistent(Listener<>::Keyed(&b, nullptr, [&] {
        calls.push_back("B");
        // The listener clears the very set it is being run from. The pass must keep that set and
        // the running callable alive until it ends, or both this lambda and the call to C would be
        // working on destroyed objects.
        evt.RemoveAllListener();
    }));
    evt.AddListener_NonPersistent(Listener(&c, &Probe::OnTick));
    evt.Invoke();
    EXPECT_EQ(calls, (Calls{"A", "B", "C"}));

    calls.clear();
    evt.Invoke();
    EXPECT_EQ(calls, (Calls{"A"}));
}

TEST_F(EventHelperTest, ListenerAddedDuringTheRemovablePassFirstRunsNextTime) {
    bool added = false;
    evt.AddListener_NonPersistent(Listener<>::Keyed(&a, nullptr, [&] {
        calls.push_back("A");
        // The flag limits this to one subscription; without it each raise would add a further D.
        if (!added) evt.AddListener_NonPersistent(Listener(&d, &Probe::OnTick));
        added = true;
    }));
    evt.Invoke();
    EXPECT_EQ(calls, (Calls{"A"}));

    calls.clear();
    evt.Invoke();
    EXPECT_EQ(calls, (Calls{"A", "D"}));
}

// The persistent set follows the same rule as the removable one: a pass is fixed when it starts.
// Only the boundary between the two passes lets a change take effect within one invocation.
TEST_F(EventHelperTest, PersistentAddedDuringThePersistentPassFirstRunsNextTime) {
    bool added = false;
    evt.AddListener_Persistent([&] {
        calls.push_back("P");
        if (!added) evt.AddListener_Persistent(Listener(&a, &Probe::OnTick));
        added = true;
    });
    evt.Invoke();
    EXPECT_EQ(calls, (Calls{"P"}));

    calls.clear();
    evt.Invoke();
    EXPECT_EQ(calls, (Calls{"P", "A"}));
}

TEST_F(EventHelperTest, ThenInvokeFormsRaiseTheWholeEvent) {
    evt.AddListener_Persistent(Listener(&a, &Probe::OnTick));
    evt.AddListener_NonPersistent(Listener(&b, &Probe::OnTick));
    // The whole event is raised, not just the new listener, so A and B run again as well. A caller
    // that wants only its own listener run must call it directly.
    evt.AddListener_NonPersistent_ThenInvoke(Listener(&c, &Probe::OnTick));
    EXPECT_EQ(calls, (Calls{"A", "B", "C"}));

    calls.clear();
    // D joins the end of the persistent set, so it runs after A but still ahead of B and C.
    evt.AddListener_Persistent_ThenInvoke(Listener(&d, &Probe::OnTick));
    EXPECT_EQ(calls, (Calls{"A", "D", "B", "C"}));
}

// ---- payloads ----

struct Payload {
    int code = 0;
    std::string text;
};

class PayloadEditor {
  public:
    // Takes a non-const reference: it may only ever edit its own copy.
    void OnPayload(Payload& payload) {
        // The code is recorded before it is overwritten, so a value changed by an earlier listener
        // would show up here as -1.
        seen.push_back(payload.code);
        payload.code = -1;
        payload.text = "changed";
    }
    void OnPayloadConst(const Payload& payload) { seen.push_back(payload.code); }
    std::vector<int> seen;
};

TEST(EventPayloadTest, EachListenerReceivesItsOwnCopy) {
    EventHelper::Event<Payload> evt;
    PayloadEditor first, second;
    // The payload type is written out for the member that takes a non-const reference; for the
    // const reference on the next line it is deduced.
    evt.AddListener_NonPersistent(Listener<Payload>(&first, &PayloadEditor::OnPayload));
    evt.AddListener_NonPersistent(Listener(&second, &PayloadEditor::OnPayloadConst));
    std::vector<std::string> texts;
    evt.AddListener_Persistent([&](Payload p) {
        texts.push_back(p.text);
        p.text = "edited by a persistent listener";
    });

    Payload raised{7, "original"};
    // The persistent lambda runs first, then first, then second, and the first two edit what they
    // were given. A payload shared between listeners would reach second with code -1, and one
    // passed through by reference would leave raised changed.
    evt.Invoke(raised);
    EXPECT_EQ(texts, (std::vector<std::string>{"original"}));
    EXPECT_EQ(first.seen, (std::vector<int>{7}));
    EXPECT_EQ(second.seen, (std::vector<int>{7}));
    EXPECT_EQ(raised.code, 7);
    EXPECT_EQ(raised.text, "original");
}

void RecordCompliance(int code, std::string message);
// A free function has no owner object to carry a log, so it writes to this variable at namespace
// scope.
std::vector<std::pair<int, std::string>> g_compliance;
void RecordCompliance(int code, std::string message) {
    g_compliance.emplace_back(code, std::move(message));
}

TEST(EventPayloadTest, TwoPayloadEventWithAFreeFunctionListener) {
    // The log outlives a single test run, so it is emptied first; otherwise repeating the test in
    // one process would find old entries.
    g_compliance.clear();
    EventHelper::Event<int, std::string> evt;
    evt.AddListener_NonPersistent(&RecordCompliance);
    evt.Invoke(500, "ok");
    // A listener on a free function is equal to another on the same function, so one built on the
    // spot removes it, and the second raise with 501 reaches nobody.
    evt.RemoveListener_NonPersistent(Listener(&RecordCompliance));
    evt.Invoke(501, "ignored");
    ASSERT_EQ(g_compliance.size(), 1u);
    EXPECT_EQ(g_compliance[0], (std::pair<int, std::string>{500, "ok"}));
}

TEST(EventPayloadTest, OneValuePayloadReachesMembersInOrder) {
    Calls calls;
    Probe a{"A", calls}, b{"B", calls};
    EventHelper::Event<int> evt;
    evt.AddListener_NonPersistent(Listener(&b, &Probe::OnValue));
    evt.AddListener_Persistent(Listener(&a, &Probe::OnValue));
    // Probe a is now subscribed both ways and is called twice with 3: once in the persistent pass,
    // before B, and once as the latest removable, after B.
    evt.AddListener_NonPersistent_ThenInvoke(Listener(&a, &Probe::OnValue), 3);
    EXPECT_EQ(calls, (Calls{"A:3", "B:3", "A:3"}));

    calls.clear();
    // L goes behind A in the persistent set, and the value 4 is handed to all four subscriptions.
    evt.AddListener_Persistent_ThenInvoke([&](int value) { calls.push_back("L:" + std::to_string(value)); },
                                          4);
    EXPECT_EQ(calls, (Calls{"A:4", "L:4", "B:4", "A:4"}));
}

// ---- errors thrown by listeners ----

TEST_F(EventHelperTest, ErrorFromAPersistentListenerEndsTheInvocation) {
    // The flag lets the same listener fail once and then succeed, so the second raise can show
    // that no subscription was lost.
    bool fail = true;
    evt.AddListener_Persistent([&] {
        calls.push_back("P1");
        if (fail) throw std::runtime_error("listener failed");
    });
    evt.AddListener_Persistent(Listener(&a, &Probe::OnTick));
    evt.AddListener_NonPersistent(Listener(&b, &Probe::OnTick));
    // The error leaves Invoke unchanged in type and cuts off everything still to come: A in the
    // same pass and B in the removable pass.
    EXPECT_THROW(evt.Invoke(), std::runtime_error);
    EXPECT_EQ(calls, (Calls{"P1"}));

    // The sets are unchanged by the error.
    calls.clear();
    fail = false;
    evt.Invoke();
    EXPECT_EQ(calls, (Calls{"P1", "A", "B"}));
    EXPECT_EQ(evt.NonPersistentActionCount(), 1);
}

// ---- listener identity ----

class Base {
  public:
    // Derived inherits this without overriding it, so the same operation on the same object can be
    // named through either class. The equality cases below need both spellings to agree.
    void OnBase() {}
    virtual ~Base() = default;
};
class Derived : public Base {
  public:
    void OnDerived() {}
};

TEST(ListenerTest, EqualityFollowsOwnerAndOperation) {
    Derived x, y;
    auto lambda = [] {};
    // A callable has no owner or member to compare, so its identity is set when it is wrapped.
    // Copies of this object share that identity; wrapping the same lambda again makes a new one.
    const Listener<> callable = Listener<>::Callable(lambda);
    // The key is the pair of addresses &x and &y. The lambda takes no part in comparisons.
    const Listener<> keyed = Listener<>::Keyed(&x, &y, lambda);

    struct Case {
        const char* what;
        Listener<> left;
        Listener<> right;
        bool equal;
    };
    // The keyed rows show each half of the key at work: (x, y) equals (x, y) even with another
    // lambda, but differs from (x, x). A member listener and a keyed one stay different even when
    // they have the same owner.
    const Case cases[] = {
        {"same owner and member", Listener(&x, &Derived::OnDerived), Listener(&x, &Derived::OnDerived), true},
        {"other owner", Listener(&x, &Derived::OnDerived), Listener(&y, &Derived::OnDerived), false},
        {"other member", Listener(&x, &Derived::OnDerived), Listener(&x, &Base::OnBase), false},
        {"inherited member through base or derived pointer", Listener(&x, &Derived::OnBase),
         Listener(static_cast<Base*>(&x), &Base::OnBase), true},
        {"copy of a callable", callable, callable, true},
        {"two callables from the same lambda", Listener<>::Callable(lambda), Listener<>::Callable(lambda),
         false},
        {"same key, other callable", keyed, Listener<>::Keyed(&x, &y, [] {}), true},
        {"other tag", keyed, Listener<>::Keyed(&x, &x, lambda), false},
        {"member versus keyed on the same owner", Listener(&x, &Derived::OnDerived),
         Listener<>::Keyed(&x, nullptr, lambda), false},
    };
    for (const Case& c : cases) {
        // The text of the row is printed on failure, as the listeners themselves have no readable
        // form here.
        EXPECT_EQ(c.left == c.right, c.equal) << c.what;
    }
}

TEST(ListenerTest, NullOwnerOrFunctionIsRejected) {
    Derived* none = nullptr;
    void (*noFunction)() = nullptr;
    // The error comes on construction, so a null owner is reported where the listener is made and
    // not later, when the event is raised.
    EXPECT_THROW(Listener<>(none, &Derived::OnDerived), std::invalid_argument);
    // The braces matter. With round brackets this statement would declare a new variable called
    // noFunction instead of building a listener from the pointer.
    EXPECT_THROW(Listener<>{noFunction}, std::invalid_argument);
}

TEST(ListenerTest, KeyedListenerIsRemovableByAFreshKey) {
    int runs = 0;
    // Only the addresses of these two serve as the key; their values are not read. They must be
    // distinct objects that live as long as the subscription is meant to be found.
    int owner = 0, tag = 0;
    EventHelper::Event<> evt;
    evt.AddListener_NonPersistent(Listener<>::Keyed(&owner, &tag, [&] { ++runs; }));
    evt.Invoke();
    // The empty lambda is never run; it only fills the callable's place so that the key can be
    // matched.
    evt.RemoveListener_NonPersistent(Listener<>::Keyed(&owner, &tag, [] {}));
    evt.Invoke();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(evt.NonPersistentActionCount(), 0);
}

}  // namespace

// ---- Many listeners coming and going, checked against a plain model ----

// The reference: listener sets as immutable vectors, every change copying the set (the simplest form of
// the rules). Keys stand for listeners; a key of kReentrant or more, when it runs, changes the event
// itself (adds, removes, clears or raises again), so passes see changes made under them, nested passes
// included.
constexpr int kKeys = 48;
// Keys 40 to 47 change the event when they run, and keys 0 to 39 only leave their number in the
// log.
constexpr int kReentrant = 40;

// The vectors are never changed once published. A pass that holds a copy of the pointer therefore
// keeps its own view of the set, whatever the listeners do meanwhile.
struct Model {
    std::shared_ptr<const std::vector<int>> persistent = std::make_shared<std::vector<int>>();
    std::shared_ptr<const std::vector<int>> removable = std::make_shared<std::vector<int>>();

    void AddRemovable(int key) {
        auto next = std::make_shared<std::vector<int>>(*removable);
        next->push_back(key);
        removable = next;
    }
    void Remove(int key) {
        auto next = std::make_shared<std::vector<int>>(*removable);
        // The reverse search finds the last copy. base() of a reverse iterator points one place
        // past its element, hence the step back with prev. Removing 3 from 3, 5, 3 finds index 2,
        // base() is the end, and index 2 is erased. An absent key returns early and keeps the
        // current set.
        auto last = std::find(next->rbegin(), next->rend(), key);
        if (last == next->rend()) return;
        next->erase(std::prev(last.base()));
        removable = next;
    }
    void RemoveAll() { removable = std::make_shared<std::vector<int>>(); }
};

// Drives the real event or the model with the same choices: each side has its own generator with the
// same seed, and both make their choices in the same order as long as they behave alike.
template <bool kReal>
class Driver {
  public:
    explicit Driver(unsigned seed) : m_random(seed) {}

    // Out of 100 picks, 42 add, 43 remove, 2 clear, 2 add a persistent listener and 11 raise. A
    // raise at depth 3 or more is skipped, which stops the recursion: step 0 raises at depth 1,
    // its listeners may raise at 2, theirs at 3, and those no further.
    void Op(int depth) {
        const unsigned pick = m_random() % 100;
        // The key is drawn even for picks that ignore it, so every operation uses up exactly two
        // numbers. The draws stay in separate statements because their order has to be the same on
        // both sides.
        const int key = static_cast<int>(m_random() % kKeys);
        if (pick < 42) {
            Add(key);
        } else if (pick < 85) {
            Remove(key);
        } else if (pick < 87) {
            Clear();
        } else if (pick < 89) {
            AddPersistent(key);
        } else if (depth < 3) {
            Raise(depth + 1);
        }
    }
    void Raise(int depth) {
        m_log.push_back(-1);  // marks each pass's start
        if constexpr (kReal) {
            // The depth travels as the payload, so each listener knows how deeply its pass is
            // nested.
            m_event.Invoke(depth);
        } else {
            // The local copy of the pointer keeps this vector alive while Run may replace the one
            // in the model. Looping over m_model.persistent directly could leave the loop on a
            // destroyed vector.
            const auto persistent = m_model.persistent;
            for (int key : *persistent) Run(key, depth);
            // This is read after the persistent loop and not beside the first copy, following the
            // rule that the removable set is fixed only when its own pass begins.
            const auto removable = m_model.removable;
            for (int key : *removable) Run(key, depth);
        }
    }
    int Count() const {
        if constexpr (kReal) return m_event.NonPersistentActionCount();
        return static_cast<int>(m_model.removable->size());
    }
    const std::vector<int>& Log() const { return m_log; }

  private:
    // A new listener is built on every call, yet all those for one key are equal, since the key is
    // this driver and the address of the tag. Remove depends on that. The lambda holds this, so a
    // driver must not be copied or moved once it has subscribed.
    Listener<int> Of(int key) {
        return Listener<int>::Keyed(this, &m_tags[key], [this, key](int depth) { Run(key, depth); });
    }
    void Run(int key, int depth) {
        // The key is logged before its operation runs, so whatever a nested raise writes follows
        // the listener that caused it.
        m_log.push_back(key);
        if (key >= kReentrant) Op(depth);
    }
    void Add(int key) {
        if constexpr (kReal)
            m_event.AddListener_NonPersistent(Of(key));
        else
            m_model.AddRemovable(key);
    }
    void AddPersistent(int key) {
        // Only plain listeners persist, so the persistent set stays small and passes stay finite.
        key %= kReentrant;
        // A key such as 45 has become 5 by now on both sides, so the real event and the model add
        // the same plain listener.
        if constexpr (kReal)
            m_event.AddListener_Persistent(Of(key));
        else {
            // The set is copied and replaced, never edited in place, so a persistent pass in
            // progress in the model does not see the new key.
            auto next = std::make_shared<std::vector<int>>(*m_model.persistent);
            next->push_back(key);
            m_model.persistent = next;
        }
    }
    void Remove(int key) {
        if constexpr (kReal)
            m_event.RemoveListener_NonPersistent(Of(key));
        else
            m_model.Remove(key);
    }
    void Clear() {
        if constexpr (kReal)
            m_event.RemoveAllListener();
        else
            m_model.RemoveAll();
    }

    std::mt19937 m_random;
    // The array exists for the addresses of its elements, one distinct tag for each key.
    char m_tags[kKeys] = {};
    std::vector<int> m_log;
    EventHelper::Event<int> m_event;
    // Both members exist in either form of the driver, and kReal decides which of them is used.
    Model m_model;
};

TEST(EventChurnTest, ManyListenersComingAndGoingKeepTheRulesOfOrderAndPasses) {
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        Driver<true> real(seed);
        Driver<false> model(seed);
        for (int step = 0; step < 3000; ++step) {
            real.Op(0);
            model.Op(0);
            // Comparing after every step stops at the first difference and names its seed and
            // step. Past that point the two generators would no longer be making the same choices,
            // so later differences would mean little.
            ASSERT_EQ(real.Count(), model.Count()) << "seed " << seed << " step " << step;
            ASSERT_EQ(real.Log(), model.Log()) << "seed " << seed << " step " << step;
        }
        // Two empty logs would be equal too, so this makes sure that the run really exercised the
        // event.
        EXPECT_GT(real.Log().size(), 1000u) << "the run raised the event and called listeners";
    }
}

TEST(EventChurnTest, RemovingMostOfManyListenersKeepsTheRestInOrderWithTheirDuplicates) {
    // 300 subscriptions of 60 listeners (each five times), then four in five taken out in a scattered
    // order between raises: the rest still run in order of adding, each removal taking the last copy.
    std::vector<int> calls;
    char tags[60] = {};
    // Every call makes a new listener whose key is the shared log and the tag of that number, so
    // of(key) can be used both to add and to remove.
    auto of = [&](int key) {
        return Listener<>::Keyed(&calls, &tags[key], [&calls, key] { calls.push_back(key); });
    };
    EventHelper::Event<> evt;
    std::vector<int> model;
    for (int i = 0; i < 300; ++i) {
        // The keys run from 0 to 59 five times over, so copies of a listener lie 60 places apart
        // and taking the wrong copy changes the order.
        evt.AddListener_NonPersistent(of(i % 60));
        model.push_back(i % 60);
    }
    std::mt19937 random(7);
    for (int round = 0; round < 240; ++round) {
        const int key = static_cast<int>(random() % 60);
        evt.RemoveListener_NonPersistent(of(key));
        // The draw may name a key whose copies are all gone. The event must then ignore the
        // removal, just as the model skips the erase.
        auto last = std::find(model.rbegin(), model.rend(), key);
        if (last != model.rend()) model.erase(std::prev(last.base()));
        // Raising only at rounds 0, 40, 80 and so on lets 40 removals pile up between checks, so
        // the event has to cope with many gaps at once and not just one at a time.
        if (round % 40 == 0) {
            calls.clear();
            evt.Invoke();
            ASSERT_EQ(calls, model) << "round " << round;
        }
    }
    calls.clear();
    evt.Invoke();
    EXPECT_EQ(calls, model);
    EXPECT_EQ(evt.NonPersistentActionCount(), static_cast<int>(model.size()));
}
