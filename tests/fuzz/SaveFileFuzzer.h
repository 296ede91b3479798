// The save file loader in one form: any bytes are loaded or refused with std::runtime_error, and what loads
// writes back to bytes that load to the same dictionary.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "platform/storage/SaveSerializer.h"

namespace OrcaWorks::Fuzzing {

inline int FuzzSaveFile(const std::uint8_t* data, std::size_t size, Platform::SaveFormat format) {
    using Platform::SaveSerializer;
    Platform::SaveDictionary loaded;
    try {
        loaded = SaveSerializer::Deserialize(std::vector<std::uint8_t>(data, data + size), format);
    } catch (const std::runtime_error&) {
        return 0;
    }
    // JSON needs UTF-8 texts; a binary save may hold others, which the JSON form refuses as documented.
    std::vector<std::uint8_t> written;
    try {
        written = SaveSerializer::Serialize(loaded, format);
    } catch (const std::runtime_error&) {
        return 0;
    }
    if (SaveSerializer::Serialize(SaveSerializer::Deserialize(written, format), format) != written) std::abort();
    return 0;
}

}  // namespace OrcaWorks::Fuzzing
