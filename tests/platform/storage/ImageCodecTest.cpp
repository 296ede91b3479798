/*
 * Sends generated images through the PNG and JPEG coders and checks what survives. PNG is read
 * back by a separate reader and must match exactly, while JPEG is held to a tolerance and comes
 * back opaque. The JPEG decoder is then given foreign, damaged and oversized data, each with the
 * message it must raise as a runtime_error. Arguments that cannot be encoded raise
 * invalid_argument instead, as do bad sizes given to Image itself.
 */
#include "platform/storage/ImageCodec.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

// Only to make a BMP the JPEG decoder must refuse.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

#include "support/PngReader.h"

namespace OrcaWorks::Platform {
namespace {

using ::testing::HasSubstr;

// Smooth colour ramps with a varying alpha, so that a codec that swaps channels, flips rows or drops
// alpha shows it.
Image Gradient(int width, int height) {
    // Both sides must be at least 2, because width - 1 and height - 1 are divisors below. Red
    // rises from left to right and green from top to bottom: in an image 4 wide, red is 0, 85,
    // 170, 255.
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetPixel(
                x, y,
                {static_cast<std::uint8_t>(x * 255 / (width - 1)), static_cast<std::uint8_t>(y * 255 / (height - 1)),
                 128, static_cast<std::uint8_t>((x + y) % 256)});
    return image;
}

// Returns the largest difference of any single byte, so one bad pixel is not averaged away. The
// loop runs over the size of a, so b must be at least as large.
int LargestChannelError(const Image& a, const Image& b, bool withAlpha) {
    int largest = 0;
    for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
        // Pixels are four bytes in RGBA order, so every index with remainder 3 is an alpha value.
        if (!withAlpha && i % 4 == 3) continue;
        largest = std::max(largest, std::abs(int(a.Pixels()[i]) - int(b.Pixels()[i])));
    }
    return largest;
}

TEST(ImageCodecTest, PngKeepsEveryPixelAndItsAlpha) {
    const Image original = Gradient(37, 21);
    const auto bytes = ImageCodec::EncodePng(original);
    // An assertion, because the next check indexes into the bytes. Eight is the length of the PNG
    // signature, whose second byte is 'P'.
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(bytes[1], 'P');
    EXPECT_EQ(Testing::PngReader::Decode(bytes), original);
}

TEST(ImageCodecTest, JpegKeepsTheSizeAndTheColoursCloselyAndDropsAlpha) {
    const Image original = Gradient(64, 48);
    const auto bytes = ImageCodec::EncodeJpeg(original);
    ASSERT_GE(bytes.size(), 2u);
    // 0xFF 0xD8 is the start-of-image marker that opens a JPEG.
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);

    const Image decoded = ImageCodec::DecodeJpeg(bytes);
    // The size has to be asserted first, since the comparison below indexes the original by the
    // decoded size.
    ASSERT_EQ(decoded.Width(), 64);
    ASSERT_EQ(decoded.Height(), 48);
    // Up to 16 of 255 levels per colour channel are allowed for lossy coding. Alpha is left out
    // because the original's varies: it is 10 at (5, 5), where the decoded image has 255.
    EXPECT_LE(LargestChannelError(decoded, original, false), 16);
    EXPECT_EQ(decoded.GetPixel(5, 5)[3], 255) << "decoded JPEG is opaque";
}

TEST(ImageCodecTest, JpegQualityTradesSizeForFidelity) {
    const Image original = Gradient(64, 64);
    const Image low = ImageCodec::DecodeJpeg(ImageCodec::EncodeJpeg(original, 5));
    const Image high = ImageCodec::DecodeJpeg(ImageCodec::EncodeJpeg(original, 100));
    EXPECT_LT(ImageCodec::EncodeJpeg(original, 5).size(), ImageCodec::EncodeJpeg(original, 100).size());
    EXPECT_LT(LargestChannelError(high, original, false), LargestChannelError(low, original, false));
}

TEST(ImageCodecTest, RefusesWhatItCannotEncode) {
    const Image image = Gradient(4, 4);
    // 0 and 101 lie just outside the quality range; 100 is accepted in the test above.
    EXPECT_THROW(ImageCodec::EncodeJpeg(image, 0), std::invalid_argument);
    EXPECT_THROW(ImageCodec::EncodeJpeg(image, 101), std::invalid_argument);
    EXPECT_THROW(ImageCodec::EncodeJpeg(Image(), 90), std::invalid_argument);
    EXPECT_THROW(ImageCodec::EncodePng(Image(0, 5)), std::invalid_argument);
}

// The stb writer may deliver its output in several pieces, so each is appended to the vector
// passed as context.
void AppendTo(void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
    bytes->insert(bytes->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
}

// A sound JPEG whose frame header claims `width` x `height` pixels; the scan that follows is the small one's.
std::vector<std::uint8_t> JpegClaiming(std::uint16_t width, std::uint16_t height) {
    std::vector<std::uint8_t> bytes = ImageCodec::EncodeJpeg(Gradient(8, 8));
    // Starts behind the two-byte start marker, and i + 8 < size keeps the last width byte inside
    // the data.
    for (std::size_t i = 2; i + 8 < bytes.size(); ++i)
        if (bytes[i] == 0xFF && bytes[i + 1] == 0xC0) {  // start of frame: length, precision, height, width
            // Marker and length take two bytes each and precision one, so height begins at i + 5
            // and width at i + 7. Both are stored high byte first: 4097 becomes 0x10, 0x01.
            bytes[i + 5] = static_cast<std::uint8_t>(height >> 8);
            bytes[i + 6] = static_cast<std::uint8_t>(height);
            bytes[i + 7] = static_cast<std::uint8_t>(width >> 8);
            bytes[i + 8] = static_cast<std::uint8_t>(width);
            return bytes;
        }
    ADD_FAILURE() << "no frame header";
    return bytes;
}

// The decoder reads files anyone could have replaced: only whole JPEGs within the size cap get through.
TEST(ImageCodecTest, DecodesOnlySoundJpegsWithinTheLimit) {
    const Image image = Gradient(16, 16);
    std::vector<std::uint8_t> bmp;
    // Takes the first 64 bytes of the pixels as a 4 x 4 picture. What it shows does not matter,
    // only that it is a valid file of another format.
    stbi_write_bmp_to_func(AppendTo, &bmp, 4, 4, Image::Channels, image.Pixels().data());
    const std::vector<std::uint8_t> jpeg = ImageCodec::EncodeJpeg(image);
    const std::vector<std::uint8_t> cutShort(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() / 2));
    std::vector<std::uint8_t> noEnd = jpeg;
    noEnd.resize(noEnd.size() - 2);  // the end-of-image marker
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* message;
    };
    // 4097 x 4096 is 16781312 pixels, one column above the cap of 4096 x 4096 = 16777216. 65000 x
    // 65000 is 4225000000, more than a signed 32-bit integer holds, so a product that wrapped
    // could slip under the cap.
    const Case cases[] = {
        {"no bytes", {}, "Cannot decode the image: no bytes"},
        {"noise", {1, 2, 3, 4, 5}, "not a JPEG file"},
        {"BMP", bmp, "not a JPEG file"},
        {"PNG", ImageCodec::EncodePng(image), "not a JPEG file"},
        {"JPEG markers only", {0xFF, 0xD8, 0xFF, 0xD9}, "Cannot decode the image"},
        {"JPEG cut in half", cutShort, "Cannot decode the image"},
        {"JPEG without its end", noEnd, "Cannot decode the image"},
        {"JPEG of 4097 x 4096", JpegClaiming(4097, 4096), "4097 x 4096 pixels, more than the 16777216"},
        {"JPEG of 65000 x 65000", JpegClaiming(65000, 65000), "65000 x 65000 pixels"},
    };
    for (const Case& c : cases) {
        try {
            ImageCodec::DecodeJpeg(c.bytes);
            ADD_FAILURE() << "decoded " << c.name;
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.name;
        }
    }
    EXPECT_EQ(ImageCodec::DecodeJpeg(jpeg).Width(), 16) << "the whole file still decodes";
}

TEST(ImageTest, ChecksItsSizeAndPixelBounds) {
    // 2 x 2 pixels of four bytes need 16 bytes, and 15 is one short.
    EXPECT_THROW(Image(2, 2, std::vector<std::uint8_t>(15)), std::invalid_argument);
    EXPECT_THROW(Image(-1, 2), std::invalid_argument);

    Image image(3, 2);
    EXPECT_EQ(image.GetPixel(2, 1), (Image::Pixel{0, 0, 0, 0}));
    image.SetPixel(2, 1, {1, 2, 3, 4});
    // Pixel (2, 1) is number 1 * 3 + 2 = 5, so its bytes start at 20 and blue is at 22.
    EXPECT_EQ(image.Pixels()[(1 * 3 + 2) * 4 + 2], 3) << "rows from the top, RGBA order";
    EXPECT_THROW(image.GetPixel(3, 0), std::out_of_range);
    EXPECT_THROW(image.SetPixel(0, -1, {}), std::out_of_range);
}

}  // namespace
}  // namespace OrcaWorks::Platform
