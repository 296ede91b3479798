// Reads back the PNGs the game writes (renders, screenshots), so that tests can look at their pixels.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/storage/Image.h"

namespace OrcaWorks::Testing {

class PngReader {
public:
    PngReader() = delete;

    // Throws std::runtime_error, naming the reason, for bytes that are not a PNG.
    static Platform::Image Decode(const std::vector<std::uint8_t>& bytes);
    static Platform::Image Read(const std::string& path);
};

}  // namespace OrcaWorks::Testing
