// Reads the text of a window template into what it says, checking every field, kind, action and path; the file's
// format is described in WindowTemplateReader.h.
#pragma once

#include <string>
#include <string_view>

#include "content/WindowTemplateLayout.h"

namespace OrcaWorks::TrailKnot::Content {

class WindowTemplateParser {
public:
    WindowTemplateParser() = delete;

    // Throws LevelFileReader::Error "FILE:LINE:COLUMN: what" for the first mistake.
    static WindowTemplateLayout Parse(std::string_view text, const std::string& fileName);
};

}  // namespace OrcaWorks::TrailKnot::Content
