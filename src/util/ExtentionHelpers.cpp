/*
 * Builds the suffix table during compilation, the named suffixes first and the letter pairs after
 * them. The pair entries are views into one static character array, which therefore has to outlive
 * the table.
 */
#include "util/ExtentionHelpers.h"

namespace OrcaWorks::Utility {
namespace {

constexpr std::string_view NAMED_SUFFIXES[] = {"k", "m", "b", "t", "q"};
constexpr std::size_t NAMED_SUFFIX_COUNT = std::size(NAMED_SUFFIXES);
constexpr std::size_t LETTER_COUNT = 26;

// "aaabac...zz": the two-letter suffixes back to back, so the table can view into static storage.
constexpr std::array<char, LETTER_COUNT* LETTER_COUNT* 2> LETTER_PAIRS = [] {
    std::array<char, LETTER_COUNT * LETTER_COUNT * 2> pairs{};
    for (std::size_t i = 0; i < LETTER_COUNT * LETTER_COUNT; ++i) {
        // Index 27 gives 27 / 26 = 1 and 27 % 26 = 1, hence "bb".
        pairs[2 * i] = static_cast<char>('a' + i / LETTER_COUNT);
        pairs[2 * i + 1] = static_cast<char>('a' + i % LETTER_COUNT);
    }
    return pairs;
}();

// 5 + 26 × 26 = 681; a larger declared count would leave empty suffixes at the end.
static_assert(NAMED_SUFFIX_COUNT + LETTER_COUNT * LETTER_COUNT == ExtentionHelpers::CURRENCY_ABBREVATION_COUNT);

}  // namespace

constinit const std::array<std::string_view, ExtentionHelpers::CURRENCY_ABBREVATION_COUNT>
    ExtentionHelpers::CURRENCY_ABBREVATIONS = [] {
        std::array<std::string_view, CURRENCY_ABBREVATION_COUNT> suffixes{};
        for (std::size_t i = 0; i < NAMED_SUFFIX_COUNT; ++i) suffixes[i] = NAMED_SUFFIXES[i];
        for (std::size_t i = 0; i < LETTER_COUNT * LETTER_COUNT; ++i)
            suffixes[NAMED_SUFFIX_COUNT + i] = std::string_view(LETTER_PAIRS.data() + 2 * i, 2);
        return suffixes;
    }();

}  // namespace OrcaWorks::Utility
