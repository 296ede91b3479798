/*
 * Converts between bytes and text by packing three bytes into a 24-bit group and cutting it into
 * four 6-bit values. Encoding looks each value up in the alphabet; decoding uses a reverse table
 * built from that same alphabet at compile time, so the two directions cannot drift apart.
 * Decoding throws at the first irregularity and returns no partial result.
 */
#include "platform/storage/Base64.h"

#include <algorithm>
#include <array>
#include <stdexcept>

namespace OrcaWorks::Platform {

namespace {

constexpr std::string_view Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int NotInAlphabet = -1;

constexpr std::array<int, 256> MakeReverseTable() {
    std::array<int, 256> table{};
    // Filled with the marker because 0 is a valid value, that of 'A'.
    table.fill(NotInAlphabet);
    for (std::size_t i = 0; i < Alphabet.size(); ++i)
        table[static_cast<unsigned char>(Alphabet[i])] = static_cast<int>(i);
    return table;
}

constexpr std::array<int, 256> Reverse = MakeReverseTable();

std::invalid_argument Invalid(const std::string& reason) {
    return std::invalid_argument("Invalid Base64 text: " + reason);
}

}  // namespace

std::string Base64::Encode(const std::vector<std::uint8_t>& bytes) {
    std::string text;
    text.reserve((bytes.size() + 2) / 3 * 4);
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t count = std::min<std::size_t>(3, bytes.size() - i);
        std::uint32_t group = static_cast<std::uint32_t>(bytes[i]) << 16;
        if (count > 1) group |= static_cast<std::uint32_t>(bytes[i + 1]) << 8;
        if (count > 2) group |= bytes[i + 2];
        // A group of n bytes yields n + 1 characters and padding for the rest. The single byte
        // 0x4D gives the group 0x4D0000, whose first two values are 19 and 16, hence "TQ==".
        for (std::size_t c = 0; c < 4; ++c) text += c <= count ? Alphabet[(group >> (18 - 6 * c)) & 0x3F] : '=';
    }
    return text;
}

std::vector<std::uint8_t> Base64::Decode(std::string_view text) {
    if (text.size() % 4 != 0) throw Invalid("length " + std::to_string(text.size()) + " is not a multiple of 4");
    // Two '=' at most count as padding; a further one remains in the data and fails the table
    // lookup.
    std::size_t padding = 0;
    while (padding < 2 && padding < text.size() && text[text.size() - 1 - padding] == '=') ++padding;

    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size() / 4 * 3);
    const std::size_t dataLength = text.size() - padding;
    for (std::size_t i = 0; i < text.size(); i += 4) {
        std::uint32_t group = 0;
        for (std::size_t c = 0; c < 4; ++c) {
            const std::size_t position = i + c;
            int value = 0;
            if (position < dataLength) {
                // The cast keeps characters above 127 from becoming negative indexes where char is
                // signed.
                value = Reverse[static_cast<unsigned char>(text[position])];
                if (value == NotInAlphabet)
                    throw Invalid("unexpected character at position " + std::to_string(position));
            }
            group = (group << 6) | static_cast<std::uint32_t>(value);
        }
        // Two, three or four data characters carry one, two or three whole bytes. "TR==" holds one
        // byte but leaves 0x1000 in the low 16 bits, so the check below rejects it.
        const std::size_t count = std::min<std::size_t>(3, (dataLength - i) * 6 / 8);
        // The bits below the last decoded byte must be zero, or two different texts would give the same bytes.
        if ((group & ((1u << (8 * (3 - count))) - 1)) != 0) throw Invalid("non-zero bits after the last byte");
        for (std::size_t b = 0; b < count; ++b) bytes.push_back(static_cast<std::uint8_t>(group >> (16 - 8 * b)));
    }
    return bytes;
}

}  // namespace OrcaWorks::Platform
