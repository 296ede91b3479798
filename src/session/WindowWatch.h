// Notes when windows are shown and hidden while a replay runs, for its report.
#pragma once

#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace OrcaWorks::TrailKnot::Session {

class WindowWatch {
public:
    // Looks at every registered window after a frame; `at` is the time to note for changes seen now. A window
    // that is gone (a pop-up destroys itself once closed) counts as hidden when it was last seen shown.
    void Observe(double at);
    // Each change: {"window": short class name, "shown" or "hidden": seconds}, in the order seen.
    nlohmann::json Changes() const;

private:
    struct Seen {
        std::string name;
        bool visible = false;
    };
    // By window. A window's address may be taken by a later one, so gone windows are dropped at once.
    std::map<const void*, Seen> seen;
    struct Change {
        std::string window;
        bool shown = false;
        double at = 0.0;
    };
    std::vector<Change> changes;
};

}  // namespace OrcaWorks::TrailKnot::Session
