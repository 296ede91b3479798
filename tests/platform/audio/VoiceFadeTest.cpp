/*
 * Sends constant full-level samples through one fade, so that the output shows its gain directly.
 * The steps share that fade, and each starts from the gain the step before left: full, ramped
 * down, silent, ramped up, then reset.
 */
#include "platform/audio/VoiceFade.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace OrcaWorks::Platform {
namespace {

constexpr int RATE = 44100;

// Frames of full-scale DC on two channels, through the fade.
std::vector<std::int16_t> Through(VoiceFade& fade, int frames) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(frames) * 2, 30000);
    fade.Apply(samples.data(), frames, 2);
    return samples;
}

TEST(VoiceFadeTest, FadingOutGlidesToSilenceInAFewMillisecondsAndFadingInGlidesBack) {
    VoiceFade fade(RATE);
    EXPECT_EQ(Through(fade, 8), std::vector<std::int16_t>(16, 30000)) << "untouched at full gain";

    fade.FadeOut();
    const std::vector<std::int16_t> out = Through(fade, RATE / 100);  // 10 ms
    const int rampFrames = static_cast<int>(std::ceil(VoiceFade::SECONDS * RATE));
    // Samples are interleaved, so i and i - 2 are the same channel in neighbouring frames. The
    // added 1 covers what the integer division drops.
    for (std::size_t i = 2; i < out.size(); ++i) EXPECT_LE(std::abs(out[i] - out[i - 2]), 30000 / rampFrames + 1);
    EXPECT_EQ(out[0], out[1]) << "both channels alike";
    // The first frame after the ramp. The ramp must stay shorter than the 441 frames rendered here
    // for this index to exist.
    EXPECT_EQ(out[static_cast<std::size_t>(rampFrames) * 2], 0);
    EXPECT_TRUE(fade.IsSilent());
    EXPECT_EQ(Through(fade, 4), std::vector<std::int16_t>(8, 0)) << "silent after the ramp";

    fade.FadeIn();
    EXPECT_FALSE(fade.IsSilent());
    const std::vector<std::int16_t> in = Through(fade, RATE / 100);
    EXPECT_LT(in[0], 30000 / rampFrames + 1);
    EXPECT_EQ(in.back(), 30000);

    fade.FadeOut();
    Through(fade, 10);
    fade.Reset();
    EXPECT_FLOAT_EQ(fade.Gain(), 1.0f) << "a voice started afresh plays at once";
}

}  // namespace
}  // namespace OrcaWorks::Platform
