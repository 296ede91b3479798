/*
 * Checks which handlers the event bus calls, and in which order, as EventSubscriptions sets are
 * filled, cleared, refilled and destroyed. Listeners append their names to one shared string; Send
 * empties it, sends one record and returns it, so a result such as "C B A" states both who ran and
 * when. The bus calls the newest handler first, and the expected orders rest on that. A
 * parameterised test clears sets from inside a running dispatch, and the closing tests tie a set
 * to the life of a component and of a system.
 */
#include "framework/EventSubscriptions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "framework/BaseSystem.h"
#include "framework/EventManager.h"
#include "framework/Orca.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "support/EngineTest.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::Systems {
namespace {

struct Ping : CustomEvent {};
struct Pong : CustomEvent {};

// A listener holding one set; it writes its name into the shared call list for each record it handles.
class Listener {
public:
    Listener(std::string name, std::string& calls) : name(std::move(name)), calls(calls) {}
    virtual ~Listener() = default;

    // Runs at this listener's next Ping, once.
    std::function<void()> reaction;
    EventSubscriptions subscriptions;

    void OnPing(const Ping&) {
        Note(name);
        // The exchange empties the member before the call, so a later event cannot run the
        // reaction again. The name is noted first, so a listener that clears its own set here
        // still shows up in the string.
        if (reaction) std::exchange(reaction, {})();
    }
    void OnPong(const Pong&) { Note(name + "?"); }
    void OnEither() {
        // The star tells a call made through AddForEach from a direct OnPing call, which leaves
        // the bare name; OnPong marks its calls with a question mark.
        Note(name + "*");
        if (reaction) std::exchange(reaction, {})();
    }

private:
    void Note(const std::string& text) { calls += (calls.empty() ? "" : " ") + text; }

    std::string name;
    std::string& calls;
};

// Its handler is declared in the base; the bus's target is still the derived object.
class DerivedListener : public Listener {
public:
    using Listener::Listener;
};

class EventSubscriptionsTest : public Testing::EngineTest {
public:
    Listener& Get(char which) { return which == 'A' ? a : which == 'B' ? b : c; }

protected:
    template <typename E>
    std::string Send() {
        // Without this the result would also hold the names from earlier sends.
        calls.clear();
        EventManager::Send(E{});
        return calls;
    }

    // Declared before the listeners, so it is built first and destroyed last; they keep a
    // reference to it.
    std::string calls;
    Listener a{"A", calls};
    Listener b{"B", calls};
    Listener c{"C", calls};
};

TEST_F(EventSubscriptionsTest, HandlersJoinTheBusInOrderAndClearTakesExactlyThemOff) {
    a.subscriptions.Add(&a, &Listener::OnPing);
    b.subscriptions.Add(&b, &Listener::OnPing);
    b.subscriptions.Add(&b, &Listener::OnPong);
    EventManager::RegisterHandler<Ping>(&c, &Listener::OnPing);  // registered on the bus directly
    EXPECT_EQ(Send<Ping>(), "C B A");

    b.subscriptions.Clear();
    EXPECT_EQ(Send<Ping>(), "C A");
    EXPECT_EQ(Send<Pong>(), "");

    b.subscriptions.Add(&b, &Listener::OnPing);
    EXPECT_EQ(Send<Ping>(), "B C A") << "a re-filled set's handlers are the newest";
}

TEST_F(EventSubscriptionsTest, APairIsHeldOnceSoOneClearRemovesIt) {
    a.subscriptions.Add(&a, &Listener::OnPing);
    a.subscriptions.Add<Ping>(&a, &Listener::OnPing);
    a.subscriptions.AddForEach<Ping, Pong>(&a, &Listener::OnEither);
    a.subscriptions.AddForEach<Ping, Pong>(&a, &Listener::OnEither);
    // Of the four calls above, two repeat a pair already held, so OnPing and OnEither remain for
    // Ping. Naming Ping explicitly makes the same pair as letting the compiler deduce it.
    EXPECT_EQ(EventManager::HandlerCount<Ping>(), 2u);
    EXPECT_EQ(Send<Ping>(), "A* A");

    a.subscriptions.Clear();
    EXPECT_EQ(EventManager::HandlerCount<Ping>(), 0u);
    EXPECT_EQ(EventManager::HandlerCount<Pong>(), 0u);
}

TEST_F(EventSubscriptionsTest, AddingAPairTheBusNoLongerHasRegistersItAgain) {
    a.subscriptions.Add(&a, &Listener::OnPing);
    a.subscriptions.AddForEach<Pong>(&a, &Listener::OnEither);
    // The set is not cleared here. If Add went by the set's own record alone, the second round
    // would be skipped and both sends would return an empty string.
    Platform::Engine::Reset();  // the bus goes with the engine
    a.subscriptions.Add(&a, &Listener::OnPing);
    a.subscriptions.AddForEach<Pong>(&a, &Listener::OnEither);
    EXPECT_EQ(Send<Ping>(), "A");
    EXPECT_EQ(Send<Pong>(), "A*");
}

TEST_F(EventSubscriptionsTest, AMethodOfABaseIsRegisteredForTheDerivedTarget) {
    DerivedListener derived{"D", calls};
    derived.subscriptions.Add(&derived, &Listener::OnPing);
    EXPECT_EQ(Send<Ping>(), "D");

    // The same pair made on the bus by hand is the one the set holds.
    EventManager::UnregisterHandler<Ping, DerivedListener>(&derived, &Listener::OnPing);
    EXPECT_EQ(Send<Ping>(), "");
}

TEST_F(EventSubscriptionsTest, OneMethodForSeveralEventClassesRunsOncePerRecord) {
    a.subscriptions.AddForEach<Ping, Pong>(&a, &Listener::OnEither);
    b.subscriptions.Add(&b, &Listener::OnPong);
    EXPECT_EQ(Send<Ping>(), "A*");
    EXPECT_EQ(Send<Pong>(), "B? A*");
}

TEST_F(EventSubscriptionsTest, DestroyingTheSetLeavesNoHandlerBehind) {
    {
        Listener brief{"X", calls};
        brief.subscriptions.Add(&brief, &Listener::OnPing);
        brief.subscriptions.AddForEach<Pong>(&brief, &Listener::OnEither);
    }
    // Counted after the scope closes: nobody called Clear, so the destruction of the set has to do
    // the removal.
    EXPECT_EQ(EventManager::HandlerCount<Ping>(), 0u);
    EXPECT_EQ(EventManager::HandlerCount<Pong>(), 0u);
}

// One reaction run in the middle of a send. firstSend lists the calls of that send, secondSend
// those of the next, which shows who is still on the bus; both are written without stars.
struct ClearCase {
    const char* name;
    bool relays;                                            // A, B and C listen through AddForEach instead of Add
    std::function<void(EventSubscriptionsTest&)> reaction;  // run by C, the first one called
    const char* firstSend;
    const char* secondSend;
};

class ClearDuringSendTest : public EventSubscriptionsTest, public ::testing::WithParamInterface<ClearCase> {};

TEST_P(ClearDuringSendTest, ASetClearedDuringASendKeepsTheRestOfTheDispatch) {
    const ClearCase& p = GetParam();
    // Added last, C is called first, so A and B are still waiting for their turn when its reaction
    // runs.
    for (Listener* listener : {&a, &b, &c}) {
        if (p.relays)
            listener->subscriptions.AddForEach<Ping>(listener, &Listener::OnEither);
        else
            listener->subscriptions.Add(listener, &Listener::OnPing);
    }
    c.reaction = [this, &p] { p.reaction(*this); };

    const std::string first = Send<Ping>();
    const std::string second = Send<Ping>();
    // Relayed calls carry a star; the order and count are what is compared.
    auto plain = [](std::string text) {
        // "C* B* A*" becomes "C B A", so direct and relayed cases can share expected strings.
        text.erase(std::remove(text.begin(), text.end(), '*'), text.end());
        return text;
    };
    EXPECT_EQ(plain(first), p.firstSend);
    EXPECT_EQ(plain(second), p.secondSend);
}

void ClearSets(EventSubscriptionsTest& t, const char* names) {
    for (const char* n = names; *n != '\0'; ++n) t.Get(*n).subscriptions.Clear();
}

// A handler removed before its turn is skipped, and the others still run. With OwnSet, C has
// already been called, so the first send stays "C B A" and the next gives "B A"; with
// TheNextOnesSet, B goes before its turn, giving "C A" both times; with EverySet nothing follows
// C.
const auto clearCases =
    ::testing::Values(ClearCase{"OwnSet", false, [](auto& t) { ClearSets(t, "C"); }, "C B A", "B A"},
                      ClearCase{"TheNextOnesSet", false, [](auto& t) { ClearSets(t, "B"); }, "C A", "C A"},
                      ClearCase{"EverySet", false, [](auto& t) { ClearSets(t, "ABC"); }, "C", ""},
                      ClearCase{"OwnSetAndRefill", false,
                                [](auto& t) {
                                    ClearSets(t, "C");
                                    // C is back on the bus as the newest handler while the send is
                                    // still running, yet must not be called again in it: the first
                                    // result holds a single C.
                                    t.Get('C').subscriptions.Add(&t.Get('C'), &Listener::OnPing);
                                },
                                "C B A", "C B A"},
                      ClearCase{"OwnRelay", true, [](auto& t) { ClearSets(t, "C"); }, "C B A", "B A"},
                      ClearCase{"EveryRelay", true, [](auto& t) { ClearSets(t, "ABC"); }, "C", ""});

INSTANTIATE_TEST_SUITE_P(Cases, ClearDuringSendTest, clearCases,
                         [](const auto& testCase) { return std::string(testCase.param.name); });

// The way components use a set: filled in OnEnabled, cleared in OnDisabled.
class ListeningComponent : public Platform::Component {
public:
    int pings = 0;

protected:
    void OnEnabled() override { subscriptions.Add(this, &ListeningComponent::OnPing); }
    void OnDisabled() override { subscriptions.Clear(); }

private:
    void OnPing(const Ping&) { ++pings; }
    EventSubscriptions subscriptions;
};

class SubscriptionLifetimeTest : public Testing::FrameworkTest {};

TEST_F(SubscriptionLifetimeTest, AComponentListensExactlyWhileItIsActiveAndEnabled) {
    Platform::GameObject* object = Platform::GameObject::Create("Listener");
    auto* listener = object->AddComponent<ListeningComponent>();
    // No frame has been run since AddComponent, so the component must have been enabled, and its
    // handler added, within that call.
    EventManager::Send(Ping{});
    EXPECT_EQ(listener->pings, 1);

    listener->SetEnabled(false);
    EventManager::Send(Ping{});
    object->SetActive(false);
    // Enabling on an inactive object must not reach OnEnabled yet; that waits for SetActive(true)
    // below.
    listener->SetEnabled(true);
    EventManager::Send(Ping{});
    EXPECT_EQ(listener->pings, 1) << "neither a disabled component nor one on an inactive object listens";

    object->SetActive(true);
    EventManager::Send(Ping{});
    EXPECT_EQ(listener->pings, 2);
    EXPECT_EQ(EventManager::HandlerCount<Ping>(), 1u) << "enabled again, registered once";

    object->DestroyImmediate();
    EXPECT_EQ(EventManager::HandlerCount<Ping>(), 0u);
}

// The way systems use a set: filled in Initialize, cleared in DeInitialize.
class ListeningSystem : public BaseSystem<ListeningSystem> {
public:
    void Initialize() override { subscriptions.Add(this, &ListeningSystem::OnPing); }
    void DeInitialize() override { subscriptions.Clear(); }

private:
    void OnPing(const Ping&) {}
    EventSubscriptions subscriptions;
};

TEST_F(SubscriptionLifetimeTest, ASystemDestroyedAfterTheApplicationQuitLeavesNoHandlerOnTheBus) {
    CreateRegistry();
    ASSERT_NE(Orca::GetSystem<ListeningSystem>(), nullptr);
    EXPECT_EQ(EventManager::HandlerCount<Ping>(), 1u);

    // Quitting skips DeInitialize; the set still goes with the system, so no handler outlives its target.
    engine().Quit();
    EXPECT_EQ(EventManager::HandlerCount<Ping>(), 0u);
}

}  // namespace
}  // namespace OrcaWorks::Systems
