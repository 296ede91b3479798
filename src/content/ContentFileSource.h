// The text of a content file with the name it goes by, so that a complaint about any spot in it is located.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

#include "content/ContentFileText.h"

namespace OrcaWorks::TrailKnot::Content {

// The text a content file was parsed from and the name it goes by in messages.
class ContentFileSource {
public:
    ContentFileSource(std::string_view text, std::string fileName) : positions(text), fileName(std::move(fileName)) {}

    const ContentFileText& Positions() const { return positions; }
    const std::string& FileName() const { return fileName; }
    // Throws LevelFileReader::Error "FILE:LINE:COLUMN: what".
    [[noreturn]] void Fail(std::size_t offset, const std::string& what) const;

private:
    ContentFileText positions;
    std::string fileName;
};

}  // namespace OrcaWorks::TrailKnot::Content
