// Base64 in the standard alphabet with padding, for binary data kept in text stores.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace OrcaWorks::Platform {

class Base64 {
public:
    static std::string Encode(const std::vector<std::uint8_t>& bytes);

    // Accepts exactly what Encode produces: a length that is a multiple of four, only alphabet
    // characters, at most two '=' and only at the end, and zero bits in the unused part of the last
    // character. Anything else, whitespace included, throws std::invalid_argument, so a damaged text is
    // reported instead of decoding to different bytes.
    static std::vector<std::uint8_t> Decode(std::string_view text);
};

}  // namespace OrcaWorks::Platform
