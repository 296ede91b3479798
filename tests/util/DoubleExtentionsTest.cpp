/*
 * Checks the text AbbrivateNum gives a double: a few digits and a suffix from 1000 upwards, a
 * grouped whole number below that and for negatives. A table covers rounding and non-finite
 * values, and a loop ties powers of one thousand to their entries in CURRENCY_ABBREVATIONS.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "util/DoubleExtentions.h"
#include "util/ExtentionHelpers.h"

namespace OrcaWorks::Utility {
namespace {

TEST(DoubleExtentionsTest, AbbrivateNumResults) {
    struct Case {
        double num;
        const char* text;
    };
    // The suffix depends on the value before rounding: 999.6 is below 1000 and reads 1,000 without
    // one, and 999999 keeps k instead of becoming 1.00m.
    const std::vector<Case> cases = {
        {999, "999"},
        {1000, "1.00k"},
        {1234, "1.23k"},
        {12345, "12.3k"},
        {123456, "123k"},   // "123." loses its dot
        {999999, "1000k"},  // 999.999 formats as 1000.00
        {1.5e6, "1.50m"},
        {1e6, "1.00m"},
        {1e9, "1.00b"},
        {1e12, "1.00t"},
        {1e15, "1.00q"},
        {1e18, "1.00aa"},
        {1e21, "1.00ab"},
        {999.4, "999"},
        {999.6, "1,000"},
        {999.5, "1,000"},  // halves away from zero
        {0.5, "1"},
        {-0.5, "-1"},
        {-0.4, "0"},  // rounds to zero: no sign
        {0, "0"},
        {-5000, "-5,000"},  // negative values never abbreviate
        {-1234567.5, "-1,234,568"},
        {2675, "2.68k"},  // 2.675 is stored as 2.67499...; shown the way it reads
        {1005, "1.01k"},
        {std::numeric_limits<double>::max(), "179ds"},
        {std::numeric_limits<double>::quiet_NaN(), "NaN"},
        {std::numeric_limits<double>::infinity(), "Infinity"},
        {-std::numeric_limits<double>::infinity(), "-Infinity"},
    };
    for (const Case& c : cases) EXPECT_EQ(DoubleExtentions::AbbrivateNum(c.num), c.text) << c.num;
}

TEST(DoubleExtentionsTest, ExactPowersOfOneThousandTakeTheirOwnSuffix) {
    // 1e306 is the largest power of one thousand a double can hold; k = 103 would overflow to
    // infinity.
    for (int k = 1; k <= 102; ++k) {
        const double power = std::strtod(("1e" + std::to_string(3 * k)).c_str(), nullptr);
        const std::string suffix(ExtentionHelpers::CURRENCY_ABBREVATIONS[static_cast<std::size_t>(k - 1)]);
        EXPECT_EQ(DoubleExtentions::AbbrivateNum(power), "1.00" + suffix) << "10^" << 3 * k;
    }
}

}  // namespace
}  // namespace OrcaWorks::Utility
