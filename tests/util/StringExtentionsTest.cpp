/*
 * Checks that a dotted type name is cut down to its last part.
 */
#include <gtest/gtest.h>

#include "util/StringExtentions.h"

namespace OrcaWorks::Utility {
namespace {

TEST(StringExtentionsTest, GetLastTypeKeepsThePartAfterTheLastDot) {
    EXPECT_EQ(StringExtentions::GetLastType("OrcaWorks.Systems.SoundSystem"), "SoundSystem");
    EXPECT_EQ(StringExtentions::GetLastType("SoundSystem"), "SoundSystem");
    // Nothing follows the last dot, so the result is empty.
    EXPECT_EQ(StringExtentions::GetLastType("Trailing."), "");
    EXPECT_EQ(StringExtentions::GetLastType(""), "");
}

}  // namespace
}  // namespace OrcaWorks::Utility
