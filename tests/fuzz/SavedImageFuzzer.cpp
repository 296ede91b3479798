// Saved photos: any bytes decode to an image within the size cap or are refused with std::runtime_error; what
// decodes encodes again.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "platform/storage/ImageCodec.h"

using OrcaWorks::Platform::ImageCodec;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        const auto image = ImageCodec::DecodeJpeg(std::vector<std::uint8_t>(data, data + size));
        if (static_cast<std::int64_t>(image.Width()) * image.Height() > ImageCodec::MaxDecodedPixels) std::abort();
        if (ImageCodec::EncodeJpeg(image).empty()) std::abort();
    } catch (const std::runtime_error&) {
    }
    return 0;
}
