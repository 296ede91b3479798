/*
 * Turns RGBA images into JPEG or PNG bytes and such bytes back into images, using the stb
 * libraries. Encoding refuses an empty image, then lets stb hand its output to AppendBytes, which
 * collects it in a vector. Decoding reads the size from the header, checks it against the pixel
 * limit and only then decodes the pixels.
 */
#include "platform/storage/ImageCodec.h"

#include <climits>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/storage/FileSystem.h"

// The only translation unit that compiles the image libraries; their code is not held to our warnings.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
// Only the forms the game writes: the decoders of the others have known faults on hostile data.
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
// Limits each side, while Decode limits the product of both: 16384 x 1024 passes, being exactly
// 4096 * 4096 pixels.
#define STBI_MAX_DIMENSIONS 16384
#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace OrcaWorks::Platform {

namespace {

// The write callback for stb, which may deliver one image in several pieces; each piece goes after
// the earlier ones. `context` must be the byte vector passed along with this function.
void AppendBytes(void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* begin = static_cast<const std::uint8_t*>(data);
    bytes->insert(bytes->end(), begin, begin + size);
}

void RefuseEmpty(const Image& image, const char* format) {
    if (image.IsEmpty()) throw std::invalid_argument(std::string("Cannot encode an empty image as ") + format);
}

}  // namespace

std::vector<std::uint8_t> ImageCodec::EncodeJpeg(const Image& image, int quality) {
    RefuseEmpty(image, "JPEG");
    if (quality < 1 || quality > 100)
        throw std::invalid_argument("JPEG quality must be from 1 to 100, got " + std::to_string(quality));
    std::vector<std::uint8_t> bytes;
    if (stbi_write_jpg_to_func(AppendBytes, &bytes, image.Width(), image.Height(), Image::Channels,
                               image.Pixels().data(), quality) == 0)
        throw std::runtime_error("Cannot encode the image as JPEG");
    return bytes;
}

std::vector<std::uint8_t> ImageCodec::EncodePng(const Image& image) {
    RefuseEmpty(image, "PNG");
    std::vector<std::uint8_t> bytes;
    // The last argument is the length of a row in bytes. Rows are packed, so an image 100 wide has
    // a stride of 400.
    if (stbi_write_png_to_func(AppendBytes, &bytes, image.Width(), image.Height(), Image::Channels,
                               image.Pixels().data(), image.Width() * Image::Channels) == 0)
        throw std::runtime_error("Cannot encode the image as PNG");
    return bytes;
}

void ImageCodec::WritePng(const std::string& path, const Image& image) {
    // The encoding finishes before the write begins, so an image that cannot be encoded throws
    // without touching the file.
    FileSystem::WriteAllBytes(path, EncodePng(image));
}

Image ImageCodec::Decode(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) throw std::runtime_error("Cannot decode an image from no bytes");
    // stb takes the length as an int, so a larger size would not survive the casts below.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX)) throw std::runtime_error("Image data is too large");
    int width = 0;
    int height = 0;
    int channelsInFile = 0;
    // The header alone tells the size: a few bytes must not make the decoder allocate gigabytes.
    if (stbi_info_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channelsInFile) == 0)
        throw std::runtime_error(std::string("Cannot decode the image: ") + stbi_failure_reason());
    // A picture can have allowed sides and still be refused here: 5000 x 4000 is 20,000,000
    // pixels, over the limit of 16,777,216.
    if (static_cast<std::int64_t>(width) * height > MaxDecodedPixels)
        throw std::runtime_error("Cannot decode the image: it is " + std::to_string(width) + " x " +
                                 std::to_string(height) + " pixels, more than the " + std::to_string(MaxDecodedPixels) +
                                 " an image may have");
    // The buffer belongs to stb and must go back through stbi_image_free; the unique_ptr does that
    // even when copying the pixels throws. Asking for Image::Channels makes stb convert to RGBA,
    // so the size below uses that constant and not channelsInFile.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channelsInFile,
                              Image::Channels),
        stbi_image_free);
    if (!decoded) throw std::runtime_error(std::string("Cannot decode the image: ") + stbi_failure_reason());
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * Image::Channels;
    return Image(width, height, std::vector<std::uint8_t>(decoded.get(), decoded.get() + size));
}

}  // namespace OrcaWorks::Platform
