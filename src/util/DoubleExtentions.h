// Text forms of 64-bit floating-point numbers for on-screen counters.
#pragma once

#include <string>

namespace OrcaWorks::Utility {

class DoubleExtentions {
public:
    DoubleExtentions() = delete;

    // Below 1000 (negative numbers included): the whole number with "," group separators, rounded half away
    // from zero ("999.6" gives "1,000"). From 1000 on: at most four characters of the value in its power of one
    // thousand followed by that power's suffix (1234 gives "1.23k", 123456 gives "123k", 1.5e6 gives "1.50m").
    // Not-a-number and the infinities give "NaN", "Infinity" and "-Infinity".
    static std::string AbbrivateNum(double num);
    // The whole number with "," group separators ("N0"): 1234567 gives "1,234,567".
    static std::string ToGroupedWholeNumber(double num);
    // The whole number's digits only ("#"): 1234567 gives "1234567", and zero gives an empty text.
    static std::string ToWholeNumberDigits(double num);
};

}  // namespace OrcaWorks::Utility
