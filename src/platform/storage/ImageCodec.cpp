#include "platform/storage/ImageCodec.h"

#include <png.h>
#include <turbojpeg.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

namespace OrcaWorks::Platform {

namespace {

// A compressor or decompressor handle, destroyed on every way out.
using JpegHandle = std::unique_ptr<void, int (*)(tjhandle)>;

JpegHandle MakeHandle(tjhandle handle) {
    if (handle == nullptr)
        throw std::runtime_error(std::string("Cannot start the JPEG codec: ") + tjGetErrorStr2(nullptr));
    return JpegHandle(handle, tjDestroy);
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
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = static_cast<png_uint_32>(image.Width());
    header.height = static_cast<png_uint_32>(image.Height());
    header.format = PNG_FORMAT_RGBA;
    // Frames and screenshots are written far more often than their size matters: the fast setting compresses
    // several times quicker for somewhat larger files.
    header.flags = PNG_IMAGE_FLAG_FAST;
    // Room for the worst case, so that one pass compresses the image.
    std::vector<std::uint8_t> bytes(PNG_IMAGE_PNG_SIZE_MAX(header));
    png_alloc_size_t size = bytes.size();
    const bool written = png_image_write_to_memory(&header, bytes.data(), &size, 0, image.Pixels().data(),
                                                   image.Width() * Image::Channels, nullptr) != 0;
    const std::string reason = header.message;
    png_image_free(&header);
    if (!written) throw std::runtime_error("Cannot encode the image as PNG: " + reason);
    bytes.resize(size);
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
