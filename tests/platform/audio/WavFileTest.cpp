/*
 * Encodes a small stereo clip to WAV bytes in memory and parses it back, then gives the parser
 * bytes it must refuse and checks the wording of each error. The damaged variants start from the
 * same good bytes as the round trip, so each differs from a readable file in one respect.
 */
#include "platform/audio/WavFile.h"

#include <gtest/gtest.h>

#include <string>

namespace OrcaWorks::Platform {
namespace {

std::vector<std::uint8_t> StereoFile() {
    // Three frames of two samples. The values include both ends of the 16-bit range, where a slip
    // in sign or byte order would show.
    return WavFile::Encode(AudioClip("tone", 22050, 2, {1, -1, 32767, -32768, 100, -100}));
}

TEST(WavFileTest, EncodedClipReadsBackWithItsFormatAndSamples) {
    const auto clip = WavFile::Parse(StereoFile(), "tone", "memory");
    EXPECT_EQ(clip->SampleRate(), 22050);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Samples(), (std::vector<std::int16_t>{1, -1, 32767, -32768, 100, -100}));
    EXPECT_EQ(clip->FrameCount(), 3u);
    EXPECT_DOUBLE_EQ(clip->Length(), 3.0 / 22050.0);
}

TEST(WavFileTest, UnusableFilesAreRefusedWithTheReason) {
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        const char* reason;
    };
    auto truncated = StereoFile();
    // Drops the last frame (2 channels × 2 bytes), so the header promises more data than is left.
    truncated.resize(truncated.size() - 4);
    auto eightBit = StereoFile();
    eightBit[34] = 8;  // bits per sample
    auto noData = StereoFile();
    // The RIFF header takes 12 bytes and the format chunk 24, so a cut at 36 ends the file just
    // before its data chunk.
    noData.resize(44 - 8);
    const std::vector<Case> cases = {
        {"empty", {}, "not a RIFF WAVE file"},
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!'}, "not a RIFF WAVE file"},
        {"truncated", truncated, "truncated"},
        {"8-bit", eightBit, "only 16-bit PCM"},
        {"no data", noData, "no data chunk"},
    };
    for (const Case& c : cases) {
        try {
            WavFile::Parse(c.bytes, "x", "sounds/x.wav");
            ADD_FAILURE() << c.what << " was accepted";
        } catch (const WavFile::Error& e) {
            EXPECT_NE(std::string(e.what()).find("sounds/x.wav"), std::string::npos) << c.what;
            EXPECT_NE(std::string(e.what()).find(c.reason), std::string::npos) << c.what << ": " << e.what();
        }
    }
}

TEST(WavFileTest, MissingFileIsAnError) { EXPECT_THROW(WavFile::Read("/nonexistent/clip.wav"), WavFile::Error); }

}  // namespace
}  // namespace OrcaWorks::Platform
