/*
 * Decodes PNG bytes into an image through stb_image, whose implementation is compiled privately
 * into this source file; reading a path loads the whole file and takes the same way.
 */
#include "support/PngReader.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/storage/FileSystem.h"

// The library's header is a system header: its code is not held to our warnings.
#define STBI_ONLY_PNG
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb_image.h>

namespace OrcaWorks::Testing {

Platform::Image PngReader::Decode(const std::vector<std::uint8_t>& bytes) {
    int width = 0;
    int height = 0;
    int channelsInFile = 0;
    // Owned from the start, so stb's buffer is freed even when copying the pixels throws.
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channelsInFile,
                              Platform::Image::Channels),
        stbi_image_free);
    if (!decoded) throw std::runtime_error(std::string("Cannot decode the PNG: ") + stbi_failure_reason());
    // Counts the channels asked for, not `channelsInFile`, because stb converts to the requested
    // number; widening each side first keeps the product out of int.
    const std::size_t size =
        static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * Platform::Image::Channels;
    return Platform::Image(width, height, std::vector<std::uint8_t>(decoded.get(), decoded.get() + size));
}

Platform::Image PngReader::Read(const std::string& path) { return Decode(Platform::FileSystem::ReadAllBytes(path)); }

}  // namespace OrcaWorks::Testing
