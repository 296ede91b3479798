/*
 * Checks how a press on the screen becomes a tap on a board cell. The fixture builds a small
 * scene, loads a level and records bus events; a test projects a world point through the camera,
 * queues a finger there, runs a frame and compares the recorded names. The input system supplies
 * the pointer and pan events, and the controller adds a tap when the ray from the camera meets a
 * character first. The tests then change one condition at a time, such as what lies in the ray's
 * way, the state of the level or the presence of a camera.
 */
#include "board/InputController.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "InputJournal.h"
#include "board/Character.h"
#include "board/GridElement.h"
#include "board/GridElementTapEvent.h"
#include "board/InputSystem.h"
#include "content/CharacterTemplateBuilder.h"
#include "elements/BombExplodeTriggerEvent.h"
#include "flow/GameStateSystem.h"
#include "flow/LevelData.h"
#include "flow/LevelLoadedEvent.h"
#include "framework/EventManager.h"
#include "framework/Orca.h"
#include "platform/camera/Camera.h"
#include "platform/input/TouchInput.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Button.h"
#include "platform/ui/UiTestScene.h"
#include "support/FrameworkTest.h"

namespace OrcaWorks::TrailKnot::Inputs {
namespace {

using Names = Testing::InputJournal::Names;
using Platform::Vector2;
using Platform::Vector3;
using Systems::GameStateSystem;

// A board of one row seen from above by the main camera: a character in cell (0, 0), a crate with a collider
// but no character at x = 1, cell (2, 0) empty. World x follows columns.
class InputControllerTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        CreateRegistry();
        states = Systems::Orca::GetSystem<GameStateSystem>();
        Systems::Orca::GetSystem<Systems::InputSystem>();

        Platform::GameObject* cameraObject = Platform::GameObject::Create("Main Camera");
        cameraObject->SetTag(Platform::Camera::MAIN_CAMERA_TAG);
        // Ten units above x = 1, the middle of the row, so that cells 0 and 2 lie equally far to
        // either side of the view's centre.
        cameraObject->GetTransform().SetPosition({1.0f, 10.0f, 0.0f});
        // The view goes straight down, so world up would be parallel to it and could not settle
        // the roll. Forward is given as the up direction instead, which makes +z point up the
        // screen.
        cameraObject->GetTransform().SetRotation(
            Platform::Quaternion::LookRotation(Vector3::Down(), Vector3::Forward()));
        camera = cameraObject->AddComponent<Platform::Camera>();

        const Content::CharacterTemplateBuilder characters;
        character = Platform::Instantiate(characters.Build(0), Vector3::Zero(), Platform::Quaternion::Identity())
                        ->GetComponent<Characters::Character>();
        // The cell has to be told who stands on it; placing the character at the origin does not
        // link the two. Cell (2, 0) gets no character and serves as the empty cell.
        AddCell({0, 0})->SetCharacter(character);
        AddCell({2, 0});
        Platform::GameObject* crate = Platform::GameObject::Create("Crate");
        crate->GetTransform().SetPosition({1.0f, 0.5f, 0.0f});
        crate->AddComponent<Platform::BoxCollider>();

        controller = Platform::GameObject::Create("InputController")->AddComponent<InputController>();
        // Built here and not with the fixture, because its constructor registers handlers on the
        // bus.
        journal.emplace();
        journal->Record<Grids::GridElementTapEvent>([](const Grids::GridElementTapEvent& e) {
            // The cell goes into the record, so comparing with "GridElementTapEvent 0,0" also
            // proves that the right cell was tapped.
            const Platform::Vector2Int cell = e.GetGridElement()->GridPos();
            return "GridElementTapEvent " + std::to_string(cell.x) + "," + std::to_string(cell.y);
        });
        // Sent last, when the systems, the controller and the journal are all in place to hear it.
        // Every test therefore begins with a loaded level that has not been touched yet.
        LoadLevel();
    }
    void TearDown() override {
        // Dropping the journal unregisters its handlers before the base class tears down. Left to
        // the fixture's destructor, that would happen only afterwards.
        journal.reset();
        FrameworkTest::TearDown();
    }

    static Grids::GridElement* AddCell(Platform::Vector2Int gridPos) {
        Platform::GameObject* object = Platform::GameObject::Create("GridElement");
        // The grid's y becomes world z, and the ground lies at height 0: cell (2, 0) stands at (2,
        // 0, 0).
        object->GetTransform().SetPosition({static_cast<float>(gridPos.x), 0.0f, static_cast<float>(gridPos.y)});
        auto* cell = object->AddComponent<Grids::GridElement>();
        cell->Init(gridPos);
        return cell;
    }
    static void LoadLevel() {
        Systems::EventManager::Send(Systems::LevelLoadedEvent::Create(std::make_shared<Systems::LevelData>(), {}));
    }

    // Where a world point shows on the screen.
    Vector2 ScreenPointOf(Vector3 world) const {
        // The z part is dropped, as a touch has only a place on the screen.
        const Vector3 screen = camera->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    // Aims half a unit above the ground at the character's cell, not at the ground point itself.
    Vector2 CharacterPoint() const { return ScreenPointOf({0.0f, 0.5f, 0.0f}); }
    // A press and its release, one frame each; returns what the press sent, pan updates left out.
    Names Touch(Vector2 point) {
        Platform::TouchInput::Current().QueuePointerDown(0, point);
        RunFrames(1);
        // The names are taken before the finger goes up, so the events of the release cannot get
        // into the result.
        Names sent;
        // A prefix test is needed because the finger index follows the event name, as in
        // "PanExecutingEvent 0".
        for (const std::string& name : journal->Take())
            if (name.rfind("PanExecutingEvent", 0) != 0) sent.push_back(name);
        Platform::TouchInput::Current().QueuePointerUp(0, point);
        RunFrames(1);
        // Throws away what the release sent. Otherwise the next call would return it in front of
        // its own events.
        journal->Take();
        return sent;
    }
    // Looks at the start of the name alone, so a tap on any cell counts. Tests that care about the
    // cell compare the whole list.
    static bool Tapped(const Names& sent) {
        for (const std::string& name : sent)
            if (name.rfind("GridElementTapEvent", 0) == 0) return true;
        return false;
    }

    GameStateSystem* states = nullptr;
    Platform::Camera* camera = nullptr;
    Characters::Character* character = nullptr;
    InputController* controller = nullptr;
    std::optional<Testing::InputJournal> journal;
};

TEST_F(InputControllerTest, FirstTouchOnACharacterStartsPlayThenTapsItsCell) {
    // The tap stands between the pointer event and the start of the pan, and play has already
    // started by then. The order of this list is part of what is tested.
    EXPECT_EQ(Touch(CharacterPoint()), (Names{"FirstInputEvent", "GamePlayingEvent", "PointerDownEvent 0",
                                              "GridElementTapEvent 0,0", "PanBeganEvent 0"}));
    // The first-input and play-start events are gone on the second touch, since both belong to the
    // first touch of a level.
    EXPECT_EQ(Touch(CharacterPoint()), (Names{"PointerDownEvent 0", "GridElementTapEvent 0,0", "PanBeganEvent 0"}));
}

TEST_F(InputControllerTest, OnlyACharacterNearestToTheCameraIsTapped) {
    struct Case {
        const char* what;
        Vector3 world;
    };
    const Case cases[] = {
        {"an object without a character", {1.0f, 0.5f, 0.0f}},
        {"an empty cell", {2.0f, 0.0f, 0.0f}},
        {"nothing at all", {0.0f, 0.0f, 3.0f}},
    };
    for (const Case& c : cases) {
        const Names sent = Touch(ScreenPointOf(c.world));
        EXPECT_FALSE(Tapped(sent)) << c.what;
        // The press is searched for and the lists are not compared whole, because they differ: the
        // first case also starts play, while the later ones do not.
        EXPECT_NE(std::find(sent.begin(), sent.end(), "PointerDownEvent 0"), sent.end()) << c.what;
    }

    // A crate moved between the camera and the character takes the ray.
    Platform::GameObject* lid = Platform::GameObject::Create("Lid");
    // Three units up puts the lid above the character and below the camera at height 10. It has a
    // collider but no character, so hitting it must not fall through to what is beneath.
    lid->GetTransform().SetPosition({0.0f, 3.0f, 0.0f});
    lid->AddComponent<Platform::BoxCollider>();
    EXPECT_FALSE(Tapped(Touch(CharacterPoint())));
    // Taking the lid away again shows that it alone had blocked the tap; the scene is otherwise
    // unchanged.
    lid->SetActive(false);
    EXPECT_TRUE(Tapped(Touch(CharacterPoint())));
}

TEST_F(InputControllerTest, TouchOverAButtonDoesNotReachTheBoard) {
    Platform::Canvas* canvas = Testing::MakeCanvas("Hud");
    const Vector2 point = CharacterPoint();
    // A square of 100 by 100 centred on the character's screen point, so the same touch would hit
    // the character if the button let it through.
    Testing::MakeImage(canvas->GetGameObject(), "Shop", {point.x - 50, point.y - 50, 100, 100})
        ->GetGameObject()
        .AddComponent<Platform::Button>();

    // Even the pointer event is absent, so the touch is held back before the controller could hear
    // of it.
    EXPECT_EQ(Touch(point), Names{});
    EXPECT_FALSE(states->IsGamePlaying()) << "a button press does not start play";
}

TEST_F(InputControllerTest, NoTapsOnceTheLevelIsDecided) {
    // Uses up the first touch of the level, so the list after the failure holds no play-start
    // events.
    Touch(CharacterPoint());
    states->FailGame();
    EXPECT_EQ(Touch(CharacterPoint()), (Names{"PointerDownEvent 0", "PanBeganEvent 0"}));
    LoadLevel();
    EXPECT_TRUE(Tapped(Touch(CharacterPoint()))) << "the next level takes taps again";
    // The touch just above has put the new level into play, so winning is tried from the same
    // state as failing was.
    states->WinGame();
    EXPECT_FALSE(Tapped(Touch(CharacterPoint())));
}

TEST_F(InputControllerTest, NoTapsAfterABombExplodesUntilTheNextLevelHasLoaded) {
    Touch(CharacterPoint());
    LevelElements::BombExplodeTriggerEvent::Create();
    // No frame has run since the event, so the flag must drop at once and not on the next update.
    EXPECT_FALSE(controller->IsInputActive());
    EXPECT_EQ(Touch(CharacterPoint()), (Names{"PointerDownEvent 0", "PanBeganEvent 0"}))
        << "pointer events are still published";
    LoadLevel();
    EXPECT_TRUE(controller->IsInputActive());
    // A full list again, first-input event included: loading a level restores taps and also makes
    // the next touch a first touch.
    EXPECT_EQ(Touch(CharacterPoint()), (Names{"FirstInputEvent", "GamePlayingEvent", "PointerDownEvent 0",
                                              "GridElementTapEvent 0,0", "PanBeganEvent 0"}));
}

TEST_F(InputControllerTest, MainCameraIsLookedUpAgainOnceTheOldOneIsGone) {
    const Vector2 point = CharacterPoint();
    // Lets the controller use the first camera before it is destroyed, so that a reference kept
    // from this touch would be stale in the next one.
    Touch(point);
    // The pose is copied now because the camera cannot be asked for it once its object is gone.
    const Platform::Vector3 position = camera->GetTransform().Position();
    const Platform::Quaternion rotation = camera->GetTransform().Rotation();
    camera->GetGameObject().DestroyImmediate();
    camera = nullptr;  // gone with its object, so the press point was taken while it lived
    EXPECT_FALSE(Tapped(Touch(point)));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning,
                             "There is no main camera to cast the touch from; the touch is ignored."));

    Platform::GameObject* replacement = Platform::GameObject::Create("Main Camera");
    replacement->SetTag(Platform::Camera::MAIN_CAMERA_TAG);
    replacement->GetTransform().SetPosition(position);
    replacement->GetTransform().SetRotation(rotation);
    // With the same tag and pose as the old camera, the character's world point can be projected
    // through the new one for the last touch.
    camera = replacement->AddComponent<Platform::Camera>();
    EXPECT_TRUE(Tapped(Touch(CharacterPoint())));
}

TEST_F(InputControllerTest, DisabledControllerIgnoresPresses) {
    controller->SetEnabled(false);
    // Checks for the missing tap alone; the pointer and pan events come from the input system,
    // which stays enabled.
    EXPECT_FALSE(Tapped(Touch(CharacterPoint())));
    controller->SetEnabled(true);
    EXPECT_TRUE(Tapped(Touch(CharacterPoint())));
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Inputs
