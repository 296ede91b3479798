// Reads a vector picture from a JSON file of the content folder: its shape layers, back to front, in the picture's
// unit square, with colours as "#rrggbb" or "#rrggbbaa".
//
//   {"shapes": [
//     {"rectangle": [x, y, width, height], "cornerRadius": 0.2, "fill": "#2e7d32",
//      "outline": "#ffffff", "outlineWidth": 0.02},
//     {"ellipse": [x, y, width, height], "fill": "#ffd54f"},
//     {"polygon": [[x, y], [x, y], [x, y]], "fill": "#ffffff"},
//     {"stroke": [[x, y], [x, y]], "width": 0.06, "fill": "#000000"}
//   ]}
//
// The picture is named after the file ("play.json" is "play"). Mistakes throw LevelFileReader::Error
// "FILE:LINE:COLUMN: what".
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/ui/VectorPicture.h"

namespace OrcaWorks::TrailKnot::Content {

class VectorPictureReader {
public:
    static Platform::VectorPicture Parse(std::string_view text, const std::string& fileName);
    static Platform::VectorPicture Load(const std::filesystem::path& path);
};

}  // namespace OrcaWorks::TrailKnot::Content
