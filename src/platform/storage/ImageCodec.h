// Encodes images as JPEG or PNG and decodes the JPEG files the game keeps.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/storage/Image.h"

namespace OrcaWorks::Platform {

// Every failure throws: std::invalid_argument for an argument the codec refuses, std::runtime_error
// for data it cannot encode or decode.
class ImageCodec {
public:
    static constexpr int DefaultJpegQuality = 90;
    // 4096 x 4096: far above any picture the game keeps, far below what would exhaust memory.
    static constexpr std::int64_t MaxDecodedPixels = 4096LL * 4096LL;

    // `quality` from 1 (smallest) to 100 (best). JPEG has no alpha: it is dropped. An empty image is refused.
    static std::vector<std::uint8_t> EncodeJpeg(const Image& image, int quality = DefaultJpegQuality);
    // Lossless, alpha kept. An empty image is refused.
    static std::vector<std::uint8_t> EncodePng(const Image& image);

    // Decodes JPEG bytes into opaque RGBA, whatever the channels of the file. The bytes may come from anywhere
    // (a saved file someone replaced): other forms, a damaged or truncated stream, and images of more than
    // MaxDecodedPixels pixels (known from the header, before any pixel is decoded) are refused.
    static Image DecodeJpeg(const std::vector<std::uint8_t>& bytes);
};

}  // namespace OrcaWorks::Platform
