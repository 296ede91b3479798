// Positions inside the text of a content file, so that every complaint about it can point at the spot.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace OrcaWorks::TrailKnot::Content {

// Works on text that is already known to be valid JSON; offsets are byte offsets into it.
class ContentFileText {
public:
    struct Member {
        std::string name;
        std::size_t keyOffset;    // the key's opening quote
        std::size_t valueOffset;  // the first character of the value
    };

    explicit ContentFileText(std::string_view text) : text(text) {}

    // "LINE:COLUMN", both from 1; columns count characters, not bytes.
    std::string Where(std::size_t offset) const;
    // The first character of the document's value.
    std::size_t DocumentOffset() const;
    // The members of the object at `objectOffset` in file order, repeated names included.
    std::vector<Member> Members(std::size_t objectOffset) const;
    // The first character of each element of the array at `arrayOffset`.
    std::vector<std::size_t> Elements(std::size_t arrayOffset) const;
    // Byte `index` of the decoded string literal at `stringOffset`. A literal with escapes cannot be
    // mapped character by character; then its opening quote stands for every character.
    std::size_t CharacterOffset(std::size_t stringOffset, std::size_t index) const;
    // The closing quote of the string literal at `stringOffset`.
    std::size_t StringEnd(std::size_t stringOffset) const;

private:
    std::size_t SkipSpace(std::size_t offset) const;
    // Just past the value starting at `offset`.
    std::size_t SkipValue(std::size_t offset) const;

    std::string_view text;
};

}  // namespace OrcaWorks::TrailKnot::Content
