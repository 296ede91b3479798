#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/math/Rect.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineTest.h"
#include "util/RectExtensions.h"

namespace OrcaWorks::Utility {
namespace {

void ExpectNear(Platform::Rect actual, Platform::Rect expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-2f);
    EXPECT_NEAR(actual.y, expected.y, 1e-2f);
    EXPECT_NEAR(actual.width, expected.width, 1e-2f);
    EXPECT_NEAR(actual.height, expected.height, 1e-2f);
}

// An orthographic camera on the default 1080 × 1920 screen showing 10 world units vertically: 192 pixels per
// unit, the world origin at the screen centre (540, 960).
class RectExtensionsTest : public Testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Platform::GameObject* cameraObject = Platform::GameObject::Create("camera");
        cameraObject->GetTransform().SetPosition({0, 0, -10});
        camera = cameraObject->AddComponent<Platform::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(5);
    }

    // A root rectangle from `bottomLeft` with the given size, in world units on the z = 0 plane.
    Platform::RectTransform& MakeRect(Platform::Vector2 bottomLeft, Platform::Vector2 size) {
        auto& rect = Platform::RectTransform::GetOrAdd(*Platform::GameObject::Create("rect"));
        rect.SetPivot(Platform::Vector2::Zero());
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(bottomLeft);
        return rect;
    }

    Platform::Camera* camera = nullptr;
};

TEST_F(RectExtensionsTest, RectSpansFromTheProjectedBottomLeftToTopRightCorner) {
    Platform::RectTransform& rect = MakeRect({0, 0}, {2, 1});
    ExpectNear(RectExtensions::RectToScreenSpace(rect, *camera), {540, 960, 384, 192});
}

TEST_F(RectExtensionsTest, CutDecimalsTruncatesEachCornerFirst) {
    // Corners project to (540.96, 960.96) and (924.96, 1152.96).
    Platform::RectTransform& rect = MakeRect({0.005f, 0.005f}, {2, 1});
    ExpectNear(RectExtensions::RectToScreenSpace(rect, *camera), {540.96f, 960.96f, 384, 192});
    ExpectNear(RectExtensions::RectToScreenSpace(rect, *camera, true), {540, 960, 384, 192});
}

}  // namespace
}  // namespace OrcaWorks::Utility
