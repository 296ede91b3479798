/*
 * Checks two interpolation helpers: Lerp takes its factor first and limits it to 0..1, while Remap
 * carries a value between ranges and continues past their ends.
 */
#include <gtest/gtest.h>

#include "util/FloatExtentions.h"

namespace OrcaWorks::Utility {
namespace {

TEST(FloatExtentionsTest, LerpClampsTheFactorAndKeepsDoublePrecision) {
    EXPECT_DOUBLE_EQ(FloatExtentions::Lerp(0.25f, 10.0, 20.0), 12.5);
    EXPECT_DOUBLE_EQ(FloatExtentions::Lerp(-1.0f, 10.0, 20.0), 10.0);
    EXPECT_DOUBLE_EQ(FloatExtentions::Lerp(3.0f, 10.0, 20.0), 20.0);
    // Floats near 1e15 lie tens of millions apart, so the 1 survives only in double.
    EXPECT_DOUBLE_EQ(FloatExtentions::Lerp(0.5f, 1e15, 1e15 + 2.0), 1e15 + 1.0);
}

TEST(FloatExtentionsTest, RemapIsNotClamped) {
    EXPECT_FLOAT_EQ(FloatExtentions::Remap(5.0f, 0.0f, 10.0f, 100.0f, 200.0f), 150.0f);
    EXPECT_FLOAT_EQ(FloatExtentions::Remap(15.0f, 0.0f, 10.0f, 100.0f, 200.0f), 250.0f);
    // (2 - 4) / (0 - 4) = 0.5.
    EXPECT_FLOAT_EQ(FloatExtentions::Remap(2.0f, 4.0f, 0.0f, 0.0f, 1.0f), 0.5f);  // reversed source range
    EXPECT_FLOAT_EQ(FloatExtentions::Remap(3.0f, 2.0f, 2.0f, 7.0f, 9.0f), 7.0f);  // empty source range
}

}  // namespace
}  // namespace OrcaWorks::Utility
