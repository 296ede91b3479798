// Images kept as direct-writable values: JPEG files of their own, read back only on request.
#include "persistence/ImageSaveable.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "persistence/KeeperSystem.h"
#include "persistence/SaveSystem.h"
#include "platform/storage/FileSystem.h"
#include "platform/storage/ImageCodec.h"

namespace OrcaWorks::Systems {
namespace {

using Platform::FileSystem;
using Platform::Image;
using ::testing::HasSubstr;

// Puts small pictures under one key and reads them back, after a restart or from bytes planted in
// the key's file, then checks the size and a few pixels. The key leads to a file of its own
// through the direct-writable path, which lets a test bypass the encoder and plant whatever bytes
// it likes. Decoding is reached in two ways: SetWritable throws on bytes it refuses, while a read
// through the save system returns false and logs a warning.
constexpr const char* PHOTO_KEY = "Orca.Keeper.Photo";

// Squares of 8 pixels, red where the column and row numbers of the square add up to an even
// number: (2, 2) is in square 0, 0 and red, (10, 2) in square 1, 0 and blue.
Image Checkers(int width, int height) {
    Image image(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.SetPixel(x, y,
                           (x / 8 + y / 8) % 2 == 0 ? Image::Pixel{250, 20, 20, 255} : Image::Pixel{20, 20, 250, 255});
    return image;
}

class ImageSaveableTest : public Testing::SaveTest {};

TEST_F(ImageSaveableTest, AnImageIsWrittenAsJpegToItsOwnFileAndReadBackWithItsSize) {
    Saves().Set(PHOTO_KEY, ImageSaveable(Checkers(48, 32)));
    Saves().Write();

    const auto bytes = FileSystem::ReadAllBytes(SaveSystem::GetDirectWriteablePath(PHOTO_KEY));
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes[0], 0xFF);
    EXPECT_EQ(bytes[1], 0xD8) << "a JPEG file";
    EXPECT_FALSE(Saves().HasKey(PHOTO_KEY)) << "not in the save file";

    // The restart stands between write and read so that the picture has to come from its file.
    RestartApplication();
    ImageSaveable read;
    ASSERT_TRUE(Saves().TryGetDirectWritable(PHOTO_KEY, read));
    EXPECT_EQ(read.GetImage().Width(), 48);
    EXPECT_EQ(read.GetImage().Height(), 32);
    const Image::Pixel corner = read.GetImage().GetPixel(2, 2);
    // JPEG is lossy, so the 250 and 20 that were written are not compared exactly: the bounds
    // leave 50 and 40 of slack.
    EXPECT_GT(corner[0], 200);
    EXPECT_LT(corner[2], 60);

    const Platform::Sprite sprite = read.GetSprite();
    // The sprite points at the image held by the saveable and not at a copy; its pivot is the
    // centre, half of 48 by 32.
    EXPECT_EQ(sprite.texture.get(), &read.GetImage());
    EXPECT_EQ(sprite.rect, Platform::Rect(0, 0, 48, 32));
    EXPECT_EQ(sprite.pivot, Platform::Vector2(24, 16));
}

// A photo saved by earlier versions of the game, whose JPEG encoder was another library's.
TEST_F(ImageSaveableTest, APhotoSavedByAnEarlierVersionStillLoads) {
    // Called for its effect alone. The file is planted after the save system has started and is
    // still found, because it is looked up when asked for.
    Saves();
    FileSystem::CreateDirectory(SaveSystem::GetDirectWriteablePath(""));
    FileSystem::WriteAllBytes(SaveSystem::GetDirectWriteablePath(PHOTO_KEY),
                              FileSystem::ReadAllBytes(std::string(TRAILKNOT_TEST_DIR) + "/fixtures/photo-48x32.jpg"));
    ImageSaveable read;
    ASSERT_TRUE(Saves().TryGetDirectWritable(PHOTO_KEY, read));
    ASSERT_EQ(read.GetImage().Width(), 48);
    ASSERT_EQ(read.GetImage().Height(), 32);
    const Image::Pixel red = read.GetImage().GetPixel(2, 2);
    const Image::Pixel blue = read.GetImage().GetPixel(10, 2);
    EXPECT_GT(red[0], 200);
    EXPECT_LT(red[2], 60);
    EXPECT_GT(blue[2], 200);
    // JPEG stores no alpha, so the decoder has to fill in an opaque one.
    EXPECT_EQ(red[3], 255);
}

TEST_F(ImageSaveableTest, BytesThatAreNotAnAcceptedImageLeaveAOnePixelImageAndAreNotReadBack) {
    const std::vector<std::uint8_t> jpeg = ImageSaveable(Checkers(16, 16)).GetByteArray();
    const std::vector<std::uint8_t> cutShort(jpeg.begin(), jpeg.begin() + static_cast<std::ptrdiff_t>(jpeg.size() / 2));
    const std::vector<std::vector<std::uint8_t>> refused = {
        {'B', 'M', 1, 2, 3},
        cutShort,                                           // a photo cut short by a full disk
        Platform::ImageCodec::EncodePng(Checkers(16, 16)),  // saved photos are JPEG only
    };
    for (const auto& bytes : refused) {
        // Starts from a 16 by 16 picture, so a width of 1 afterwards shows that the refused bytes
        // also cost the old picture.
        ImageSaveable image(Checkers(16, 16));
        EXPECT_THROW(image.SetWritable(bytes), std::runtime_error) << bytes.size() << " bytes";
        EXPECT_EQ(image.GetImage().Width(), 1);
        EXPECT_EQ(image.GetImage().Height(), 1);
    }
    EXPECT_TRUE(ImageSaveable().GetByteArray().empty()) << "an empty image keeps no file";

    Saves();
    FileSystem::CreateDirectory(SaveSystem::GetDirectWriteablePath(""));
    FileSystem::WriteAllBytes(SaveSystem::GetDirectWriteablePath(PHOTO_KEY),
                              {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 32, 8, 0});
    ImageSaveable read;
    // The refusal that SetWritable reports by throwing must not escape from here: a bad file on
    // disk ends as false and a log entry.
    EXPECT_FALSE(Saves().TryGetDirectWritable(PHOTO_KEY, read));
    EXPECT_TRUE(read.GetImage().IsEmpty());
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Reading error: Cannot decode the image: not a JPEG file"))
        << "a hostile file is a warning";
}

}  // namespace
}  // namespace OrcaWorks::Systems
