// A named request for the generator's table-driven tests.
#pragma once

#include <ostream>

#include "generator/LevelRequest.h"

namespace OrcaWorks::TrailKnot::Generator {

// Pairs a request with the name that labels it in table-driven tests, and builds such requests
// from a few arguments.
struct RequestCase {
    const char* name;
    LevelRequest request;
};

// googletest finds this through the argument's namespace, so a failing case is reported by name
// and not as raw bytes.
inline void PrintTo(const RequestCase& c, std::ostream* os) { *os << c.name; }

inline LevelRequest Request(int width, int height, Content::LevelFile::CharacterKind kind, int colours, int groupSize,
                            ObstacleMix mix = {}) {
    LevelRequest request;
    request.width = width;
    request.height = height;
    request.kind = kind;
    request.colours = colours;
    request.groupSize = groupSize;
    request.obstacles = mix;
    return request;
}

}  // namespace OrcaWorks::TrailKnot::Generator
