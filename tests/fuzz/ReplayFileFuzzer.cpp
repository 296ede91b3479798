// Any bytes given to the replay reader are read or refused with its own error, and taps read are in time order.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "content/ReplayFile.h"

using namespace OrcaWorks::TrailKnot::Content;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    try {
        const ReplayFile replay = ReplayFileReader::Parse(text, "replays/fuzz.replay.json");
        for (std::size_t i = 1; i < replay.taps.size(); ++i)
            if (replay.taps[i].at < replay.taps[i - 1].at) std::abort();
    } catch (const ReplayFileError&) {
    }
    return 0;
}
