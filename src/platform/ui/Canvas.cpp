/*
 * Lays out canvases and answers which of them are drawn, in what order and through which camera.
 * The setters that affect layout store their value and then run UpdateLayout, which turns the
 * pixel area of the screen or camera into a position, rotation, scale and rectangle for a root
 * screen-space canvas. Safe-area fitters below the canvas are fitted last, against that fresh
 * rectangle. Draw order is computed on each call from the component index, so nothing has to be
 * kept sorted between calls.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>

#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/engine/DrawnChanges.h"
#include "platform/engine/Engine.h"
#include "platform/objects/ComponentIndex.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeAreaFitter.h"

namespace OrcaWorks::Platform {

std::vector<Canvas*> Canvas::RootCanvasesInDrawOrder() {
    std::vector<Canvas*> canvases = ComponentIndex<Canvas>::Current().InSceneOrder();
    // As a search of the scenes would: nothing under a root object whose destruction is pending.
    const auto underDoomedRoot = [](const Canvas* c) {
        const GameObject* root = &c->GetGameObject();
        while (root->GetParent() != nullptr) root = root->GetParent();
        return root->IsDestroyPending();
    };
    // IsRootCanvas looks only at the objects above, so the canvas's own state has to be tested
    // separately here.
    std::erase_if(canvases, [&](const Canvas* c) {
        return !c->IsActiveAndEnabled() || c->IsDestroyPending() || underDoomedRoot(c) || !c->IsRootCanvas();
    });
    // False sorts before true, so overlays come last whatever their order: a camera canvas at 10
    // gives {false, 10}, still before an overlay at -5 with {true, -5}.
    const auto key = [](const Canvas* c) {
        return std::pair{c->renderMode == CanvasRenderMode::ScreenSpaceOverlay, c->sortingOrder};
    };
    // The sort must be stable, since equal keys keep the scene order only that way.
    std::stable_sort(canvases.begin(), canvases.end(),
                     [&](const Canvas* a, const Canvas* b) { return key(a) < key(b); });
    return canvases;
}

const Canvas* Canvas::RootCanvasOf(const GameObject& object) {
    const Canvas* root = nullptr;
    // The walk goes on to the top and overwrites earlier finds, so the outermost canvas wins.
    // Unlike IsRootCanvas, it also counts inactive canvases.
    for (const GameObject* at = &object; at != nullptr; at = at->GetParent())
        if (const auto* canvas = at->GetComponent<Canvas>()) root = canvas;
    return root;
}

void Canvas::OnCreated() {
    ComponentIndex<Canvas>::Current().Add(*this);
    // Controls live under canvases: from the first one on, presses reach them.
    EventSystem::Current();
}

void Canvas::SetRenderMode(CanvasRenderMode mode) {
    DrawnChanges::AssignOnScreens(renderMode, mode);
    UpdateLayout();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera = camera;
    // Noted on every call, even when the same camera is set again.
    DrawnChanges::NoteOnScreens();
    UpdateLayout();
}

void Canvas::SetPlaneDistance(float distance) {
    DrawnChanges::AssignOnScreens(planeDistance, distance);
    UpdateLayout();
}

void Canvas::SetReferenceResolution(Vector2 resolution) {
    DrawnChanges::AssignOnScreens(referenceResolution, resolution);
    UpdateLayout();
}

float Canvas::ScaleFactor() const {
    if (referenceResolution.y <= 0.0f) return 1.0f;
    const Camera* camera = renderMode == CanvasRenderMode::ScreenSpaceCamera ? WorldCamera() : nullptr;
    const float height = camera != nullptr ? camera->PixelHeight() : static_cast<float>(Screen::Height());
    // A 2400 pixel high screen with a reference height of 1920 gives 1.25 pixels per unit.
    return height / referenceResolution.y;
}

bool Canvas::IsRootCanvas() const {
    // Starts at the parent, so two canvases on one object don't make each other nested.
    for (const GameObject* o = GetGameObject().GetParent(); o != nullptr; o = o->GetParent())
        for (const Canvas* c : o->GetComponents<Canvas>())
            if (c->IsActiveAndEnabled()) return false;
    return true;
}

Camera* Canvas::EventCamera() const {
    switch (renderMode) {
        case CanvasRenderMode::ScreenSpaceOverlay: return nullptr;
        case CanvasRenderMode::ScreenSpaceCamera: return WorldCamera();
        case CanvasRenderMode::WorldSpace: return WorldCamera() != nullptr ? WorldCamera() : Camera::Main();
    }
    return nullptr;
}

void Canvas::UpdateLayout() {
    // An inactive canvas keeps its old placement; OnEnabled catches up on changes made meanwhile.
    if (!IsActiveAndEnabled()) return;
    if (renderMode != CanvasRenderMode::WorldSpace && IsRootCanvas()) {
        const Camera* camera = renderMode == CanvasRenderMode::ScreenSpaceCamera ? WorldCamera() : nullptr;
        const Rect pixels = camera != nullptr ? camera->PixelRect()
                                              : Rect{0.0f, 0.0f, static_cast<float>(Screen::Width()),
                                                     static_cast<float>(Screen::Height())};
        const float scale = ScaleFactor();
        Transform& t = GetTransform();
        float worldPerUnit = scale;  // overlay: world units are pixels
        if (camera != nullptr) {
            t.SetPosition(camera->ViewportToWorldPoint({0.5f, 0.5f, planeDistance}));
            t.SetRotation(camera->GetTransform().Rotation());
            // The view's height in world units at the plane distance, measured between its bottom
            // and top centre.
            const float worldHeight = Vector3::Distance(camera->ViewportToWorldPoint({0.5f, 0.0f, planeDistance}),
                                                        camera->ViewportToWorldPoint({0.5f, 1.0f, planeDistance}));
            // With a view 24 high, 2400 pixels and scale 1.25 this is 0.0125, so the 1920 units of
            // canvas height span 24 again.
            worldPerUnit = worldHeight * scale / pixels.height;
        } else {
            const Vector2 centre = pixels.Center();
            t.SetPosition({centre.x, centre.y, 0.0f});
            t.SetRotation(Quaternion::Identity());
        }
        t.SetLocalScale(Vector3::One() * worldPerUnit);
        RectTransform& rect = RectTransform::GetOrAdd(GetGameObject());
        // The object sits at the centre of the view, so the pivot must be central for the
        // rectangle to cover it evenly.
        rect.SetPivot({0.5f, 0.5f});
        rect.SetSizeDelta(pixels.Size() / scale);
    }
    // Runs for nested and world-space canvases too, which skip the placement above.
    for (SafeAreaFitter* fitter : ComponentIndex<SafeAreaFitter>::Current().InSceneOrder())
        if (fitter->IsActiveAndEnabled() && !fitter->IsDestroyPending() &&
            fitter->GetTransform().IsChildOf(GetTransform()))
            fitter->Fit();
}

}  // namespace OrcaWorks::Platform
