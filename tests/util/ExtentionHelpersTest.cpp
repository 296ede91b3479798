/*
 * Fixes the layout of the suffix table that is indexed by power of one thousand: five single
 * letters, then two-letter pairs in alphabetical order.
 */
#include <gtest/gtest.h>

#include <set>
#include <string_view>

#include "util/ExtentionHelpers.h"

namespace OrcaWorks::Utility {
namespace {

TEST(ExtentionHelpersTest, CurrencyAbbreviationsRunFromThousandsToTwoLetterPairs) {
    const auto& suffixes = ExtentionHelpers::CURRENCY_ABBREVATIONS;
    // 5 single letters plus 26 × 26 = 676 pairs.
    ASSERT_EQ(suffixes.size(), 681u);
    EXPECT_EQ(suffixes[0], "k");
    EXPECT_EQ(suffixes[1], "m");
    EXPECT_EQ(suffixes[2], "b");
    EXPECT_EQ(suffixes[3], "t");
    EXPECT_EQ(suffixes[4], "q");
    EXPECT_EQ(suffixes[5], "aa");
    EXPECT_EQ(suffixes[6], "ab");
    // The pairs starting with a fill 5 to 30.
    EXPECT_EQ(suffixes[30], "az");
    EXPECT_EQ(suffixes[31], "ba");
    EXPECT_EQ(suffixes[680], "zz");
    EXPECT_EQ(std::set<std::string_view>(suffixes.begin(), suffixes.end()).size(), 681u);  // no repeats
}

}  // namespace
}  // namespace OrcaWorks::Utility
