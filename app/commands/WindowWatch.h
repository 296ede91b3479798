// Notes when windows are shown and hidden while a replay runs, for its report.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace OrcaWorks::TrailKnot::App {

class WindowWatch {
public:
    // Looks at every registered window after a frame; `at` is the time to note for changes seen now.
    void Observe(double at);
    // Each change: {"window": short class name, "shown" or "hidden": seconds}, in the order seen.
    const nlohmann::json& Changes() const { return changes; }

private:
    std::map<const void*, bool> visible;  // by window, what was seen last
    nlohmann::json changes = nlohmann::json::array();
};

}  // namespace OrcaWorks::TrailKnot::App
