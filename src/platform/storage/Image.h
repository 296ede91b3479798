// An image in memory: width × height pixels of 8-bit RGBA, rows from the top.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace OrcaWorks::Platform {

class Image {
public:
    using Pixel = std::array<std::uint8_t, 4>;  // r, g, b, a
    static constexpr int Channels = 4;

    Image() = default;  // 0 × 0
    // All pixels transparent black. Throws std::invalid_argument for a negative size.
    Image(int width_, int height_);
    // `pixels_` holds width × height × 4 bytes, rows from the top; throws std::invalid_argument otherwise.
    Image(int width_, int height_, std::vector<std::uint8_t> pixels_);

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsEmpty() const { return width == 0 || height == 0; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels; }
    // The first byte of row `y` (from the top), for code that fills whole spans; `y` must be inside the image.
    std::uint8_t* RowData(int y) { return pixels.data() + static_cast<std::size_t>(y) * width * Channels; }

    // Both throw std::out_of_range for a point outside the image.
    Pixel GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Pixel pixel);

    bool operator==(const Image&) const = default;

private:
    std::size_t Offset(int x, int y) const;

    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

}  // namespace OrcaWorks::Platform
