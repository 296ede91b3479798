#include "content/ContentFile.h"

#include <array>
#include <fstream>
#include <iterator>

#include "content/LevelFileReader.h"

namespace OrcaWorks::TrailKnot::Content::ContentFile {

namespace {
// What follows the parser's own location in its message.
std::string SyntaxDetail(const nlohmann::json::parse_error& error) {
    const std::string message = error.what();
    const std::size_t column = message.find("column ");
    const std::size_t detail = column == std::string::npos ? std::string::npos : message.find(": ", column);
    return detail == std::string::npos ? message : message.substr(detail + 2);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string Read(const std::filesystem::path& path) {
    std::error_code ignored;
    std::ifstream in(path, std::ios::binary);
    if (!in || std::filesystem::is_directory(path, ignored))
        throw LevelFileReader::Error(path.string() + ": cannot read the file");
    std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    if (in.bad()) throw LevelFileReader::Error(path.string() + ": cannot read the file");
    return text;
}

nlohmann::json Parse(std::string_view text, const LevelFileSource& source) {
    try {
        return nlohmann::json::parse(text.begin(), text.end());
    } catch (const nlohmann::json::parse_error& error) {
        // The parser counts the byte it stopped at from 1.
        source.Fail(error.byte > 0 ? error.byte - 1 : 0, "invalid JSON: " + SyntaxDetail(error));
    }
}

std::optional<Platform::Color> ParseColor(const std::string& text, bool allowAlpha) {
    const bool withAlpha = allowAlpha && text.size() == 9;
    if ((text.size() != 7 && !withAlpha) || text[0] != '#') return std::nullopt;
    std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
    for (std::size_t i = 0; i < (withAlpha ? 4u : 3u); ++i) {
        const int high = HexDigit(text[1 + 2 * i]);
        const int low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Platform::Color(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace OrcaWorks::TrailKnot::Content::ContentFile
