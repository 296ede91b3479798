// The browser build's image codec: the desktop's JPEG and PNG libraries are not there, so pictures are encoded
// with the single-file writer. Decoding a saved JPEG is refused: those bytes may come from anywhere, and the only
// decoder at hand is not made for hostile input.
#include <stdexcept>
#include <string>

#include "platform/storage/ImageCodec.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#include <stb_image_write.h>

namespace OrcaWorks::Platform {

namespace {

void RefuseEmpty(const Image& image, const char* format) {
    if (image.IsEmpty()) throw std::invalid_argument(std::string("Cannot encode an empty image as ") + format);
}

void Append(void* context, void* data, int size) {
    auto& bytes = *static_cast<std::vector<std::uint8_t>*>(context);
    const auto* begin = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), begin, begin + size);
}

}  // namespace

std::vector<std::uint8_t> ImageCodec::EncodeJpeg(const Image& image, int quality) {
    RefuseEmpty(image, "JPEG");
    if (quality < 1 || quality > 100)
        throw std::invalid_argument("JPEG quality must be from 1 to 100, got " + std::to_string(quality));
    std::vector<std::uint8_t> bytes;
    if (stbi_write_jpg_to_func(Append, &bytes, image.Width(), image.Height(), Image::Channels, image.Pixels().data(),
                               quality) == 0)
        throw std::runtime_error("Cannot encode the image as JPEG");
    return bytes;
}

std::vector<std::uint8_t> ImageCodec::EncodePng(const Image& image) {
    RefuseEmpty(image, "PNG");
    std::vector<std::uint8_t> bytes;
    if (stbi_write_png_to_func(Append, &bytes, image.Width(), image.Height(), Image::Channels, image.Pixels().data(),
                               image.Width() * Image::Channels) == 0)
        throw std::runtime_error("Cannot encode the image as PNG");
    return bytes;
}

Image ImageCodec::DecodeJpeg(const std::vector<std::uint8_t>&) {
    throw std::runtime_error("Cannot decode the image: the browser build keeps no saved pictures");
}

}  // namespace OrcaWorks::Platform
