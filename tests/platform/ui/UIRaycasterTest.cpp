/*
 * Checks which graphics a screen point hits and in what order they are reported. Each test builds
 * canvases and images in pixel coordinates, then asks either for a yes or no answer or for the
 * full list of hits. The tests cover canvas groups, the switches that take a graphic out of play,
 * rotated and empty shapes, and the order across canvases and within a hierarchy. Several tests
 * change the scene after a first query and ask again, so the answers must reflect its current
 * state.
 */
#include "platform/ui/UIRaycaster.h"

#include <gtest/gtest.h>

#include "platform/camera/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestScene.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

using Testing::MakeCanvas;
using Testing::MakeImage;
using Testing::MakeRectChild;

// Keeps the order of the hits, so comparing the names also checks which graphic is on top. Every
// pointer must be non-null.
std::vector<std::string> NamesOf(const std::vector<Graphic*>& graphics) {
    std::vector<std::string> names;
    for (const Graphic* g : graphics) names.push_back(g->GetName());
    return names;
}

using UIRaycasterTest = Testing::EngineTest;

TEST_F(UIRaycasterTest, NestedCanvasGroupsDecideWhichImagesTakeHits) {
    Canvas* canvas = MakeCanvas("Canvas");
    // The window and the nested groups all start at the bottom-left corner with the same size, so
    // image coordinates at every depth are also screen pixels.
    GameObject* window = MakeRectChild(canvas->GetGameObject(), "Window", {0, 0, 1080, 1920});
    window->AddComponent<CanvasGroup>();
    MakeImage(*window, "Solid", {0, 0, 100, 100});
    GameObject* hidden = MakeRectChild(*window, "Hidden", {0, 0, 1080, 1920});
    hidden->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    MakeImage(*hidden, "PassThrough", {200, 0, 100, 100});
    GameObject* popup = MakeRectChild(*hidden, "Popup", {0, 0, 1080, 1920});
    // Ignoring parent groups cuts this group off from Hidden and Window, so neither of them can
    // stop its image from being hit.
    popup->AddComponent<CanvasGroup>()->SetIgnoreParentGroups(true);
    MakeImage(*popup, "Independent", {400, 0, 100, 100});
    // A faded, non-interactable group still covers what is behind it.
    GameObject* faded = MakeRectChild(*window, "Faded", {0, 0, 1080, 1920});
    auto* fadedGroup = faded->AddComponent<CanvasGroup>();
    fadedGroup->SetAlpha(0.0f);
    fadedGroup->SetInteractable(false);
    MakeImage(*faded, "Invisible", {600, 0, 100, 100});

    // Each point lies in the middle of one image, in the order Solid, PassThrough, Independent,
    // Invisible. The images do not overlap, so each answer depends on one image's chain of groups.
    EXPECT_TRUE(UIRaycaster::IsPointerOverControl({50, 50}));
    EXPECT_FALSE(UIRaycaster::IsPointerOverControl({250, 50}));
    EXPECT_TRUE(UIRaycaster::IsPointerOverControl({450, 50}));
    EXPECT_TRUE(UIRaycaster::IsPointerOverControl({650, 50}));

    // Turning off the outermost group takes Solid out, while Independent still answers because its
    // group does not look further up.
    window->GetComponent<CanvasGroup>()->SetBlocksRaycasts(false);
    EXPECT_FALSE(UIRaycaster::IsPointerOverControl({50, 50}));
    EXPECT_TRUE(UIRaycaster::IsPointerOverControl({450, 50}));
}

TEST_F(UIRaycasterTest, OnlyActiveEnabledRaycastTargetsUnderThePointerCount) {
    Canvas* canvas = MakeCanvas("Canvas");
    UIImage* image = MakeImage(canvas->GetGameObject(), "Image", {100, 100, 200, 50});
    // The label covers the same area as the image but is no raycast target until told to be, so
    // the first query finds only the image.
    auto* label = MakeRectChild(canvas->GetGameObject(), "Label", {100, 100, 200, 50})->AddComponent<Text>();
    const Vector2 inside{150, 120};

    EXPECT_EQ(std::vector<std::string>{"Image"}, NamesOf(UIRaycaster::RaycastAll(inside)));
    EXPECT_TRUE(UIRaycaster::IsPointerOverControl({100, 100}));  // edges count
    EXPECT_TRUE(UIRaycaster::IsPointerOverControl({300, 150}));
    EXPECT_FALSE(UIRaycaster::IsPointerOverControl({301, 120}));
    EXPECT_FALSE(UIRaycaster::IsPointerOverControl({150, 99}));

    label->SetRaycastTarget(true);
    // The label was added after the image, so it is the later sibling and comes first.
    EXPECT_EQ((std::vector<std::string>{"Label", "Image"}), NamesOf(UIRaycaster::RaycastAll(inside)));
    label->SetRaycastTarget(false);
    // From here on one switch at a time is turned off and then restored before the next, so each
    // miss has a single cause: target flag, component, canvas, then object.
    image->SetRaycastTarget(false);
    EXPECT_FALSE(UIRaycaster::IsPointerOverControl(inside));
    image->SetRaycastTarget(true);
    image->SetEnabled(false);
    EXPECT_FALSE(UIRaycaster::IsPointerOverControl(inside));
    image->SetEnabled(true);
    canvas->SetEnabled(false);
    EXPECT_FALSE(UIRaycaster::IsPointerOverControl(inside));
    canvas->SetEnabled(true);
    image->GetGameObject().SetActive(false);
    EXPECT_FALSE(UIRaycaster::IsPointerOverControl(inside));
}

TEST_F(UIRaycasterTest, HitsFollowTheRotatedShapeNotItsBounds) {
    Canvas* canvas = MakeCanvas("Canvas");
    GameObject* diamond = MakeRectChild(canvas->GetGameObject(), "Diamond", {0, 0, 100, 100});
    auto& rect = *diamond->GetComponent<RectTransform>();
    // The builder leaves the pivot in the bottom-left corner, and rotation turns about the pivot.
    // It is centred first so that the square spins in place around (500, 500).
    rect.SetPivot({0.5f, 0.5f});
    rect.SetAnchoredPosition({500, 500});
    diamond->GetTransform().SetLocalEulerAngles({0, 0, 45});
    diamond->AddComponent<UIImage>();

    // Half the diagonal of a square with side 100 is about 70.7, and a point is inside while its
    // horizontal and vertical distances from the centre add up to no more than that. Here the sum
    // is 0 + 69; for the next point it is 45 + 45 = 90.
    EXPECT_TRUE(UIRaycaster::IsPointerOverControl({500, 569}));   // the top tip reaches 500 + 70.7
    EXPECT_FALSE(UIRaycaster::IsPointerOverControl({455, 545}));  // inside the unrotated square, outside the diamond

    // Squashed flat, the shape covers no area and takes no hits, not even on its own line.
    rect.SetSizeDelta({0, 0});
    EXPECT_FALSE(UIRaycaster::IsPointerOverControl({500, 500}));
    EXPECT_FALSE(UIRaycaster::IsPointerOverControl({10, 10}));
}

TEST_F(UIRaycasterTest, TopmostFirstByCanvasOrderThenHierarchy) {
    // Every image fills the screen, so the query point hits all of them and only their order is in
    // question.
    const Rect everywhere{0, 0, 1080, 1920};
    Canvas* front = MakeCanvas("Front", 5);
    Canvas* back = MakeCanvas("Back", 0);
    Camera* camera = GameObject::Create("Camera")->AddComponent<Camera>();
    // Its order of 10 is the highest, yet its image is expected last: overlay canvases come before
    // camera canvases whatever their numbers.
    Canvas* cameraCanvas = MakeCanvas("CameraCanvas", 10, CanvasRenderMode::ScreenSpaceCamera);
    cameraCanvas->SetWorldCamera(camera);
    MakeImage(cameraCanvas->GetGameObject(), "BehindOverlays", everywhere);
    UIImage* parent = MakeImage(back->GetGameObject(), "BackParent", everywhere);
    MakeImage(parent->GetGameObject(), "BackChild", everywhere);
    MakeImage(back->GetGameObject(), "BackLaterSibling", everywhere);
    MakeImage(front->GetGameObject(), "FrontImage", everywhere);

    // Order 5 beats 0 between the overlays. Within a canvas a later sibling precedes an earlier
    // one, and a child precedes its parent.
    EXPECT_EQ((std::vector<std::string>{"FrontImage", "BackLaterSibling", "BackChild", "BackParent", "BehindOverlays"}),
              NamesOf(UIRaycaster::RaycastAll({540, 960})));

    // Order 6 now beats 5, so the whole back canvas moves ahead, and making the parent the last
    // sibling lifts it and its child together.
    back->SetSortingOrder(6);
    parent->GetTransform().SetAsLastSibling();
    EXPECT_EQ((std::vector<std::string>{"BackChild", "BackParent", "BackLaterSibling", "FrontImage", "BehindOverlays"}),
              NamesOf(UIRaycaster::RaycastAll({540, 960})));

    GameObject* moved = front->GetGameObject().Find("FrontImage");
    // The moved image becomes the last child of the back canvas and so its topmost graphic; it now
    // counts by that canvas's order, not by the one it came from.
    moved->GetTransform().SetParent(&back->GetTransform(), false);
    EXPECT_EQ((std::vector<std::string>{"FrontImage", "BackChild", "BackParent", "BackLaterSibling", "BehindOverlays"}),
              NamesOf(UIRaycaster::RaycastAll({540, 960})));
}

}  // namespace
}  // namespace OrcaWorks::Platform
