#include "ui/ToastFlash.h"

#include "framework/Orca.h"
#include "ui/ToastMessageWindow.h"
#include "ui/WindowSystem.h"

namespace OrcaWorks::TrailKnot::UIs {

void FlashToast(const std::string& message) {
    auto* windows = Systems::Orca::GetSystem<UI::WindowSystem>();
    UI::ToastMessageWindow* toast = windows != nullptr ? windows->ForceGet<UI::ToastMessageWindow>() : nullptr;
    if (toast == nullptr) return;
    // Shown once; afterwards its line is only transparent between messages.
    if (!toast->IsVisible() && !toast->IsAppearing()) toast->Appear(std::nullopt, std::nullopt);
    toast->ShowPanel(message);
}

}  // namespace OrcaWorks::TrailKnot::UIs
