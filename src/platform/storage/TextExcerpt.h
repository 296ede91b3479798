// Bounded quotes of outside text for messages: a bad value of any size costs a log line of a few dozen bytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace OrcaWorks::Platform {

// `text` itself when it is at most `limit` bytes long; otherwise its first `limit` bytes, "..." and its size,
// e.g. "aaaa... (104857600 bytes)".
inline std::string TextExcerpt(std::string_view text, std::size_t limit = 60) {
    if (text.size() <= limit) return std::string(text);
    return std::string(text.substr(0, limit)) + "... (" + std::to_string(text.size()) + " bytes)";
}

}  // namespace OrcaWorks::Platform
