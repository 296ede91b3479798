// Collected-item flights on the main canvas: icons released one after another from the origin to the star spot,
// back in the pool when they land.
#include "ui/AnimatedItemWindow.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "content/WindowTemplateReader.h"
#include "framework/Orca.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "services/GamePlayPoolSystem.h"
#include "support/FrameworkTest.h"
#include "ui/AnimateItemEvent.h"
#include "ui/AnimatedItemViewPoolController.h"
#include "ui/StaticMainCanvas.h"
#include "ui/WindowSystem.h"

namespace OrcaWorks::UI {
namespace {

using namespace Platform;

// Builds the real main canvas from its shipped template and finds the flight window and icon pool
// that belong to it. The pointers are borrowed: the engine's objects own themselves and go when
// the fixture resets the engine.
class AnimatedItemWindowTest : public Testing::FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        CreateRegistry();
        auto* windows = Systems::Orca::GetSystem<WindowSystem>();
        windows->SetWindowTemplates(
            {TrailKnot::Content::WindowTemplateReader::Load(TRAILKNOT_SOURCE_DIR "/content/windows/static_main.json")});
        canvas = windows->ForceGet<StaticMainCanvas>();
        // Gives the new canvas a frame to start before its children are used.
        Frames(1);
        window = canvas->GetGameObject().GetComponentInChildren<AnimatedItemWindow>();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use these
        // pointers unchecked.
        ASSERT_NE(window, nullptr);
        pool =
            Systems::Orca::GetSystem<Systems::GamePlayPoolSystem>()->GetPoolManager<AnimatedItemViewPoolController>();
        ASSERT_NE(pool, nullptr);
        origin = &RectTransform::GetOrAdd(*GameObject::CreateChild("Origin", canvas->GetGameObject()));
        origin->SetSizeDelta({100, 100});
    }
    static void Frames(int count) { Engine::Current().RunFrames(count); }
    // An icon leaves this list when it lands and returns to the pool, so the size is the number in
    // the air.
    std::size_t Flying() const { return pool->SpawnedObjects().size(); }

    StaticMainCanvas* canvas = nullptr;
    AnimatedItemWindow* window = nullptr;
    AnimatedItemViewPoolController* pool = nullptr;
    RectTransform* origin = nullptr;
};

// At 60 frames a second the five icons leave at frames 0, 6, 12, 18 and 24. At frame 40 the first
// is back while the second, 34 frames under way, still flies. At frame 64 the last has had its 40
// frames too.
TEST_F(AnimatedItemWindowTest, FourFollowersMakeFiveIconsATenthApartEachLandingAfterItsFlight) {
    AnimateItemEvent::Create("star", 4, origin, AnimatedItemTargetType::Star);
    EXPECT_EQ(Flying(), 1u) << "the first leaves at once";
    AnimatedItemView* first = pool->SpawnedObjects().front().Get();
    EXPECT_EQ(first->ItemImage()->GetSprite(), "star");
    EXPECT_FLOAT_EQ(first->GetTransform().LocalScale().x, 0.5f);
    const Vector2 start = AnimatedItemWindow::ScreenCentreOf(*origin);
    EXPECT_NEAR(AnimatedItemWindow::ScreenCentreOf(RectTransform::GetOrAdd(first->GetGameObject())).x, start.x, 0.5f);
    Frames(24);  // 0.4 s: the last one leaves
    EXPECT_EQ(Flying(), 5u);
    Frames(16);  // 0.667 s: the first has landed and gone back
    EXPECT_EQ(Flying(), 4u);
    // The pointer is still good after the landing: the pool deactivates an icon and keeps it.
    EXPECT_FALSE(first->GetGameObject().IsActiveSelf());
    Frames(24);
    EXPECT_EQ(Flying(), 0u);
}

TEST_F(AnimatedItemWindowTest, ACollectedItemSwingsAwaySwellsAndLandsInASecond) {
    // An icon the pool has handed out before, left turned and shrunk by its last flight's spin and pulse.
    AnimateItemEvent::Create("star", 0, origin, AnimatedItemTargetType::Star);
    Frames(45);
    ASSERT_EQ(Flying(), 0u);

    const Vector2 to = window->GetTargetScreenPosition(AnimatedItemTargetType::Star);
    const Vector2 from = to - Vector2{300, 400};  // below the star spot and to its left
    window->AnimateCollectedItem("coin", from, AnimatedItemTargetType::Star);
    ASSERT_EQ(Flying(), 1u) << "one icon, at once";
    AnimatedItemView* icon = pool->SpawnedObjects().front().Get();
    EXPECT_EQ(icon->ItemImage()->GetSprite(), "coin");
    EXPECT_FLOAT_EQ(icon->GetTransform().LocalScale().x, 1.0f);
    EXPECT_NEAR(std::remainder(icon->GetTransform().LocalEulerAngles().z, 360.0f), 0.0f, 1e-3f);
    const auto at = [icon] {
        return AnimatedItemWindow::ScreenCentreOf(RectTransform::GetOrAdd(icon->GetGameObject()));
    };
    EXPECT_NEAR(at().x, from.x, 0.5f);

    Frames(20);  // a third of the way: at its largest
    EXPECT_NEAR(icon->GetTransform().LocalScale().x, 2.0f, 0.05f);
    Frames(10);  // half way: y half way, x swung away from the target (about 0.27 of the way back)
    EXPECT_NEAR(at().y, (from.y + to.y) / 2, std::fabs(to.y - from.y) * 0.03f + 0.5f);
    EXPECT_GT((from.x - at().x) * (to.x - from.x), 0.2f * (to.x - from.x) * (to.x - from.x));
    Frames(29);
    EXPECT_EQ(Flying(), 1u) << "still flying just before the second";
    Frames(2);
    EXPECT_EQ(Flying(), 0u) << "landed and back in the pool";
    EXPECT_FALSE(icon->GetGameObject().IsActiveSelf());
}

// Zero followers would still send one icon at once, so an empty pool list shows that the event was
// ignored.
TEST_F(AnimatedItemWindowTest, ADisabledWindowShowsNothing) {
    window->SetEnabled(false);
    AnimateItemEvent::Create("star", 0, origin, AnimatedItemTargetType::Star);
    Frames(5);
    EXPECT_EQ(Flying(), 0u);
}

// Two stars are in the air at frame 10, having left at frames 0 and 6, when everything is
// despawned. The coin then reuses one of their icons, which a tween left over from the old flight
// could move or send back too early.
TEST_F(AnimatedItemWindowTest, IconsInFlightWhenTheLevelUnloadsGoBackToThePool) {
    AnimateItemEvent::Create("star", 1, origin, AnimatedItemTargetType::Star);
    Frames(10);
    Systems::Orca::GetSystem<Systems::GamePlayPoolSystem>()->DespawnAll();
    EXPECT_EQ(Flying(), 0u);
    AnimateItemEvent::Create("coin", 0, origin, AnimatedItemTargetType::Star);  // takes a returned icon
    ASSERT_EQ(Flying(), 1u);
    AnimatedItemView* again = pool->SpawnedObjects().front().Get();
    // 40 frames after the first star left, its flight would be over, but the coin has flown only
    // 30 and must still be there.
    Frames(30);
    EXPECT_TRUE(again->GetGameObject().IsActiveSelf()) << "the cut-short flight's tweens no longer reach it";
    EXPECT_EQ(Flying(), 1u);
    // Now the coin has had 45 frames, more than a flight takes.
    Frames(15);
    EXPECT_EQ(Flying(), 0u);
}

}  // namespace
}  // namespace OrcaWorks::UI
