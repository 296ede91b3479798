/*
 * Compares each window's visibility with what the previous call saw and appends a JSON entry when
 * it differs.
 */
#include "commands/WindowWatch.h"

#include "framework/Orca.h"
#include "platform/objects/TypeName.h"
#include "ui/WindowSystem.h"

namespace OrcaWorks::TrailKnot::App {

void WindowWatch::Observe(double at) {
    if (!Systems::Orca::IsRegistered<UI::WindowSystem>()) return;
    for (const auto& ref : Systems::Orca::GetSystem<UI::WindowSystem>()->Windows()) {
        const UI::IWindow* window = ref.Get();
        if (window == nullptr) continue;
        const bool now = window->IsVisible();
        // A window met for the first time is entered as hidden, so one already visible is noted as
        // shown and a hidden one adds nothing.
        auto [seen, added] = visible.try_emplace(window, false);
        if (seen->second == now) continue;
        seen->second = now;
        changes.push_back({{"window", Platform::ShortTypeName(typeid(*window))}, {now ? "shown" : "hidden", at}});
    }
}

}  // namespace OrcaWorks::TrailKnot::App
