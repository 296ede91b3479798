#include "platform/storage/ImageCodec.h"

#include <turbojpeg.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

// The PNG writer only: nothing the game reads goes through these libraries' decoders.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>
#pragma GCC diagnostic pop

namespace OrcaWorks::Platform {

namespace {

// A compressor or decompressor handle, destroyed on every way out.
using JpegHandle = std::unique_ptr<void, int (*)(tjhandle)>;

JpegHandle MakeHandle(tjhandle handle) {
    if (handle == nullptr)
        throw std::runtime_error(std::string("Cannot start the JPEG codec: ") + tjGetErrorStr2(nullptr));
    return JpegHandle(handle, tjDestroy);
}

void AppendBytes(void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
    const auto* begin = static_cast<const std::uint8_t*>(data);
    bytes->insert(bytes->end(), begin, begin + size);
}

void RefuseEmpty(const Image& image, const char* format) {
    if (image.IsEmpty()) throw std::invalid_argument(std::string("Cannot encode an empty image as ") + format);
}

std::runtime_error DecodeFailure(const std::string& reason) {
    return std::runtime_error("Cannot decode the image: " + reason);
}

}  // namespace

std::vector<std::uint8_t> ImageCodec::EncodeJpeg(const Image& image, int quality) {
    RefuseEmpty(image, "JPEG");
    if (quality < 1 || quality > 100)
        throw std::invalid_argument("JPEG quality must be from 1 to 100, got " + std::to_string(quality));
    const JpegHandle compressor = MakeHandle(tjInitCompress());
    unsigned char* jpeg = nullptr;
    unsigned long size = 0;
    const int failed = tjCompress2(compressor.get(), image.Pixels().data(), image.Width(), 0, image.Height(), TJPF_RGBA,
                                   &jpeg, &size, TJSAMP_420, quality, 0);
    const std::unique_ptr<unsigned char, void (*)(unsigned char*)> owned(jpeg, tjFree);
    if (failed != 0)
        throw std::runtime_error(std::string("Cannot encode the image as JPEG: ") + tjGetErrorStr2(compressor.get()));
    return std::vector<std::uint8_t>(jpeg, jpeg + size);
}

std::vector<std::uint8_t> ImageCodec::EncodePng(const Image& image) {
    RefuseEmpty(image, "PNG");
    std::vector<std::uint8_t> bytes;
    if (stbi_write_png_to_func(AppendBytes, &bytes, image.Width(), image.Height(), Image::Channels,
                               image.Pixels().data(), image.Width() * Image::Channels) == 0)
        throw std::runtime_error("Cannot encode the image as PNG");
    return bytes;
}

Image ImageCodec::DecodeJpeg(const std::vector<std::uint8_t>& bytes) {
    if (bytes.empty()) throw DecodeFailure("no bytes");
    if (bytes.size() < 2 || bytes[0] != 0xFF || bytes[1] != 0xD8) throw DecodeFailure("not a JPEG file");
    const JpegHandle decompressor = MakeHandle(tjInitDecompress());
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourSpace = 0;
    // The header alone tells the size: a few bytes must not make the decoder allocate gigabytes.
    if (tjDecompressHeader3(decompressor.get(), bytes.data(), bytes.size(), &width, &height, &subsampling,
                            &colourSpace) != 0)
        throw DecodeFailure(tjGetErrorStr2(decompressor.get()));
    if (width <= 0 || height <= 0 || static_cast<std::int64_t>(width) * height > MaxDecodedPixels)
        throw DecodeFailure("it is " + std::to_string(width) + " x " + std::to_string(height) +
                            " pixels, more than the " + std::to_string(MaxDecodedPixels) + " an image may have");
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) *
                                     Image::Channels);
    // A warning is a damaged stream (cut short, a corrupt segment): refused rather than shown half grey. The
    // scan limit stops a progressive stream built to make the decoder loop for minutes.
    if (tjDecompress2(decompressor.get(), bytes.data(), bytes.size(), pixels.data(), width, 0, height, TJPF_RGBA,
                      TJFLAG_STOPONWARNING | TJFLAG_LIMITSCANS) != 0)
        throw DecodeFailure(tjGetErrorStr2(decompressor.get()));
    return Image(width, height, std::move(pixels));
}

}  // namespace OrcaWorks::Platform
