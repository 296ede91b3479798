/*
 * Walks JSON text to find the byte offsets of its members and elements, and turns an offset into a
 * line and column. Members and Elements step from value to value with SkipSpace and SkipValue,
 * which lean on StringEnd to get past quoted text. The walk checks no syntax; the bounds tests
 * only stop the loops at the end of the text.
 */
#include "content/ContentFileText.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/storage/InputFile.h"

namespace OrcaWorks::TrailKnot::Content {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// UTF-8 continuation bytes do not start a character.
bool StartsCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }

}  // namespace

std::string ContentFileText::Where(std::size_t offset) const {
    // An offset past the end is reported as the spot just after the last character.
    offset = std::min(offset, text.size());
    const std::string_view before = text.substr(0, offset);
    const std::size_t line = 1 + static_cast<std::size_t>(std::count(before.begin(), before.end(), '\n'));
    // With text "{\n  \"a\"" and offset 4, one line break comes before, the line starts at byte 2
    // and two spaces follow, giving "2:3".
    const std::size_t lineStart = before.rfind('\n') == std::string_view::npos ? 0 : before.rfind('\n') + 1;
    const std::string_view lineText = before.substr(lineStart);
    const std::size_t column =
        1 + static_cast<std::size_t>(std::count_if(lineText.begin(), lineText.end(), StartsCharacter));
    return std::to_string(line) + ":" + std::to_string(column);
}

std::size_t ContentFileText::DocumentOffset() const { return SkipSpace(Platform::InputFile::TextStart(text)); }

std::size_t ContentFileText::SkipSpace(std::size_t offset) const {
    while (offset < text.size() && IsSpace(text[offset])) ++offset;
    return offset;
}

// A backslash takes the next byte with it, so an escaped quote does not end the string.
std::size_t ContentFileText::StringEnd(std::size_t stringOffset) const {
    std::size_t at = stringOffset + 1;
    while (at < text.size() && text[at] != '"') at += text[at] == '\\' ? 2 : 1;
    return at;
}

std::size_t ContentFileText::SkipValue(std::size_t offset) const {
    const char first = text[offset];
    if (first == '"') return StringEnd(offset) + 1;
    if (first == '{' || first == '[') {
        // One count serves braces and brackets alike, because valid JSON closes them in matching
        // order.
        int depth = 0;
        std::size_t at = offset;
        do {
            const char c = text[at];
            if (c == '"') {
                // Jumping over the string keeps brackets inside it out of the count; the step
                // below passes its closing quote.
                at = StringEnd(at);
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                --depth;
            }
            ++at;
        } while (depth > 0 && at < text.size());
        return at;
    }
    // A number or a literal runs to the next separator.
    std::size_t at = offset;
    while (at < text.size() && !IsSpace(text[at]) && text[at] != ',' && text[at] != ']' && text[at] != '}') ++at;
    return at;
}

// In {"a": 1} at offset 0 the key is at 1, its closing quote at 3 and the value at 6. An empty
// object stops the loop at once.
std::vector<ContentFileText::Member> ContentFileText::Members(std::size_t objectOffset) const {
    std::vector<Member> members;
    std::size_t at = SkipSpace(objectOffset + 1);
    while (at < text.size() && text[at] == '"') {
        const std::size_t keyEnd = StringEnd(at);
        // Parsing the literal decodes any escapes in the name.
        const std::string name = nlohmann::json::parse(text.substr(at, keyEnd + 1 - at)).get<std::string>();
        const std::size_t valueOffset = SkipSpace(SkipSpace(keyEnd + 1) + 1);  // past the colon
        members.push_back({name, at, valueOffset});
        at = SkipSpace(SkipValue(valueOffset));
        if (at < text.size() && text[at] == ',') at = SkipSpace(at + 1);
    }
    return members;
}

std::vector<std::size_t> ContentFileText::Elements(std::size_t arrayOffset) const {
    std::vector<std::size_t> elements;
    std::size_t at = SkipSpace(arrayOffset + 1);
    while (at < text.size() && text[at] != ']') {
        elements.push_back(at);
        at = SkipSpace(SkipValue(at));
        if (at < text.size() && text[at] == ',') at = SkipSpace(at + 1);
    }
    return elements;
}

// For a literal at 10 without escapes, byte 2 is at 13: the opening quote takes one place.
std::size_t ContentFileText::CharacterOffset(std::size_t stringOffset, std::size_t index) const {
    const std::string_view literal = text.substr(stringOffset + 1, StringEnd(stringOffset) - stringOffset - 1);
    if (literal.find('\\') != std::string_view::npos) return stringOffset;
    return stringOffset + 1 + index;
}

}  // namespace OrcaWorks::TrailKnot::Content
