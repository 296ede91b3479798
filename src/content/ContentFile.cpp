/*
 * Reads and parses content files, reporting failures as LevelFileReader::Error, and decodes colour
 * texts, where a mistake is an empty result instead.
 */
#include "content/ContentFile.h"

#include <array>

#include <nlohmann/json.hpp>

#include "content/LevelFileReader.h"
#include "platform/storage/JsonDocument.h"

namespace OrcaWorks::TrailKnot::Content::ContentFile {

namespace {
// Gives -1 for a character that is no hex digit; ParseColor tests for it before using the value.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::string Read(const std::filesystem::path& path, Platform::InputFile::Accept accept) {
    try {
        return Platform::InputFile::Read(path, Platform::InputFile::MAX_BYTES, accept);
    } catch (const Platform::InputFile::Error& e) {
        // Translated so that callers handle unreadable files and bad content with one catch.
        throw LevelFileReader::Error(e.what());
    }
}

nlohmann::json Parse(std::string_view text, const ContentFileSource& source) {
    nlohmann::json document;
    if (const std::optional<Platform::JsonDocument::Mistake> mistake = Platform::JsonDocument::Parse(text, document))
        source.Fail(mistake->offset, "invalid JSON: " + mistake->what);
    return document;
}

std::optional<Platform::Color> ParseColor(const std::string& text, bool allowAlpha) {
    const bool withAlpha = allowAlpha && text.size() == 9;
    // The length is tested first, so text[0] is not read from an empty string.
    if ((text.size() != 7 && !withAlpha) || text[0] != '#') return std::nullopt;
    std::array<float, 4> channels{0.0f, 0.0f, 0.0f, 1.0f};
    // Channel i has its digits at 1 + 2i and 2 + 2i. "#ff8000" gives 255, 128 and 0, so 1.0, about
    // 0.502 and 0.0; alpha stays 1 unless given.
    for (std::size_t i = 0; i < (withAlpha ? 4u : 3u); ++i) {
        const int high = HexDigit(text[1 + 2 * i]);
        const int low = HexDigit(text[2 + 2 * i]);
        if (high < 0 || low < 0) return std::nullopt;
        channels[i] = static_cast<float>(high * 16 + low) / 255.0f;
    }
    return Platform::Color(channels[0], channels[1], channels[2], channels[3]);
}

}  // namespace OrcaWorks::TrailKnot::Content::ContentFile
