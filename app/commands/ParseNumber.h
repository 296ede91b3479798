// Reads a whole command-line word as a number within bounds, for the flags of every command.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <system_error>

namespace OrcaWorks::TrailKnot::App {

// The number `text` spells, when all of it is one number in [min, max]; nothing otherwise.
template <typename Number>
std::optional<Number> ParseNumber(const std::string& text, Number min, Number max) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || !(value >= min) || value > max) return std::nullopt;
    return value;
}

}  // namespace OrcaWorks::TrailKnot::App
