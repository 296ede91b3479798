// Every shipped board stands centred on the screen, whatever stands beside it (a drone's park point), with cells a
// fingertip wide, and the slot area, the front target group and the next one stand whole on the screen, clear
// of the HUD.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <string>
#include <vector>

#include "board/GridElement.h"
#include "board/GridManager.h"
#include "content/LevelLoader.h"
#include "flow/GameStateSystem.h"
#include "framework/Orca.h"
#include "platform/camera/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "services/GameCameras.h"
#include "session/GameSession.h"
#include "session/SessionTap.h"
#include "session/ShippedLevels.h"
#include "slots/SlotsHandler.h"
#include "slots/TargetSlotsHandler.h"
#include "support/FrameworkTest.h"
#include "ui/GamePlayWindow.h"
#include "ui/WindowSystem.h"

namespace OrcaWorks::TrailKnot::Session {
namespace {

using Platform::Rect;
using Platform::Vector3;

// Each test runs once per shipped level, on a session that holds that level alone. Measurements
// are in screen pixels taken through the session's own camera, so they follow any change to how
// the board is framed.
class BoardFramingTest : public Testing::FrameworkTest, public ::testing::WithParamInterface<std::string> {
protected:
    void SetUp() override {
        Testing::FrameworkTest::SetUp();
        session = std::make_unique<GameSession>(std::vector{Content::LevelLoader::Load(GetParam()).data}, 1);
        session->LoadLevel(0);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests use the board
        // and the camera without checking that the level came up.
        ASSERT_TRUE(session->RunUntilReady());
    }

    Platform::Camera& camera() const { return session->MainCamera(); }

    // Where a drawn piece (a box of its scale around its position) lands on the screen, in pixels.
    Rect ScreenBox(const Platform::MeshRenderer& renderer) const {
        // The box lies flat at the height of the piece's position: its y extent and its rotation
        // are left out. Two opposite corners can bound it only while the world's x and z run along
        // the screen's axes.
        const Vector3 p = renderer.GetTransform().Position();
        const Vector3 half = renderer.GetTransform().LossyScale() * 0.5f;
        const Vector3 low = camera().WorldToScreenPoint({p.x - half.x, p.y, p.z - half.z});
        const Vector3 high = camera().WorldToScreenPoint({p.x + half.x, p.y, p.z + half.z});
        // Taking the smaller corner and the absolute difference keeps width and height from going
        // negative, whichever way a world axis runs on the screen. Overlap relies on that.
        return {std::min(low.x, high.x), std::min(low.y, high.y), std::abs(high.x - low.x), std::abs(high.y - low.y)};
    }

    // The slot area's pieces a player must see: the waiting slots, the front group and the next one.
    std::vector<Rect> SlotBoxes() const {
        const auto* slots = Platform::Engine::Current().Scenes().FindComponent<Slots::SlotsHandler>();
        std::vector<Rect> boxes;
        if (slots == nullptr) return boxes;
        const auto& groups = slots->GetTargetSlotsHandlersList();
        std::vector<Platform::MeshRenderer*> renderers;
        slots->GetGameObject().GetComponentsInChildren(renderers);
        for (const Platform::MeshRenderer* renderer : renderers) {
            // A renderer with no target group above it belongs to the waiting slots and is kept.
            // One inside a group counts only if that group is first or second in the list: with
            // three groups, the third's pieces are dropped, so they may stand off the screen. The
            // size checks come before the indexing because a level may have fewer than two groups
            // left.
            const auto* group = renderer->GetGameObject().GetComponentInParent<Slots::TargetSlotsHandler>();
            const bool shown = group == nullptr || (!groups.empty() && group == groups[0].Get()) ||
                               (groups.size() > 1 && group == groups[1].Get());
            if (shown) boxes.push_back(ScreenBox(*renderer));
        }
        return boxes;
    }

    // Not reset in TearDown, so the session lives until the fixture is destroyed, just before the
    // base class part of it.
    std::unique_ptr<GameSession> session;
};

// The comparisons are strict, so boxes that merely share an edge do not overlap: with one from 0
// to 10 and the other from 10 to 20, 10 < 10 is false.
bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

TEST_P(BoardFramingTest, TheBoardsColumnsAreCentredOnTheScreen) {
    // The extremes start the wrong way round so that the first cell replaces both. With no cells
    // they would cancel out to 0, far from the middle of the screen, and the test would fail.
    float left = std::numeric_limits<float>::max(), right = -left;
    for (const auto& [at, ref] : session->Board()->GetGridElements())
        if (const Grids::GridElement* cell = ref.Get()) {
            const float x = camera().WorldToScreenPoint(cell->GetTransform().Position()).x;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    // Cell centres are enough, as half a cell is missing on both sides alike: columns at 100, 200
    // and 300 on a screen 400 wide give (100 + 300) / 2 = 200, its middle.
    EXPECT_NEAR((left + right) * 0.5f, Platform::Screen::Width() * 0.5f, 2.0f);
}

TEST_P(BoardFramingTest, ACellIsAFingertipWideOnTheDefaultWindow) {
    const float cell = session->Board()->GetGridScaleSize().x;
    // The difference of two projected points is the cell's width alone; where the camera stands
    // drops out of it.
    const float pixels = camera().WorldToScreenPoint({cell, 0, 0}).x - camera().WorldToScreenPoint({0, 0, 0}).x;
    // The default window shows the 1920-unit-high screen at half size: 44 points there.
    EXPECT_GE(pixels / static_cast<float>(Platform::Screen::Height()) * 1920.0f * 0.5f, 44.0f - 1e-3f);
}

TEST_P(BoardFramingTest, TheSlotsTheFrontGroupAndTheNextOneStandWholeOnTheScreen) {
    // The pieces' outlines are drawn a little beyond their boxes: a fifth of a cell stays clear at the edges.
    const float cell = session->Board()->GetGridScaleSize().x;
    // With cells 50 pixels wide the margin is 10, so on a screen 400 wide the pieces must lie
    // between 10 and 390.
    const float air = 0.2f * (camera().WorldToScreenPoint({cell, 0, 0}).x - camera().WorldToScreenPoint({0, 0, 0}).x);
    const Rect screen{air, air, static_cast<float>(Platform::Screen::Width()) - 2 * air,
                      static_cast<float>(Platform::Screen::Height()) - 2 * air};
    for (const Rect& box : SlotBoxes()) {
        EXPECT_GE(box.x, screen.x);
        EXPECT_LE(box.x + box.width, screen.x + screen.width);
        EXPECT_GE(box.y, screen.y);
        EXPECT_LE(box.y + box.height, screen.y + screen.height);
    }
}

TEST_P(BoardFramingTest, TheHudStandsOverNoSlotAndNoTargetGroup) {
    for (const auto& [at, ref] : session->Board()->GetGridElements()) {
        const Grids::GridElement* cell = ref.Get();
        if (cell == nullptr || cell->GetCharacter() == nullptr) continue;
        // Asked before each tap, so the tapping ends with the first character that starts play,
        // and the test needs no knowledge of which one can move on a given level.
        if (Systems::Orca::GetSystem<Systems::GameStateSystem>()->IsGamePlaying()) break;
        TapCell(*session, at.x, at.y);  // the first move brings the HUD
    }
    for (int frame = 0; frame < 10; ++frame) session->Tick();
    auto* hud = Systems::Orca::GetSystem<UI::WindowSystem>()->Get<UIs::GamePlayWindow>();
    ASSERT_TRUE(hud != nullptr && hud->IsActiveAndEnabled());
    std::vector<Platform::Graphic*> graphics;
    hud->GetGameObject().GetComponentsInChildren(graphics);
    // Without a graphic the loop below would compare nothing and pass.
    ASSERT_FALSE(graphics.empty());
    for (Platform::Graphic* graphic : graphics) {
        std::array<Vector3, 4> corners;
        Platform::RectTransform::GetOrAdd(graphic->GetGameObject()).GetWorldCorners(corners);
        const Platform::Canvas* canvas = Platform::Canvas::RootCanvasOf(graphic->GetGameObject());
        const Platform::Camera* eye = canvas != nullptr ? canvas->EventCamera() : nullptr;
        // Graphics and slots can be compared only in the same units. Corners on a canvas with an
        // event camera are projected to pixels by that camera; without one they are taken as
        // pixels already.
        if (eye != nullptr)
            for (Vector3& corner : corners) corner = eye->WorldToScreenPoint(corner);
        // Corners 0 and 2 are diagonally opposite, so they give the whole rectangle; the
        // subtraction expects corner 0 to be the lower left one.
        const Rect shown{corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y};
        for (const Rect& box : SlotBoxes())
            EXPECT_FALSE(Overlap(shown, box)) << graphic->GetGameObject().GetName() << " covers a slot";
    }
}

// LevelTestName makes the test names from the parameters. GoogleTest accepts only letters, digits
// and underscores there, and no name twice.
INSTANTIATE_TEST_SUITE_P(Content, BoardFramingTest, ::testing::ValuesIn(ShippedLevels()), LevelTestName);

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Session
