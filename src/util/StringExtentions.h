// Text shorthands.
#pragma once

#include <string>
#include <string_view>

namespace OrcaWorks::Utility {

class StringExtentions {
public:
    StringExtentions() = delete;

    // The short name of a dotted type name: the part after the last "." (the whole text when there is none).
    static std::string GetLastType(std::string_view fullTypeName) {
        const std::size_t dot = fullTypeName.rfind('.');
        return std::string(dot == std::string_view::npos ? fullTypeName : fullTypeName.substr(dot + 1));
    }
};

}  // namespace OrcaWorks::Utility
