/*
 * Builds a log of window changes by comparing each frame's registered windows with the state kept
 * from the call before. Observe first drops the windows that are gone, then updates those present;
 * Changes turns the log into JSON. A window shown and hidden again between two calls leaves no
 * trace.
 */
#include "session/WindowWatch.h"

#include <set>

#include <nlohmann/json.hpp>

#include "framework/Orca.h"
#include "platform/objects/TypeName.h"
#include "ui/WindowSystem.h"

namespace OrcaWorks::TrailKnot::Session {

void WindowWatch::Observe(double at) {
    if (!Systems::Orca::IsRegistered<UI::WindowSystem>()) return;
    std::set<const void*> present;
    for (const auto& ref : Systems::Orca::GetSystem<UI::WindowSystem>()->Windows())
        if (const UI::IWindow* window = ref.Get()) present.insert(window);
    for (auto it = seen.begin(); it != seen.end();) {
        if (present.count(it->first) != 0) {
            ++it;
            continue;
        }
        // A window last seen hidden has had its hiding noted already, so only a visible one adds a
        // change here.
        if (it->second.visible) changes.push_back({it->second.name, false, at});
        it = seen.erase(it);
    }
    for (const auto& ref : Systems::Orca::GetSystem<UI::WindowSystem>()->Windows()) {
        const UI::IWindow* window = ref.Get();
        if (window == nullptr) continue;
        const bool now = window->IsVisible();
        // The name is worked out once, when the window first shows up: demangling it every frame is not free.
        auto entry = seen.find(window);
        // A new entry starts as hidden, so a window first seen visible is noted as shown in this
        // same call, and one first seen hidden adds nothing.
        if (entry == seen.end())
            entry = seen.emplace(window, Seen{Platform::ShortTypeName(typeid(*window)), false}).first;
        if (entry->second.visible == now) continue;
        entry->second.visible = now;
        changes.push_back({entry->second.name, now, at});
    }
}

nlohmann::json WindowWatch::Changes() const {
    nlohmann::json noted = nlohmann::json::array();
    for (const Change& change : changes)
        noted.push_back({{"window", change.window}, {change.shown ? "shown" : "hidden", change.at}});
    return noted;
}

}  // namespace OrcaWorks::TrailKnot::Session
