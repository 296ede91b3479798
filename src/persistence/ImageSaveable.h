// An image kept as a direct-writable value: a JPEG file of its own under "DirectPath".
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/IDirectWritable.h"
#include "platform/storage/Image.h"
#include "platform/storage/Sprite.h"

namespace OrcaWorks::Systems {

class ImageSaveable : public IDirectWritable {
public:
    ImageSaveable();
    explicit ImageSaveable(Platform::Image image);

    const Platform::Image& GetImage() const { return *texture; }
    // The whole image, pivot at its centre.
    Platform::Sprite GetSprite() const;

    // The image as JPEG at the encoder's default quality; no bytes for an empty image (nothing is kept).
    std::vector<std::uint8_t> GetByteArray() const override;
    // Starts from a new 1 x 1 image and decodes `byteArray` into it, which takes the decoded size. Throws
    // std::runtime_error for bytes that are not a sound JPEG within the codec's size cap; the image stays 1 x 1
    // then.
    void SetWritable(const std::vector<std::uint8_t>& byteArray) override;
    std::shared_ptr<IDirectWritable> CloneWritable() const override;

private:
    // Shared with the sprites made from it; replaced, never changed in place.
    std::shared_ptr<const Platform::Image> texture;
};

}  // namespace OrcaWorks::Systems
