/*
 * Keeps the screen size and safe area in one engine module, so they go with the engine at a reset.
 * A size change sets the safe area back to the whole screen, so SetSafeArea has to be called after
 * SetSize.
 */
#include "platform/camera/Screen.h"

#include <algorithm>

#include "platform/engine/DrawnChanges.h"
#include "platform/engine/Engine.h"

namespace OrcaWorks::Platform {

namespace {
struct ScreenState : EngineModule {
    int width = Screen::DEFAULT_WIDTH;
    int height = Screen::DEFAULT_HEIGHT;
    Rect safeArea{0.0f, 0.0f, static_cast<float>(Screen::DEFAULT_WIDTH), static_cast<float>(Screen::DEFAULT_HEIGHT)};
};

ScreenState& State() { return Engine::Current().GetModule<ScreenState>(); }
}  // namespace

int Screen::Width() { return State().width; }

int Screen::Height() { return State().height; }

void Screen::SetSize(int width, int height) {
    ScreenState& s = State();
    s.width = std::max(width, 1);
    s.height = std::max(height, 1);
    s.safeArea = {0.0f, 0.0f, static_cast<float>(s.width), static_cast<float>(s.height)};
    DrawnChanges::Note();
}

Rect Screen::SafeArea() { return State().safeArea; }

void Screen::SetSafeArea(Rect area) {
    const ScreenState& s = State();
    const float x = std::clamp(area.x, 0.0f, static_cast<float>(s.width));
    const float y = std::clamp(area.y, 0.0f, static_cast<float>(s.height));
    // The far edges are clamped to no less than x and y, so an area wholly off the screen ends
    // with zero size, not a negative one.
    const float xMax = std::clamp(area.XMax(), x, static_cast<float>(s.width));
    const float yMax = std::clamp(area.YMax(), y, static_cast<float>(s.height));
    DrawnChanges::Assign(State().safeArea, Rect{x, y, xMax - x, yMax - y});
}

}  // namespace OrcaWorks::Platform
