#include "util/DoubleExtentions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "util/ExtentionHelpers.h"

namespace OrcaWorks::Utility {
namespace {

// Numbers are rounded for display from this many significant digits, so that 2.675 (stored as 2.67499...)
// shows as 2.68 the way a reader expects, not as its binary noise dictates.
constexpr int SIGNIFICANT_DIGITS = 15;
constexpr int MAX_THOUSANDS_EXPONENT = 102;  // 10^306 is the largest power of one thousand a double reaches

// Adds one to a string of decimal digits.
void Increment(std::string& digits) {
    for (auto it = digits.rbegin(); it != digits.rend(); ++it) {
        if (*it != '9') {
            ++*it;
            return;
        }
        *it = '0';
    }
    digits.insert(digits.begin(), '1');
}

// A finite `value` with exactly `decimals` places, rounded half away from zero: "[-]int[.frac]", no grouping.
// A value that rounds to zero carries no sign.
std::string FormatFixed(double value, int decimals) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.*e", SIGNIFICANT_DIGITS - 1, std::fabs(value));
    std::string significant(1, buffer[0]);
    significant.append(buffer + 2, SIGNIFICANT_DIGITS - 1);
    const int exponent = std::atoi(std::strchr(buffer, 'e') + 1);

    // |value| × 10^decimals rounded to an integer: the significant digits up to the last decimal place.
    const int kept = exponent + 1 + decimals;
    std::string scaled;
    if (kept <= 0) {
        scaled = kept == 0 && significant[0] >= '5' ? "1" : "0";
    } else {
        scaled = significant.substr(0, static_cast<std::size_t>(std::min(kept, SIGNIFICANT_DIGITS)));
        scaled.append(static_cast<std::size_t>(std::max(0, kept - SIGNIFICANT_DIGITS)), '0');
        if (kept < SIGNIFICANT_DIGITS && significant[static_cast<std::size_t>(kept)] >= '5') Increment(scaled);
    }
    if (scaled.size() <= static_cast<std::size_t>(decimals))
        scaled.insert(0, static_cast<std::size_t>(decimals) + 1 - scaled.size(), '0');

    std::string text = value < 0 && scaled.find_first_not_of('0') != std::string::npos ? "-" : "";
    text.append(scaled, 0, scaled.size() - static_cast<std::size_t>(decimals));
    if (decimals > 0) text.append(".").append(scaled, scaled.size() - static_cast<std::size_t>(decimals));
    return text;
}

// The whole number with "," between groups of three digits.
std::string FormatWholeNumber(double num) {
    if (std::isnan(num)) return "NaN";
    if (std::isinf(num)) return num > 0 ? "Infinity" : "-Infinity";
    const std::string plain = FormatFixed(num, 0);
    const std::size_t digitsStart = plain[0] == '-' ? 1 : 0;
    std::string grouped = plain.substr(0, digitsStart);
    for (std::size_t i = digitsStart; i < plain.size(); ++i) {
        if (i > digitsStart && (plain.size() - i) % 3 == 0) grouped += ',';
        grouped += plain[i];
    }
    return grouped;
}

// The doubles nearest to 10^(3k) for k = 0 .. MAX_THOUSANDS_EXPONENT. Comparing against these, rather than
// taking a logarithm, gives exact powers of one thousand (10^6, 10^9, ...) their own exponent.
const std::array<double, MAX_THOUSANDS_EXPONENT + 1>& PowersOfThousand() {
    static const std::array<double, MAX_THOUSANDS_EXPONENT + 1> powers = [] {
        std::array<double, MAX_THOUSANDS_EXPONENT + 1> values{};
        for (int k = 0; k <= MAX_THOUSANDS_EXPONENT; ++k)
            values[static_cast<std::size_t>(k)] = std::strtod(("1e" + std::to_string(3 * k)).c_str(), nullptr);
        return values;
    }();
    return powers;
}

}  // namespace

std::string DoubleExtentions::ToGroupedWholeNumber(double num) { return FormatWholeNumber(num); }

std::string DoubleExtentions::ToWholeNumberDigits(double num) {
    if (!std::isfinite(num)) return FormatWholeNumber(num);
    const std::string plain = FormatFixed(num, 0);
    return plain == "0" ? "" : plain;
}

std::string DoubleExtentions::AbbrivateNum(double num) {
    if (!(num >= 1000.0) || std::isinf(num)) return FormatWholeNumber(num);

    // The largest power of one thousand not above `num`; at least 1 here.
    const auto& powers = PowersOfThousand();
    const auto exponent =
        static_cast<std::size_t>(std::upper_bound(powers.begin(), powers.end(), num) - powers.begin() - 1);

    // The first four characters of the two-decimal text: "999.999" formats as "1000.00" and keeps "1000";
    // "123.456" keeps "123." and loses the dot. The text always starts with a digit, so only a trailing dot
    // can need trimming.
    std::string text = FormatFixed(num / powers[exponent], 2).substr(0, 4);
    if (text.back() == '.') text.pop_back();
    return text.append(ExtentionHelpers::CURRENCY_ABBREVATIONS[exponent - 1]);
}

}  // namespace OrcaWorks::Utility
