/*
 * Drives the input system with queued finger events and checks what it publishes, frame by frame
 * and in exact order. Each helper queues at most one change, runs one frame and empties the
 * journal, so a returned list belongs to that frame alone. The fixture loads no level: a test does
 * so itself, because the system stays silent until then. The tests follow a touch from the first
 * press of a level through pan and release, then cover touches over a button, two fingers and the
 * system's removal.
 */
#include "board/InputSystem.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "InputJournal.h"
#include "flow/GameStateSystem.h"
#include "flow/LevelData.h"
#include "flow/LevelLoadedEvent.h"
#include "flow/LevelUnloadedEvent.h"
#include "framework/EventManager.h"
#include "framework/Orca.h"
#include "platform/input/TouchInput.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiTestScene.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::Systems {
namespace {

using Names = Testing::InputJournal::Names;
using Platform::Vector2;

constexpr Vector2 BOARD_POINT{540, 900};
// Lies inside the button that AddButton puts over heights 1700 to 1920; the board point at 900
// lies outside it.
constexpr Vector2 BUTTON_POINT{540, 1800};

class InputSystemTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        CreateRegistry();
        states = Orca::GetSystem<GameStateSystem>();
        input = Orca::GetSystem<InputSystem>();
        journal.emplace();
    }
    void TearDown() override {
        // Unregisters the journal's handlers before the base class tears down, which the fixture's
        // destructor would do too late.
        journal.reset();
        FrameworkTest::TearDown();
    }

    // An empty level is enough, since these tests need the event and not its contents.
    static void LoadLevel() { EventManager::Send(LevelLoadedEvent::Create(std::make_shared<LevelData>(), {})); }
    static Platform::TouchInput& touch() { return Platform::TouchInput::Current(); }
    // One frame with a finger going down (or up) at `point`; returns what was sent in it.
    Names Down(int finger, Vector2 point) {
        touch().QueuePointerDown(finger, point);
        return Frame();
    }
    Names Up(int finger, Vector2 point) {
        touch().QueuePointerUp(finger, point);
        return Frame();
    }
    // Also stands alone as a frame in which no finger changes, to see what a held finger sends.
    Names Frame() {
        RunFrames(1);
        return journal->Take();
    }
    // A button across the top of the screen, on an overlay canvas.
    static void AddButton() {
        Platform::Canvas* canvas = Testing::MakeCanvas("Hud");
        Testing::MakeImage(canvas->GetGameObject(), "Settings", {0, 1700, 1080, 220})
            ->GetGameObject()
            .AddComponent<Platform::Button>();
    }

    GameStateSystem* states = nullptr;
    InputSystem* input = nullptr;
    std::optional<Testing::InputJournal> journal;
};

TEST_F(InputSystemTest, FirstTouchOfALevelStartsPlayBeforeThePressIsPublished) {
    LoadLevel();
    EXPECT_TRUE(input->IsEnabled());
    // The press is handled before the finger's update, so the first pan update comes in the same
    // frame as the press.
    EXPECT_EQ(Down(0, BOARD_POINT), (Names{"FirstInputEvent", "GamePlayingEvent", "PointerDownEvent 0",
                                           "PanBeganEvent 0", "PanExecutingEvent 0"}));
    EXPECT_TRUE(states->IsGamePlaying());
    EXPECT_TRUE(input->IsDragActive());

    EXPECT_EQ(Frame(), Names{"PanExecutingEvent 0"});
    // On release the order is the other way round: the update of that frame still goes out, then
    // the finger-up, the end of the pan and last the tap.
    EXPECT_EQ(Up(0, BOARD_POINT),
              (Names{"PanExecutingEvent 0", "PointerUpEvent 0", "PanEndedEvent 0", "PointerTapEvent 0"}));
    EXPECT_FALSE(input->IsDragActive());

    EXPECT_EQ(Down(0, BOARD_POINT), (Names{"PointerDownEvent 0", "PanBeganEvent 0", "PanExecutingEvent 0"}))
        << "play starts once per level";
    EXPECT_EQ(states->GamesStarted(), 1);

    LoadLevel();
    // Finger 0 is still down from the check before the load. It is lifted here, and its events
    // taken, so the next list holds finger 1 alone.
    Up(0, BOARD_POINT);
    EXPECT_EQ(Down(1, BOARD_POINT), (Names{"FirstInputEvent", "GamePlayingEvent", "PointerDownEvent 1",
                                           "PanBeganEvent 1", "PanExecutingEvent 1"}))
        << "a new level waits for its own first touch";
    EXPECT_EQ(states->GamesStarted(), 2);
}

TEST_F(InputSystemTest, NothingIsPublishedOutsideALoadedLevel) {
    EXPECT_FALSE(input->IsEnabled());
    // The touch is dropped altogether, not kept for later: no game has started after it, as the
    // count below confirms.
    EXPECT_EQ(Down(0, BOARD_POINT), Names{});
    EXPECT_EQ(Up(0, BOARD_POINT), Names{});
    EXPECT_EQ(states->GamesStarted(), 0);

    LoadLevel();
    Down(0, BOARD_POINT);
    // Sent while finger 0 is down, the harder case, as a pan is then in progress and has to fall
    // silent without an end event.
    EventManager::Send(LevelUnloadedEvent::Create());
    EXPECT_FALSE(input->IsEnabled());
    EXPECT_EQ(Frame(), Names{}) << "no pan updates";
    EXPECT_EQ(Up(0, BOARD_POINT), Names{}) << "no finger-up either";
    EXPECT_EQ(Down(1, BOARD_POINT), Names{});
}

TEST_F(InputSystemTest, TouchStartingOverAControlOnlyReportsItsRelease) {
    AddButton();
    LoadLevel();
    // Where the finger goes down decides about the whole touch, so holding it sends nothing
    // either.
    EXPECT_EQ(Down(0, BUTTON_POINT), Names{});
    EXPECT_FALSE(input->IsFirstInputGiven());
    EXPECT_FALSE(input->IsDragActive());
    EXPECT_EQ(Frame(), Names{});
    EXPECT_EQ(Up(0, BUTTON_POINT), Names{"PointerUpEvent 0"}) << "no pan ends and no tap is published";
    EXPECT_EQ(states->GamesStarted(), 0);

    // The touch on the button did not use up the level's first input; the next one on the board
    // still does that.
    EXPECT_EQ(Down(0, BOARD_POINT).front(), "FirstInputEvent");
}

TEST_F(InputSystemTest, EveryFingerBeginsThePanAndTheFirstReleaseEndsIt) {
    LoadLevel();
    Down(0, BOARD_POINT);
    // Both fingers send updates once the second is down, in the order of their index.
    EXPECT_EQ(Down(1, {100, 100}),
              (Names{"PointerDownEvent 1", "PanBeganEvent 1", "PanExecutingEvent 0", "PanExecutingEvent 1"}));
    EXPECT_EQ(Up(1, {100, 100}), (Names{"PanExecutingEvent 0", "PanExecutingEvent 1", "PointerUpEvent 1",
                                        "PanEndedEvent 1", "PointerTapEvent 1"}));
    EXPECT_EQ(Frame(), Names{}) << "the pan is over though finger 0 is still down";
    // Run without emptying the journal, so any event sent during these 30 frames would show up in
    // the next list and fail it.
    RunFrames(30);
    EXPECT_EQ(Up(0, BOARD_POINT), Names{"PointerUpEvent 0"}) << "held too long for a tap";
}

TEST_F(InputSystemTest, DestroyedSystemLeavesTheTouchLibraryAndTheBus) {
    LoadLevel();
    // From here on the pointer in the fixture is stale and must not be used; the checks below go
    // through the touch library and the bus.
    input->GetGameObject().DestroyImmediate();
    EXPECT_EQ(touch().OnFingerDown().Count(), 0u);
    EXPECT_EQ(touch().OnFingerUpdate().Count(), 0u);
    EXPECT_EQ(touch().OnFingerTap().Count(), 0u);
    EXPECT_EQ(touch().OnFingerUp().Count(), 0u);
    // The journal does not listen to level events, so it adds nothing to these two counts.
    EXPECT_EQ(EventManager::HandlerCount<LevelLoadedEvent>(), 1u) << "only the game-state system's";
    EXPECT_EQ(EventManager::HandlerCount<LevelUnloadedEvent>(), 0u);
    EXPECT_EQ(Down(0, BOARD_POINT), Names{});
}

}  // namespace
}  // namespace OrcaWorks::Systems
