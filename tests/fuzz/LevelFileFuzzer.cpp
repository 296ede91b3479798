// Any bytes given to the level file reader are read or refused with its own error, never more.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "content/LevelFileReader.h"

using OrcaWorks::TrailKnot::Content::LevelFileReader;

namespace {
constexpr int PALETTE_TYPE_COUNT = 5;  // the default palette's size
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        LevelFileReader::Parse(text, "fuzz.json", PALETTE_TYPE_COUNT, LevelFileReader::Purpose::Play);
    } catch (const LevelFileReader::Error&) {
    }
    return 0;
}
