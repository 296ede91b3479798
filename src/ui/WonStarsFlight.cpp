/*
 * Turns a win event into a star animation that starts at a named node of the won screen. The
 * subscription lasts while the component is enabled; the handler starts a routine that polls for
 * the screen, finds the node and creates the animation event.
 */
#include "ui/WonStarsFlight.h"

#include <vector>

#include "flow/GameWonEvent.h"
#include "framework/Orca.h"
#include "platform/async/Wait.h"
#include "platform/objects/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/AnimateItemEvent.h"
#include "ui/GameWonWindow.h"
#include "ui/WindowSystem.h"

namespace OrcaWorks::TrailKnot::UIs {

using namespace Platform;

namespace {
GameWonWindow* WonScreen() {
    auto* windows = Systems::Orca::GetSystem<UI::WindowSystem>();
    // Get never creates a window, so polling through here cannot bring up a won screen itself.
    return windows != nullptr ? windows->Get<GameWonWindow>() : nullptr;
}

GameObject* FindBelow(GameObject& root, const std::string& name) {
    std::vector<RectTransform*> rects;
    root.GetComponentsInChildren<RectTransform>(rects);
    for (RectTransform* rect : rects)
        if (rect->GetGameObject().GetName() == name) return &rect->GetGameObject();
    return nullptr;
}
}  // namespace

void WonStarsFlight::OnEnabled() { subscriptions.Add(this, &WonStarsFlight::OnGameWon); }

void WonStarsFlight::OnDisabled() { subscriptions.Clear(); }

void WonStarsFlight::OnGameWon(const Systems::GameWonEvent& /*e*/) {
    // A repeated win event replaces a wait still running, so the two do not both launch stars.
    StopAllRoutines();
    StartRoutine(FlyWhenShown());
}

Routine WonStarsFlight::FlyWhenShown() {
    // The screen is made when the won state starts and is up a few frames later.
    auto shown = Wait::Until([] {
        const GameWonWindow* screen = WonScreen();
        // A screen not registered yet counts as not shown, so the wait goes on.
        return screen != nullptr && screen->IsVisible();
    });
    co_await shown;
    GameObject* star = FindBelow(WonScreen()->GetGameObject(), ORIGIN_NODE);
    // Without the node there is no starting point, so no stars fly.
    if (star == nullptr) co_return;
    UI::AnimateItemEvent::Create(STAR_PICTURE, FOLLOWERS, star->GetComponent<RectTransform>(),
                                 UI::AnimatedItemTargetType::Star);
}

}  // namespace OrcaWorks::TrailKnot::UIs
