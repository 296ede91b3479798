/*
 * Checks the order and the rules by which EventManager calls handlers. Listeners A to D append
 * their names to one shared string, so a whole dispatch reads as text such as "C B A", newest
 * registration first. A listener can carry a reaction that registers, unregisters, sends or throws
 * in the middle of a dispatch, and a second send then shows which registrations are left.
 */
#include "framework/EventManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "support/EngineTest.h"

namespace OrcaWorks::Systems {
namespace {

struct Ping : CustomEvent {};
// Derives from Ping so that a test can send one object under either class.
struct LoudPing : Ping {};
struct Pong : CustomEvent {};

// Writes its name into the shared call list when it handles an event.
class Listener {
public:
    Listener(std::string name, std::string& calls) : name(std::move(name)), calls(calls) {}

    // Runs once, the first time this listener handles a Ping.
    std::function<void()> reaction;

    void Register() { EventManager::RegisterHandler<Ping>(this, &Listener::OnPing); }
    void Unregister() { EventManager::UnregisterHandler<Ping>(this, &Listener::OnPing); }
    void RegisterSecondMethod() { EventManager::RegisterHandler<Ping>(this, &Listener::OnPingAgain); }
    void UnregisterSecondMethod() { EventManager::UnregisterHandler<Ping>(this, &Listener::OnPingAgain); }
    void RegisterLoud() { EventManager::RegisterHandler<LoudPing>(this, &Listener::OnLoud); }
    void RegisterPong() { EventManager::RegisterHandler<Pong>(this, &Listener::OnPong); }

private:
    void OnPing(const Ping&) {
        Note(name);
        // The reaction is emptied before it runs. If it sends a Ping itself, this listener is
        // called again but finds no reaction, so the sends do not nest forever.
        if (reaction) std::exchange(reaction, {})();
    }
    void OnPingAgain(const Ping&) { Note(name + "2"); }
    void OnLoud(const LoudPing&) { Note(name + "!"); }
    void OnPong(const Pong&) { Note(name + "?"); }
    void Note(const std::string& text) { calls += (calls.empty() ? "" : " ") + text; }

    std::string name;
    std::string& calls;
};

class EventManagerTest : public Testing::EngineTest {
public:
    // Public because the free functions Drop and Add use it. Any letter other than A, B or C gives
    // D.
    Listener& Get(char which) { return which == 'A' ? a : which == 'B' ? b : which == 'C' ? c : d; }

protected:
    // Sends one Ping and returns who handled it, in call order.
    std::string SendPing() {
        // Only the outer send clears the string; reactions call EventManager::Send directly, so
        // their calls are added to the same text.
        calls.clear();
        EventManager::Send(Ping{});
        return calls;
    }
    void RegisterABC() {
        a.Register();
        b.Register();
        c.Register();
    }

    // Declared before the listeners, which hold a reference to it.
    std::string calls;
    Listener a{"A", calls};
    Listener b{"B", calls};
    Listener c{"C", calls};
    Listener d{"D", calls};
};

// `firstSend` is the dispatch during which the reaction runs, and `secondSend` shows the
// registrations it left behind.
struct DispatchCase {
    const char* name;
    char reacting;  // the listener whose first call runs the reaction
    std::function<void(EventManagerTest&)> reaction;
    const char* firstSend;
    const char* secondSend;
};

class DispatchTest : public EventManagerTest, public ::testing::WithParamInterface<DispatchCase> {};

TEST_P(DispatchTest, HandlersRunNewestFirstAndChangesDuringADispatchAreSafe) {
    const DispatchCase& p = GetParam();
    RegisterABC();
    // A case with a null reaction gives an empty function, which must not be wrapped, since
    // calling it would throw.
    if (p.reaction) Get(p.reacting).reaction = [this, &p] { p.reaction(*this); };

    EXPECT_EQ(SendPing(), p.firstSend);
    EXPECT_EQ(SendPing(), p.secondSend);
}

// Shorthand for the reactions of the table.
void Drop(EventManagerTest& t, const char* names) {
    for (const char* n = names; *n != '\0'; ++n) t.Get(*n).Unregister();
}
void Add(EventManagerTest& t, char name) { t.Get(name).Register(); }

// A handler removed before its turn is skipped, and one added during a dispatch waits for the
// next. In the last case C and B are called, B swaps A for D, and the first send ends as "C B";
// the second begins with the newest, "D C B".
INSTANTIATE_TEST_SUITE_P(
    Cases, DispatchTest,
    ::testing::Values(
        DispatchCase{"NewestFirst", 'C', nullptr, "C B A", "C B A"},
        DispatchCase{"SelfUnregister", 'C', [](auto& fixture) { Drop(fixture, "C"); }, "C B A", "B A"},
        DispatchCase{"UnregisterTheNextOne", 'C', [](auto& fixture) { Drop(fixture, "B"); }, "C A", "C A"},
        DispatchCase{"UnregisterTheOldest", 'C', [](auto& fixture) { Drop(fixture, "A"); }, "C B", "C B"},
        DispatchCase{"UnregisterAllBelow", 'C', [](auto& fixture) { Drop(fixture, "AB"); }, "C", "C"},
        DispatchCase{"UnregisterEveryone", 'C', [](auto& fixture) { Drop(fixture, "ABC"); }, "C", ""},
        DispatchCase{"RegisterDuringDispatch", 'C', [](auto& fixture) { Add(fixture, 'D'); }, "C B A", "D C B A"},
        DispatchCase{"ReRegisterOneAlreadyCalled", 'B',
                     [](auto& fixture) {
                         // C has already been called and comes back as a new registration. It must
                         // not run twice in this dispatch, and in the next one it is the newest
                         // again.
                         Drop(fixture, "C");
                         Add(fixture, 'C');
                     },
                     "C B A", "C B A"},
        DispatchCase{"SwapTheOldestForANewOne", 'B',
                     [](auto& fixture) {
                         Drop(fixture, "A");
                         Add(fixture, 'D');
                     },
                     "C B", "D C B"}),
    [](const auto& testCase) { return std::string(testCase.param.name); });

TEST_F(EventManagerTest, AnEqualTargetAndMethodIsRegisteredOnce) {
    EXPECT_EQ(SendPing(), "") << "no handlers: nothing happens";
    a.Register();
    a.Register();
    b.Register();
    a.RegisterSecondMethod();
    // The repeated registration of A does not count, but its second method does: A, B and A2 make
    // three.
    EXPECT_EQ(EventManager::HandlerCount<Ping>(), 3u);
    EXPECT_EQ(SendPing(), "A2 B A");

    a.UnregisterSecondMethod();
    // D was never registered, and A's second method is already gone; both calls must leave the
    // other handlers alone.
    d.Unregister();
    a.UnregisterSecondMethod();
    EXPECT_EQ(SendPing(), "B A");
}

TEST_F(EventManagerTest, DispatchGoesByTheClassNamedAtTheSendSite) {
    a.Register();
    b.RegisterLoud();

    const LoudPing loud;
    calls.clear();
    EventManager::Send(loud);
    EXPECT_EQ(calls, "B!");

    calls.clear();
    // The object is still a LoudPing, but the reference makes the send a Ping, so only A is
    // called.
    const Ping& asBase = loud;
    EventManager::Send(asBase);
    EXPECT_EQ(calls, "A");

    calls.clear();
    EventExtensions::Send(std::make_shared<LoudPing>());
    EXPECT_EQ(calls, "B!");
}

TEST_F(EventManagerTest, AnErrorInAHandlerEndsTheDispatchAndReachesTheSender) {
    RegisterABC();
    // B notes its name before it throws, so the text ends at "C B" and A is not reached. The
    // reaction is used up by then, and the next send reaches all three, which shows that the
    // registrations survived the error.
    b.reaction = [] { throw std::runtime_error("handler failed"); };

    calls.clear();
    EXPECT_THROW(EventManager::Send(Ping{}), std::runtime_error);
    EXPECT_EQ(calls, "C B");
    EXPECT_EQ(SendPing(), "C B A");
}

TEST_F(EventManagerTest, ASendInsideAHandlerIsDispatchedCompletelyBeforeTheOuterOneGoesOn) {
    RegisterABC();
    d.RegisterPong();
    c.reaction = [] {
        EventManager::Send(Pong{});
        EventManager::Send(Ping{});
    };

    // C is noted and its reaction sends Pong, giving "D?", then a whole Ping, "C B A"; only after
    // that does the outer dispatch go on with "B A". D is registered for Pong alone and so is
    // missing from both Pings.
    EXPECT_EQ(SendPing(), "C D? C B A B A");
}

}  // namespace
}  // namespace OrcaWorks::Systems
