// Base64: any text decodes or is refused with std::invalid_argument; what decodes encodes back to the same text.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "platform/storage/Base64.h"

using OrcaWorks::Platform::Base64;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        if (Base64::Encode(Base64::Decode(text)) != text) std::abort();
    } catch (const std::invalid_argument&) {
    }
    // Every byte string survives the round trip.
    const std::vector<std::uint8_t> bytes(data, data + size);
    if (Base64::Decode(Base64::Encode(bytes)) != bytes) std::abort();
    return 0;
}
