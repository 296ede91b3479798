#include "support/PngReader.h"

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/storage/FileSystem.h"

// The library's code is not held to our warnings.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wall"
#pragma GCC diagnostic ignored "-Wextra"
#pragma GCC diagnostic ignored "-Wpedantic"
#pragma GCC diagnostic ignored "-Wshadow"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wunused-but-set-variable"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#define STBI_ONLY_PNG
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace OrcaWorks::Testing {

Platform::Image PngReader::Decode(const std::vector<std::uint8_t>& bytes) {
    int width = 0;
    int height = 0;
    int channelsInFile = 0;
    const std::unique_ptr<stbi_uc, void (*)(void*)> decoded(
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channelsInFile,
                              Platform::Image::Channels),
        stbi_image_free);
    if (!decoded) throw std::runtime_error(std::string("Cannot decode the PNG: ") + stbi_failure_reason());
    const std::size_t size = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * Platform::Image::Channels;
    return Platform::Image(width, height, std::vector<std::uint8_t>(decoded.get(), decoded.get() + size));
}

Platform::Image PngReader::Read(const std::string& path) { return Decode(Platform::FileSystem::ReadAllBytes(path)); }

}  // namespace OrcaWorks::Testing
