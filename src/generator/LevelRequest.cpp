#include "generator/LevelRequest.h"

#include <algorithm>

namespace OrcaWorks::TrailKnot::Generator {

namespace {
constexpr double FILLED_SHARE = 0.5;  // of the open cells, so that routes wind between characters
}

int LevelRequest::GroupCount() const {
    if (groups > 0) return groups;
    const int open = width * height - obstacles.holes - obstacles.pipes;
    return std::max(colours, static_cast<int>(open * FILLED_SHARE) / std::max(groupSize, 1));
}

}  // namespace OrcaWorks::TrailKnot::Generator
