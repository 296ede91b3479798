// Tables shared by the extension helpers.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

namespace OrcaWorks::Utility {

class ExtentionHelpers {
public:
    ExtentionHelpers() = delete;

    static constexpr std::size_t CURRENCY_ABBREVATION_COUNT = 681;
    // Suffixes for powers of one thousand: entry 0 stands for 10^3, entry 1 for 10^6, and so on. "k", "m",
    // "b", "t", "q", then every two-letter pair "aa" to "zz", first letter major. Constant-initialised, so
    // usable from any static initialiser.
    static const std::array<std::string_view, CURRENCY_ABBREVATION_COUNT> CURRENCY_ABBREVATIONS;
};

}  // namespace OrcaWorks::Utility
