/*
 * Checks which control a press reaches and which events it gets, in what order. The tests lay
 * images and buttons on one canvas, send pointer downs and ups to the current EventSystem and
 * compare the strings that the buttons' listeners add to a shared list. The first test goes
 * through TouchInput instead, where queued pointers take effect as a frame runs. A control is
 * chosen at the down and remembered for that pointer, so the up goes to it wherever the finger is
 * by then.
 */
#include "platform/ui/EventSystem.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/TouchInput.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Toggle.h"
#include "platform/ui/UIRaycaster.h"
#include "platform/ui/UiTestScene.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

using Testing::MakeCanvas;
using Testing::MakeImage;

// One overlay canvas with a button at (100, 100)-(300, 200) whose presses are written to `events`.
class EventSystemTest : public Testing::EngineTest {
protected:
    // The canvas has to exist before AddButton is called, because that method hangs the button
    // below it.
    void SetUp() override {
        EngineTest::SetUp();
        canvas = MakeCanvas("Canvas");
        button = AddButton("Button", {100, 100, 200, 100});
    }

    // Each listener writes the button's name and the event, such as "Button down". A button added
    // later covers an earlier one where they overlap.
    Button* AddButton(const std::string& name, Rect area) {
        auto* b = MakeImage(canvas->GetGameObject(), name, area)->GetGameObject().AddComponent<Button>();
        b->OnPointerDown().Add([this, name] { events.push_back(name + " down"); });
        b->OnPointerUp().Add([this, name] { events.push_back(name + " up"); });
        b->OnClick().Add([this, name] { events.push_back(name + " click"); });
        return b;
    }

    // Talks to the event system directly, so a whole press needs no frame.
    void Press(Vector2 down, Vector2 up, int pointer = 0) {
        EventSystem::Current().PointerDown(pointer, down);
        EventSystem::Current().PointerUp(pointer, up);
    }

    Canvas* canvas = nullptr;
    Button* button = nullptr;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(EventSystemTest, ItListensToTheTouchLibraryMarksFingersOnAControlAndPressesItBeforeTheFingerCallbacks) {
    TouchInput& touch = TouchInput::Current();
    std::vector<bool> overGui;
    touch.OnFingerDown().Add([&](const Finger& f) { overGui.push_back(f.IsOverGui()); });
    // Written to the same list as the button's events, so the final comparison shows which of the
    // two came first.
    touch.OnFingerUp().Add([&](const Finger& f) { events.push_back("finger up " + std::to_string(f.Index())); });

    touch.QueuePointerDown(0, {150, 150});
    touch.QueuePointerDown(1, {500, 500});
    RunFrames(1);
    touch.QueuePointerMove(0, {200, 150});
    touch.QueuePointerMove(1, {150, 150});
    RunFrames(1);
    EXPECT_TRUE(touch.GetFingers()[0].IsOverGui());
    // The mark is set when the finger goes down and kept until it is lifted.
    EXPECT_FALSE(touch.GetFingers()[1].IsOverGui());  // moving onto a control later does not change it
    touch.QueuePointerUp(0, {200, 150});
    touch.QueuePointerUp(1, {150, 150});
    RunFrames(1);

    // Both callbacks ran as the fingers went down: finger 0 on the button, finger 1 on empty
    // canvas.
    EXPECT_EQ((std::vector<bool>{true, false}), overGui);
    // Finger 1 went down off the button; the button reacts as the events are applied.
    EXPECT_EQ((Events{"Button down", "Button up", "Button click", "finger up 0", "finger up 1"}), events);
}

TEST_F(EventSystemTest, DownAndUpOnTheSameButtonClickIt) {
    // The finger moves 140 units but stays inside the button, which ends at x = 300, so it is
    // still a click.
    Press({150, 150}, {290, 110});
    EXPECT_EQ((Events{"Button down", "Button up", "Button click"}), events);
}

TEST_F(EventSystemTest, ReleasingElsewhereOrPressingElsewhereIsNoClick) {
    // The button still hears the up, since it holds the press; only the click is left out.
    Press({150, 150}, {500, 500});
    EXPECT_EQ((Events{"Button down", "Button up"}), events);
    events.clear();
    // Nothing was pressed at the down, so the up over the button has no control to go to.
    Press({500, 500}, {150, 150});
    EXPECT_TRUE(events.empty());
}

TEST_F(EventSystemTest, AnImageBelowAButtonRoutesToItAndOneAboveItAbsorbsThePress) {
    MakeImage(button->GetGameObject(), "Label", {0, 0, 50, 50});  // a child, inside the button
    // The label has no control itself, so the press goes up the hierarchy to the button that is
    // its parent.
    Press({120, 120}, {120, 120});
    EXPECT_EQ((Events{"Button down", "Button up", "Button click"}), events);

    events.clear();
    // The cover is a later sibling of the button and so lies above it. It has no control on itself
    // or on a parent, and the press ends there.
    UIImage* cover = MakeImage(canvas->GetGameObject(), "Cover", {0, 0, 1080, 1920});
    Press({150, 150}, {150, 150});
    EXPECT_TRUE(events.empty());

    cover->GetGameObject().AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    Press({150, 150}, {150, 150});
    EXPECT_EQ((Events{"Button down", "Button up", "Button click"}), events);
}

TEST_F(EventSystemTest, TheTopmostOfOverlappingButtonsGetsThePress) {
    // Upper spans x from 200 to 400 and Button from 100 to 300, so x = 250 lies in both.
    AddButton("Upper", {200, 100, 200, 100});
    Press({250, 150}, {250, 150});
    EXPECT_EQ((Events{"Upper down", "Upper up", "Upper click"}), events);
}

TEST_F(EventSystemTest, AButtonThatIsNotInteractableIgnoresPressesButStillCoversThePoint) {
    auto* group = canvas->GetGameObject().AddComponent<CanvasGroup>();
    group->SetInteractable(false);
    Press({150, 150}, {150, 150});
    EXPECT_TRUE(events.empty());
    // A control that is switched off still counts as being under the pointer, although it reacts
    // to nothing.
    EXPECT_TRUE(UIRaycaster::IsPointerOverControl({150, 150}));

    // The group is switched back on, so that only the button's own flag can stop the second press.
    group->SetInteractable(true);
    button->SetInteractable(false);
    Press({150, 150}, {150, 150});
    EXPECT_TRUE(events.empty());
}

TEST_F(EventSystemTest, PointersAreTrackedApartAndAControlDestroyedWhileHeldGetsNothing) {
    Button* other = AddButton("Other", {500, 100, 200, 100});
    EventSystem::Current().PointerDown(1, {150, 150});
    EventSystem::Current().PointerDown(2, {550, 150});
    // Lifting pointer 1 ends its own press only; pointer 2 keeps hold of the other button.
    EventSystem::Current().PointerUp(1, {150, 150});
    EXPECT_EQ((Events{"Button down", "Other down", "Button up", "Button click"}), events);
    EXPECT_EQ(other, EventSystem::Current().PressedControl(2));

    events.clear();
    other->GetGameObject().DestroyImmediate();
    EventSystem::Current().PointerUp(2, {550, 150});
    EXPECT_TRUE(events.empty());
    // The destroyed button is no longer reported as pressed, and its late release adds no event.
    EXPECT_EQ(nullptr, EventSystem::Current().PressedControl(2));
}

TEST_F(EventSystemTest, AClickFlipsAToggleAndItsListenersHearTheNewValue) {
    auto* toggle =
        MakeImage(canvas->GetGameObject(), "Toggle", {500, 500, 100, 100})->GetGameObject().AddComponent<Toggle>();
    std::vector<bool> heard;
    toggle->OnValueChanged().Add([&](bool isOn) { heard.push_back(isOn); });

    Press({550, 550}, {550, 550});
    Press({550, 550}, {550, 550});
    toggle->SetIsOn(true);  // already on: no change, no notice
    toggle->SetIsOnWithoutNotify(false);
    // The toggle starts on, so the first click reports false and the second true. The last call
    // changes the value without a notice, which is why the list ends with true while the toggle is
    // off.
    EXPECT_EQ((std::vector<bool>{false, true}), heard);
    EXPECT_FALSE(toggle->IsOn());
}

}  // namespace
}  // namespace OrcaWorks::Platform
