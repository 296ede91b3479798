/*
 * Keeps a picture as one packed block of bytes and gives checked access to single pixels. Both
 * constructors measure the block with ByteCount; GetPixel and SetPixel find their four bytes
 * through Offset, which does the bounds check.
 */
#include "platform/storage/Image.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

namespace OrcaWorks::Platform {

namespace {

// The sign is checked before the casts, because a negative int would become a huge size_t. A 2 x 3
// image gives 2 * 3 * 4 = 24.
std::size_t ByteCount(int width, int height) {
    if (width < 0 || height < 0)
        throw std::invalid_argument("Image size must not be negative: " + std::to_string(width) + " x " +
                                    std::to_string(height));
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * Image::Channels;
}

}  // namespace

Image::Image(int width_, int height_) : width(width_), height(height_), pixels(ByteCount(width_, height_), 0) {}

Image::Image(int width_, int height_, std::vector<std::uint8_t> pixels_)
    : width(width_), height(height_), pixels(std::move(pixels_)) {
    const std::size_t expected = ByteCount(width, height);
    if (pixels.size() != expected)
        throw std::invalid_argument("Image of " + std::to_string(width) + " x " + std::to_string(height) + " needs " +
                                    std::to_string(expected) + " bytes of RGBA, got " + std::to_string(pixels.size()));
}

Image::Pixel Image::GetPixel(int x, int y) const {
    Pixel pixel;
    // Offset throws for a point outside the image before an iterator is formed from it.
    const auto start = pixels.begin() + static_cast<std::ptrdiff_t>(Offset(x, y));
    std::copy(start, start + Channels, pixel.begin());
    return pixel;
}

void Image::SetPixel(int x, int y, Pixel pixel) {
    std::copy(pixel.begin(), pixel.end(), pixels.begin() + static_cast<std::ptrdiff_t>(Offset(x, y)));
}

// Rows follow each other without padding: in an image 10 wide, point (3, 2) starts at (2 * 10 + 3)
// * 4 = 92.
std::size_t Image::Offset(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height)
        throw std::out_of_range("Pixel (" + std::to_string(x) + ", " + std::to_string(y) + ") is outside the " +
                                std::to_string(width) + " x " + std::to_string(height) + " image");
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * Channels;
}

}  // namespace OrcaWorks::Platform
