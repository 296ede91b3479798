// Any bytes given to the text grid reader are read or refused with its own error, and a grid read is whole.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "content/TextGridReader.h"

using OrcaWorks::TrailKnot::Content::TextGridReader;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const TextGridReader::Grid grid = TextGridReader::Parse(text, "fuzz.txt");
        if (grid.cells.size() != static_cast<std::size_t>(grid.width) * static_cast<std::size_t>(grid.height))
            std::abort();
    } catch (const TextGridReader::ParseError&) {
    }
    return 0;
}
