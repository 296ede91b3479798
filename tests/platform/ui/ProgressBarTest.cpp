/*
 * Drives a progress bar with values inside and outside 0 to 1 and checks both the stored value and
 * the world corners of the fill that follows it.
 */
#include "platform/ui/ProgressBar.h"

#include <gtest/gtest.h>

#include "platform/ui/UiTestScene.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

using ProgressBarTest = Testing::EngineTest;

TEST_F(ProgressBarTest, TheFillCoversTheValueShareOfTheBar) {
    Canvas* canvas = Testing::MakeCanvas("Canvas");
    GameObject* barObject = Testing::MakeRectChild(canvas->GetGameObject(), "Bar", {100, 100, 400, 20});
    auto* bar = barObject->AddComponent<ProgressBar>();
    auto& fill = RectTransform::GetOrAdd(*GameObject::CreateChild("Fill", *barObject));
    // With no size or offset of its own the fill ends exactly on its anchors, so its corners show
    // the value's share alone.
    fill.SetSizeDelta({0, 0});
    fill.SetAnchoredPosition({0, 0});
    bar->SetFillRect(&fill);

    const std::pair<float, float> cases[] = {{0.0f, 0.0f}, {0.25f, 0.25f}, {1.0f, 1.0f}, {1.7f, 1.0f}, {-0.3f, 0.0f}};
    for (const auto& [value, expected] : cases) {
        SCOPED_TRACE(value);
        bar->SetValue(value);
        EXPECT_EQ(expected, bar->Value());
        std::array<Vector3, 4> corners;
        fill.GetWorldCorners(corners);
        EXPECT_NEAR(100.0f, corners[0].x, 1e-3f);
        // corners[2] is the top right: 0.25 puts it at 100 + 400 * 0.25 = 200, while 1.7 is
        // clamped to 1 and gives 500.
        EXPECT_NEAR(100.0f + 400.0f * expected, corners[2].x, 1e-3f);
        EXPECT_NEAR(120.0f, corners[2].y, 1e-3f);
    }
}

}  // namespace
}  // namespace OrcaWorks::Platform
