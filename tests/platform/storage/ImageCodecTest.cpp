/*
 * Tests PNG and JPEG coding by passing small generated images through the encoder and back through
 * Decode, then comparing pixels. PNG has to return the image exactly, while JPEG is held to a
 * largest error per channel and loses alpha. Undecodable input is built by hand, cut short or
 * written by stb in other formats, and the tests check the exception text, so that a refusal for
 * the wrong reason is noticed. The last test covers the bounds of the image type that carries the
 * pixels.
 */
#include "platform/storage/ImageCodec.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include <stb_image_write.h>

#include "platform/storage/FileSystem.h"
#include "platform/storage/TemporaryDirectory.h"

namespace OrcaWorks::Platform {
namespace {

using ::testing::HasSubstr;

// Smooth colour ramps with a varying alpha, so that a codec that swaps channels, flips rows or drops
// alpha shows it.
Image Gradient(int width, int height) {
    // Each ramp is divided by the side less one, so both sides must be at least 2. A width of 4
    // gives red values of 0, 85, 170 and 255.
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetPixel(
                x, y,
                {static_cast<std::uint8_t>(x * 255 / (width - 1)), static_cast<std::uint8_t>(y * 255 / (height - 1)),
                 128, static_cast<std::uint8_t>((x + y) % 256)});
    return image;
}

// Walks both pixel arrays by the length of the first, so the images must have the same size. Every
// fourth byte, index 3, 7 and so on, is alpha and is passed over on request.
int LargestChannelError(const Image& a, const Image& b, bool withAlpha) {
    int largest = 0;
    for (std::size_t i = 0; i < a.Pixels().size(); ++i) {
        if (!withAlpha && i % 4 == 3) continue;
        largest = std::max(largest, std::abs(int(a.Pixels()[i]) - int(b.Pixels()[i])));
    }
    return largest;
}

TEST(ImageCodecTest, PngKeepsEveryPixelAndItsAlpha) {
    const Image original = Gradient(37, 21);
    const auto bytes = ImageCodec::EncodePng(original);
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_EQ(bytes[1], 'P');
    EXPECT_EQ(ImageCodec::Decode(bytes), original);
}

TEST(ImageCodecTest, JpegKeepsTheSizeAndTheColoursCloselyAndDropsAlpha) {
    const Image original = Gradient(64, 48);
    const auto bytes = ImageCodec::EncodeJpeg(original);
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8);

    const Image decoded = ImageCodec::Decode(bytes);
    // The sizes are asserted first, because the comparison below would read past the end of a
    // smaller image.
    ASSERT_EQ(decoded.Width(), 64);
    ASSERT_EQ(decoded.Height(), 48);
    EXPECT_LE(LargestChannelError(decoded, original, false), 16);
    // The original has an alpha of 5 + 5 = 10 here, so 255 cannot have come from it.
    EXPECT_EQ(decoded.GetPixel(5, 5)[3], 255) << "decoded JPEG is opaque";
}

TEST(ImageCodecTest, JpegQualityTradesSizeForFidelity) {
    const Image original = Gradient(64, 64);
    const Image low = ImageCodec::Decode(ImageCodec::EncodeJpeg(original, 5));
    const Image high = ImageCodec::Decode(ImageCodec::EncodeJpeg(original, 100));
    EXPECT_LT(ImageCodec::EncodeJpeg(original, 5).size(), ImageCodec::EncodeJpeg(original, 100).size());
    EXPECT_LT(LargestChannelError(high, original, false), LargestChannelError(low, original, false));
}

TEST(ImageCodecTest, RefusesWhatItCannotEncodeOrDecode) {
    const Image image = Gradient(4, 4);
    EXPECT_THROW(ImageCodec::EncodeJpeg(image, 0), std::invalid_argument);
    EXPECT_THROW(ImageCodec::EncodeJpeg(image, 101), std::invalid_argument);
    EXPECT_THROW(ImageCodec::EncodeJpeg(Image(), 90), std::invalid_argument);
    // An image without pixels can be constructed, so the encoder is the one that has to refuse it.
    EXPECT_THROW(ImageCodec::EncodePng(Image(0, 5)), std::invalid_argument);

    auto truncated = ImageCodec::EncodePng(image);
    // The front half still begins with the PNG signature, so the refusal has to come from the
    // incomplete content.
    truncated.resize(truncated.size() / 2);
    const std::vector<std::vector<std::uint8_t>> undecodable = {{}, {1, 2, 3, 4, 5}, truncated};
    for (const auto& bytes : undecodable) {
        try {
            ImageCodec::Decode(bytes);
            ADD_FAILURE() << "decoded " << bytes.size() << " bytes";
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), HasSubstr("Cannot decode"));
        }
    }
}

// Output callback for stb, which may deliver an image in several pieces; context is the vector
// that collects them.
void AppendTo(void* context, void* data, int size) {
    auto* bytes = static_cast<std::vector<std::uint8_t>*>(context);
    bytes->insert(bytes->end(), static_cast<std::uint8_t*>(data), static_cast<std::uint8_t*>(data) + size);
}

// A PNG signature and header chunk claiming a size; no pixel data follows.
std::vector<std::uint8_t> PngHeader(std::uint32_t width, std::uint32_t height) {
    std::vector<std::uint8_t> bytes = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0, 0, 0, 13, 'I', 'H', 'D', 'R'};
    // PNG stores the sides as four bytes with the highest first: 4097 becomes 0, 0, 16, 1.
    for (const std::uint32_t side : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8) bytes.push_back(static_cast<std::uint8_t>(side >> shift));
    bytes.insert(bytes.end(), {8, 6, 0, 0, 0, 0, 0, 0, 0});
    return bytes;
}

TEST(ImageCodecTest, OnlyPngAndJpegAreDecodedAndNothingLargerThanTheLimit) {
    const Image image = Gradient(4, 4);
    std::vector<std::uint8_t> bmp;
    std::vector<std::uint8_t> tga;
    stbi_write_bmp_to_func(AppendTo, &bmp, 4, 4, Image::Channels, image.Pixels().data());
    stbi_write_tga_to_func(AppendTo, &tga, 4, 4, Image::Channels, image.Pixels().data());
    // A TGA header of 19 bytes claiming 65535 x 65535 pixels.
    const std::vector<std::uint8_t> tgaBomb = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 32, 8, 0};
    const std::vector<std::uint8_t> gif = {'G', 'I', 'F', '8', '9', 'a', 1, 0, 1, 0, 0, 0, 0, ';'};
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* message;
    };
    // The limit is 4096 x 4096 = 16777216 pixels. 4097 x 4096 is 16781312 and is refused by count,
    // with the sizes in the message, while the 1 x 16777217 header gets the general message.
    const Case cases[] = {
        {"BMP", bmp, "Cannot decode the image"},
        {"TGA", tga, "Cannot decode the image"},
        {"TGA bomb", tgaBomb, "Cannot decode the image"},
        {"GIF", gif, "Cannot decode the image"},
        {"PNG of 4097 x 4096", PngHeader(4097, 4096), "4097 x 4096 pixels, more than the 16777216"},
        {"PNG of 1 x 16777217", PngHeader(1, 16'777'217), "Cannot decode the image"},
    };
    for (const Case& c : cases) {
        try {
            ImageCodec::Decode(c.bytes);
            ADD_FAILURE() << "decoded " << c.name;
        } catch (const std::runtime_error& e) {
            EXPECT_THAT(e.what(), HasSubstr(c.message)) << c.name;
        }
    }
    EXPECT_EQ(ImageCodec::Decode(ImageCodec::EncodePng(image)), image) << "PNG still decodes";
}

TEST(ImageCodecTest, WritePngWritesAFileThatDecodesBack) {
    const Testing::TemporaryDirectory dir;
    const Image image = Gradient(8, 3);
    ImageCodec::WritePng(dir / "shot.png", image);
    EXPECT_EQ(ImageCodec::Decode(FileSystem::ReadAllBytes(dir / "shot.png")), image);

    const std::string missing = dir / "no/shot.png";
    try {
        ImageCodec::WritePng(missing, image);
        ADD_FAILURE() << "wrote into a missing directory";
    } catch (const std::runtime_error& e) {
        EXPECT_THAT(e.what(), HasSubstr(missing));
    }
}

TEST(ImageTest, ChecksItsSizeAndPixelBounds) {
    EXPECT_THROW(Image(2, 2, std::vector<std::uint8_t>(15)), std::invalid_argument);
    EXPECT_THROW(Image(-1, 2), std::invalid_argument);

    Image image(3, 2);
    EXPECT_EQ(image.GetPixel(2, 1), (Image::Pixel{0, 0, 0, 0}));
    image.SetPixel(2, 1, {1, 2, 3, 4});
    // Row 1, column 2 of a width of 3 is pixel 5, so its third channel is at 5 * 4 + 2 = 22.
    EXPECT_EQ(image.Pixels()[(1 * 3 + 2) * 4 + 2], 3) << "rows from the top, RGBA order";
    EXPECT_THROW(image.GetPixel(3, 0), std::out_of_range);
    EXPECT_THROW(image.SetPixel(0, -1, {}), std::out_of_range);
}

}  // namespace
}  // namespace OrcaWorks::Platform
