/*
 * Builds a frame as one ordered command list, where what is appended later lies over what came
 * before. BuildScene starts from an empty screen-sized list, adds the camera's background, gathers
 * the drawable components in one walk, lets the drawing helpers turn them into items, then sorts
 * the items and moves their commands into the list. AddScreens only appends, so it has to run
 * after BuildScene for the canvases to end up on top. Build chains the two, while BuildOverlays
 * runs AddScreens on an empty screen.
 */
#include "drawing/DrawListBuilder.h"

#include <algorithm>
#include <vector>

#include "drawing/SceneDrawing.h"
#include "drawing/ScreenProjection.h"
#include "drawing/UiDrawing.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/objects/GameObject.h"
#include "platform/rendering/MeshRenderer.h"
#include "platform/rendering/ParticleEffect.h"
#include "platform/rendering/TextLabel3D.h"
#include "platform/ui/Canvas.h"

namespace OrcaWorks::Drawing {

namespace {

DrawList EmptyScreen() {
    DrawList list;
    list.width = Platform::Screen::Width();
    list.height = Platform::Screen::Height();
    list.clearColor = Color::Black();
    return list;
}

Rect WholeScreen(const DrawList& list) {
    return {0.0f, 0.0f, static_cast<float>(list.width), static_cast<float>(list.height)};
}

}  // namespace

DrawList DrawListBuilder::Build(const Platform::Camera& camera) {
    DrawList list = BuildScene(camera);
    AddScreens(list);
    return list;
}

DrawList DrawListBuilder::BuildScene(const Platform::Camera& camera) {
    DrawList list = EmptyScreen();
    const ScreenProjection projection(camera);
    const Rect view = projection.PixelRect();
    list.AddRect(view, camera.BackgroundColor(), WholeScreen(list));

    // One walk of the scenes finds all three kinds, each in the order a search for it alone would.
    std::vector<const Platform::MeshRenderer*> meshes;
    std::vector<const Platform::TextLabel3D*> labels;
    std::vector<const Platform::ParticleEffect*> effects;
    Platform::Engine::Current().Scenes().VisitActiveObjects([&](const Platform::GameObject& object) {
        for (const auto& component : object.AllComponents()) {
            if (component->IsDestroyPending()) continue;
            if (const auto* mesh = dynamic_cast<const Platform::MeshRenderer*>(component.get()))
                meshes.push_back(mesh);
            else if (const auto* label = dynamic_cast<const Platform::TextLabel3D*>(component.get()))
                labels.push_back(label);
            else if (const auto* effect = dynamic_cast<const Platform::ParticleEffect*>(component.get()))
                effects.push_back(effect);
        }
    });
    // The three loops fill one array in a fixed order: meshes, then labels, then effects. That
    // order decides between items which the sort below finds equal.
    std::vector<SceneItem> items;
    for (const Platform::MeshRenderer* mesh : meshes)
        if (mesh->IsActiveAndEnabled()) DrawMesh(items, projection, *mesh, view);
    for (const Platform::TextLabel3D* label : labels)
        if (label->IsActiveAndEnabled() && !label->Text().empty()) DrawLabel(items, projection, *label, view);
    for (const Platform::ParticleEffect* effect : effects) {
        if (effect->IsActiveAndEnabled()) {
            // One playing effect is enough to set the flag, and later effects cannot clear it.
            list.movesWithTime = list.movesWithTime || effect->IsPlaying();
            DrawParticles(items, projection, *effect, view);
        }
    }
    // The sort must be stable, or items with equal order and depth could swap places from frame to
    // frame. With (order, depth) pairs (1, 20), (0, 5) and (0, 10), the result is (0, 10), (0, 5),
    // (1, 20).
    std::stable_sort(items.begin(), items.end(), [](const SceneItem& a, const SceneItem& b) {
        return a.sortingOrder != b.sortingOrder ? a.sortingOrder < b.sortingOrder : a.depth > b.depth;
    });
    // The count starts with the background command already in the list, so the moves below cause
    // no reallocation.
    std::size_t total = list.commands.size();
    for (const SceneItem& item : items) total += item.list.commands.size();
    list.commands.reserve(total);
    for (SceneItem& item : items)
        std::move(item.list.commands.begin(), item.list.commands.end(), std::back_inserter(list.commands));
    return list;
}

void DrawListBuilder::AddScreens(DrawList& list) {
    for (const Platform::Canvas* canvas : Platform::Canvas::RootCanvasesInDrawOrder())
        DrawCanvas(list, *canvas, WholeScreen(list));
}

DrawList DrawListBuilder::BuildOverlays() {
    DrawList list = EmptyScreen();
    AddScreens(list);
    return list;
}

}  // namespace OrcaWorks::Drawing
