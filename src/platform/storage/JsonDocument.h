// Parses the JSON text of a file the game reads so that every way it can fail becomes one located mistake.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace OrcaWorks::Platform {

class JsonDocument {
public:
    // Far deeper than any of our files nests, and shallow enough that walking a document never runs out of stack.
    static constexpr int MAX_DEPTH = 32;

    struct Mistake {
        std::size_t offset;  // the byte of the text the mistake is at
        std::string what;    // without a location
    };

    JsonDocument() = delete;

    // Parses `text` into `document`; a leading UTF-8 byte-order mark is skipped. A NUL byte, nesting deeper than
    // MAX_DEPTH, a syntax error and a number beyond the range of a double are mistakes; nothing is thrown.
    static std::optional<Mistake> Parse(std::string_view text, nlohmann::json& document);
};

}  // namespace OrcaWorks::Platform
