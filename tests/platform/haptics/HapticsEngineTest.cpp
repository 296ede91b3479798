/*
 * Checks that a change in haptics support is reported to listeners with the next frame and not at
 * the moment it happens, and that the preset rumble patterns stay within the limits of strength
 * and length set here. Support is switched through the engine's recording backend, so no
 * controller is needed.
 */
#include "platform/haptics/HapticsEngine.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/haptics/RumblePattern.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Platform {
namespace {

class HapticsEngineTest : public Testing::EngineTest {};

TEST_F(HapticsEngineTest, WithoutAControllerNothingIsSupportedAndPluggingOneInIsAnnouncedAtTheNextFrame) {
    HapticsEngine& haptics = HapticsEngine::Current();
    EXPECT_FALSE(haptics.IsSupported());
    std::vector<bool> changes;
    haptics.OnSupportChanged().Add([&changes](bool supported) { changes.push_back(supported); });

    haptics.Recording()->SetSupported(true);
    EXPECT_TRUE(changes.empty());
    RunFrames(1);
    haptics.Recording()->SetSupported(false);
    // The second frame shows that a change is announced once and not repeated in every frame that
    // follows.
    RunFrames(2);
    EXPECT_EQ(changes, (std::vector<bool>{true, false}));
}

TEST(RumblePatternTest, EveryPresetIsAShortPatternWithinTheMotorRange) {
    for (int preset = 0; preset < HAPTIC_PRESET_COUNT; ++preset) {
        // An empty pattern stops the test at once, since the first pulse is read by index further
        // down.
        const auto& pulses = RumblePattern::For(static_cast<HapticPreset>(preset));
        ASSERT_FALSE(pulses.empty()) << preset;
        int total = 0;
        for (const RumblePulse& pulse : pulses) {
            // One motor may rest, but not both, or the pulse could not be felt.
            EXPECT_GT(pulse.lowFrequency + pulse.highFrequency, 0.0f) << preset;
            EXPECT_LE(pulse.lowFrequency, 1.0f);
            EXPECT_LE(pulse.highFrequency, 1.0f);
            EXPECT_GT(pulse.durationMs, 0);
            // Pauses count towards the 400 ms limit, the one after the last pulse included.
            total += pulse.durationMs + pulse.pauseAfterMs;
        }
        EXPECT_LE(total, 400) << "preset " << preset << " is felt as feedback, not a buzz";
    }
    EXPECT_GT(RumblePattern::For(HapticPreset::HeavyImpact)[0].lowFrequency,
              RumblePattern::For(HapticPreset::LightImpact)[0].lowFrequency);
}

}  // namespace
}  // namespace OrcaWorks::Platform
