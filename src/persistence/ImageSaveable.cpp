/*
 * Holds an image behind a shared pointer that is never null, and converts it to and from JPEG
 * bytes.
 */
#include "persistence/ImageSaveable.h"

#include <utility>

#include "platform/storage/ImageCodec.h"

namespace OrcaWorks::Systems {

using Platform::Image;
using Platform::ImageCodec;

ImageSaveable::ImageSaveable() : texture(std::make_shared<const Image>()) {}

ImageSaveable::ImageSaveable(Image image) : texture(std::make_shared<const Image>(std::move(image))) {}

Platform::Sprite ImageSaveable::GetSprite() const {
    const auto width = static_cast<float>(texture->Width());
    const auto height = static_cast<float>(texture->Height());
    // The pivot is in pixels: a 64 x 32 image has it at (32, 16).
    return {texture, Platform::Rect(0.0f, 0.0f, width, height), Platform::Vector2(width * 0.5f, height * 0.5f)};
}

std::vector<std::uint8_t> ImageSaveable::GetByteArray() const {
    if (texture->IsEmpty()) return {};
    return ImageCodec::EncodeJpeg(*texture);
}

void ImageSaveable::SetWritable(const std::vector<std::uint8_t>& byteArray) {
    texture = std::make_shared<const Image>(1, 1);
    // If decoding throws, this assignment does not happen and the 1 x 1 image stays; sprites made
    // earlier keep the old one.
    texture = std::make_shared<const Image>(ImageCodec::DecodeJpeg(byteArray));
}

// The copy shares the pixels.
std::shared_ptr<IDirectWritable> ImageSaveable::CloneWritable() const { return std::make_shared<ImageSaveable>(*this); }

}  // namespace OrcaWorks::Systems
