/*
 * Checks Base64 in both directions and the strictness of decoding. Known pairs fix the exact text,
 * round trips cover longer data, and a table of malformed inputs must each raise
 * std::invalid_argument. Together they hold decoding to one accepted text for each byte sequence.
 */
#include "platform/storage/Base64.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace OrcaWorks::Platform {
namespace {

std::vector<std::uint8_t> Bytes(const std::string& text) { return {text.begin(), text.end()}; }

TEST(Base64Test, EncodesAndDecodesTheStandardVectors) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"f", "Zg=="},
        {"fo", "Zm8="},
        {"foo", "Zm9v"},
        {"foob", "Zm9vYg=="},
        {"fooba", "Zm9vYmE="},
        {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, encoded] : cases) {
        EXPECT_EQ(Base64::Encode(Bytes(plain)), encoded) << plain;
        EXPECT_EQ(Base64::Decode(encoded), Bytes(plain)) << encoded;
    }
}

TEST(Base64Test, RoundTripsEveryByteValueWithTheStandardAlphabet) {
    std::vector<std::uint8_t> all(256);
    for (int i = 0; i < 256; ++i) all[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    // A step of 37 leaves remainder 1 when divided by 3, so the lengths 0, 37, 74 and so on run
    // through every padding case.
    for (std::size_t length = 0; length <= all.size(); length += 37) {
        const std::vector<std::uint8_t> bytes(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(length));
        EXPECT_EQ(Base64::Decode(Base64::Encode(bytes)), bytes) << length;
    }
    // The bits split into 111110, 111111 and 1111 padded to 111100, or 62, 63 and 60. The first
    // two are where the standard and URL-safe alphabets differ.
    EXPECT_EQ(Base64::Encode({0xFB, 0xFF}), "+/8=");
}

TEST(Base64Test, RejectsTextThatIsNotExactlyWhatEncodeWrites) {
    // In "Zh==" the h is 33, binary 100001: its top two bits finish the byte for "f" and the
    // remaining 0001 should be zero, as in "Zg==".
    const std::pair<const char*, const char*> cases[] = {
        {"Zm9", "length not a multiple of four"},
        {"Zm9v!A==", "character outside the alphabet"},
        {"Zm-_", "URL-safe alphabet"},
        {"Zm9\nZg==", "line break"},
        {"Zg==Zg==", "padding in the middle"},
        {"=Zg=", "padding at the start"},
        {"Z===", "three padding characters"},
        {"====", "only padding"},
        {"Zh==", "non-zero bits after the last byte"},
        {"Zm9=", "non-zero bits after the last byte, one padding"},
    };
    for (const auto& [text, why] : cases) EXPECT_THROW(Base64::Decode(text), std::invalid_argument) << why;
}

}  // namespace
}  // namespace OrcaWorks::Platform
