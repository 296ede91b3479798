/*
 * Looks up a preset's pulses in a table built on the first call and kept until the program ends,
 * so callers may hold on to the returned reference.
 */
#include "platform/haptics/RumblePattern.h"

#include <array>

namespace OrcaWorks::Platform {

const std::vector<RumblePulse>& RumblePattern::For(HapticPreset preset) {
    // Rows must follow the numeric order of HapticPreset, whose value is the index. Success, for
    // example, is row 1: 40 ms on, 60 ms pause, 60 ms on, 160 ms in all.
    static const std::array<std::vector<RumblePulse>, HAPTIC_PRESET_COUNT> patterns = {{
        {{0.0f, 0.25f, 15, 0}},                                              // selection
        {{0.25f, 0.45f, 40, 60}, {0.45f, 0.75f, 60, 0}},                     // success
        {{0.5f, 0.5f, 70, 80}, {0.5f, 0.5f, 70, 0}},                         // warning
        {{0.8f, 0.6f, 80, 60}, {0.6f, 0.45f, 70, 60}, {0.4f, 0.3f, 90, 0}},  // failure
        {{0.2f, 0.35f, 25, 0}},                                              // light impact
        {{0.45f, 0.5f, 40, 0}},                                              // medium impact
        {{0.85f, 0.7f, 60, 0}},                                              // heavy impact
        {{0.3f, 0.9f, 25, 0}},                                               // rigid impact
        {{0.4f, 0.1f, 50, 0}},                                               // soft impact
    }};
    // A negative value becomes a huge index here, so one bound check covers both ends; anything
    // outside the table plays as selection.
    const auto index = static_cast<std::size_t>(preset);
    return patterns[index < patterns.size() ? index : 0];
}

}  // namespace OrcaWorks::Platform
