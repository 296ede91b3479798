/*
 * Drives the shared loading window: Get fetches it from the window system, and Raise and Lower
 * start a change of visibility, then suspend until the window reports it. A null curtain or a
 * loading type that does not ask for the move ends the routine before the window is touched.
 */
#include "flow/LoadingCurtain.h"

#include <optional>

#include "framework/Orca.h"
#include "platform/async/Wait.h"
#include "platform/objects/Ref.h"
#include "ui/LoadingWindow.h"
#include "ui/WindowSystem.h"

namespace OrcaWorks::Systems::LoadingCurtain {

using TrailKnot::UIs::LoadingWindow;

LoadingWindow* Get() {
    auto* windows = Orca::GetSystem<UI::WindowSystem>();
    return windows != nullptr ? windows->ForceGet<LoadingWindow>() : nullptr;
}

Platform::Routine Raise(LoadingWindow* curtain, LoadingType loadingType) {
    if (curtain == nullptr || (loadingType != LoadingType::InAndOut && loadingType != LoadingType::InOnly)) co_return;
    // The wait can span frames in which the window is destroyed. The reference then tests false
    // and ends the wait, where the raw pointer would dangle.
    Platform::Ref<LoadingWindow> window(curtain);
    curtain->Appear(std::nullopt, std::nullopt);
    auto shown = Platform::Wait::Until([window] { return !window || window->IsVisible(); });
    co_await shown;
}

Platform::Routine Lower(LoadingWindow* curtain, LoadingType loadingType) {
    if (curtain == nullptr || (loadingType != LoadingType::InAndOut && loadingType != LoadingType::OutOnly)) co_return;
    Platform::Ref<LoadingWindow> window(curtain);
    curtain->Disappear(std::nullopt, std::nullopt, false);
    auto hidden = Platform::Wait::Until([window] { return !window || !window->IsVisible(); });
    co_await hidden;
}

}  // namespace OrcaWorks::Systems::LoadingCurtain
