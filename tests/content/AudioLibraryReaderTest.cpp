/*
 * Runs AudioLibraryReader::Load on two kinds of folder: the audio content in the source tree,
 * whose sounds and music must keep to fixed limits, and folders built in TempDir() with deliberate
 * mistakes. The reader reports trouble through the fixture's log and still returns a library, so
 * the broken-input tests compare what was kept with what was logged. Log and temporary folder are
 * shared within a test, so files are written before Load runs and the log is cleared between cases
 * that count its entries.
 */
#include "content/AudioLibraryReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "audio/GameSoundNames.h"
#include "platform/audio/WavFile.h"
#include "platform/storage/FileSystem.h"
#include "support/EngineTest.h"

namespace OrcaWorks::TrailKnot::Content {
namespace {

namespace fs = std::filesystem;
using Systems::AudioLibrary;
using Systems::SoundType;

class AudioLibraryReaderTest : public Testing::EngineTest {
protected:
    // The stream is a temporary, so it is flushed and closed at the end of this statement and Load
    // can read the finished file straight afterwards. An existing file of the same name is
    // replaced.
    void Write(const std::string& name, const std::string& text) { std::ofstream(TempDir() / name) << text; }
    // Keeps log order and drops the other levels. Comparing its size with log.Entries().size()
    // therefore shows whether anything besides warnings was logged.
    std::vector<std::string> Warnings() const {
        std::vector<std::string> warnings;
        for (const auto& entry : log.Entries())
            if (entry.level == Platform::LogLevel::Warning) warnings.push_back(entry.message);
        return warnings;
    }
};

TEST_F(AudioLibraryReaderTest, ShippedLibraryHasEverySoundTypeAndALoopingTrackWithClips) {
    const AudioLibrary library = AudioLibraryReader::Load(fs::path(TRAILKNOT_SOURCE_DIR) / "content" / "audio");
    for (SoundType type : {SoundType::ButtonClick, SoundType::ToggleButtonEnabled, SoundType::ToggleButtonDisabled,
                           SoundType::CurrencyUpdate}) {
        const auto sound = library.FindSound(type);
        // ASSERT rather than EXPECT, because the following lines dereference the pointer. The type
        // is printed as its number.
        ASSERT_NE(sound, nullptr) << static_cast<int>(type);
        ASSERT_NE(sound->Clip(), nullptr);
        EXPECT_LT(sound->Clip()->Length(), 0.5) << sound->Name() << " is a short effect";
    }
    ASSERT_EQ(library.music.size(), 1u);
    EXPECT_EQ(library.backgroundMusic, library.music[0]->Name());
    EXPECT_GT(library.music[0]->Clip()->Length(), 5.0);
    // Entries of any level count here, so the shipped folder must load without a single message.
    EXPECT_TRUE(log.Entries().empty());
}

struct ClipLevels {
    double peak = 0.0;  // of full scale
    double rms = 0.0;
};

// Peak and rms are fractions of full scale, with 32768 as 1.0. A clip whose samples are all 16384
// or -16384 measures 0.5 for both.
ClipLevels Measure(const Platform::AudioClip& clip) {
    ClipLevels levels;
    double squares = 0.0;
    for (std::int16_t s : clip.Samples()) {
        // The 16-bit sample is promoted to int before abs, so -32768 becomes 32768 without
        // overflow and gives a peak of exactly 1.0.
        levels.peak = std::max(levels.peak, std::abs(s) / 32768.0);
        squares += (s / 32768.0) * (s / 32768.0);
    }
    // With no samples this is 0/0, a NaN, which fails both rms comparisons of the loudness test
    // instead of passing as silence.
    levels.rms = std::sqrt(squares / static_cast<double>(clip.Samples().size()));
    return levels;
}

TEST_F(AudioLibraryReaderTest, EveryGameEventHasItsOwnShortClipAtOneLoudnessWithoutClipping) {
    using Names = Systems::GameSoundNames;
    const AudioLibrary library = AudioLibraryReader::Load(fs::path(TRAILKNOT_SOURCE_DIR) / "content" / "audio");
    std::set<const Platform::AudioClip*> clips;
    for (const char* name : {Names::TAP,
                             Names::NO_ROUTE,
                             Names::ARRIVE,
                             Names::BURST,
                             Names::SLOT_FILL,
                             Names::GROUP_COMPLETE,
                             Names::GROUP_SLIDE,
                             Names::STAR,
                             Names::ICE_CRACK,
                             Names::ICE_BREAK,
                             Names::BARREL_OPEN,
                             Names::BOMB_TICK,
                             Names::BOMB_TICK_URGENT,
                             Names::BOMB_EXPLODE,
                             Names::PIPE_RELEASE,
                             Names::DRONE_FLY,
                             Names::CAGE_DROP,
                             Names::COUNTDOWN_TICK,
                             Names::COUNTDOWN_TICK_URGENT,
                             Names::WON,
                             Names::FAILED}) {
        const auto sound = library.FindSound(std::string(name));
        ASSERT_NE(sound, nullptr) << name;
        ASSERT_NE(sound->Clip(), nullptr) << name;
        // insert() reports false in second when the address is already in the set. Clips are
        // compared by address, so this catches two names leading to one clip object, not two clips
        // with equal samples.
        EXPECT_TRUE(clips.insert(sound->Clip().get()).second) << name << " shares another event's clip";
        EXPECT_EQ(sound->Clip()->Channels(), 1) << name;
        EXPECT_LE(sound->Clip()->Length(), 2.0) << name;
        const ClipLevels levels = Measure(*sound->Clip());
        EXPECT_LT(levels.peak, 0.9) << name << " clips or nearly does";
        // The band from 0.06 to 0.12 lets the loudest effect be at most twice, about 6 dB, above
        // the quietest. A new or re-recorded clip has to be levelled into it.
        EXPECT_GT(levels.rms, 0.06) << name;
        EXPECT_LT(levels.rms, 0.12) << name;
    }
}

TEST_F(AudioLibraryReaderTest, TheMusicRunsAMinuteBeforeItRepeatsAndLoopsWithoutAJump) {
    const AudioLibrary library = AudioLibraryReader::Load(fs::path(TRAILKNOT_SOURCE_DIR) / "content" / "audio");
    ASSERT_EQ(library.music.size(), 1u);
    const auto& track = *library.music[0];
    EXPECT_EQ(track.TypeEnum(), Systems::MusicType::Music1);
    const Platform::AudioClip& clip = *track.Clip();
    EXPECT_GE(clip.Length(), 60.0);
    const std::vector<std::int16_t>& samples = clip.Samples();
    // The biggest move between neighbouring samples is the yardstick for the loop point, where
    // playback goes from the last sample back to the first. The differences are computed as int,
    // so they may exceed the 16-bit range.
    int largestStep = 0;
    for (std::size_t i = 1; i < samples.size(); ++i)
        largestStep = std::max(largestStep, std::abs(samples[i] - samples[i - 1]));
    // Round the loop point the signal moves no more than it does anywhere else.
    EXPECT_LE(std::abs(samples.front() - samples.back()), largestStep);
    EXPECT_LT(Measure(clip).peak, 0.9);
}

TEST_F(AudioLibraryReaderTest, BrokenEntriesAndClipsAreLocatedWarningsAndTheRestStillLoads) {
    const std::string dir = TempDir().string();
    Platform::FileSystem::WriteAllBytes(dir + "/ok.wav",
                                        Platform::WavFile::Encode(Platform::AudioClip("ok", 8000, 1, {0, 1, 0})));
    Write("bad.wav", "RIFF....WAVEjunk");
    // Reading this link would never reach an end, so Load has to recognise the device before it
    // tries to read the whole file.
    fs::create_symlink("/dev/zero", TempDir() / "endless.wav");
    Write("audio.json", R"({"sounds": [
        {"type": "ButtonClick", "name": "Good", "file": "ok.wav"},
        {"type": "ButtonClick", "name": "Corrupt", "file": "bad.wav"},
        {"type": "ButtonClick", "name": "Gone", "file": "missing.wav"},
        {"type": "ButtonClick", "name": "Endless", "file": "endless.wav"},
        {"type": "Explosion", "name": "Odd", "file": "ok.wav"},
        {"type": "ButtonClick", "name": "Escape", "file": "../ok.wav"},
        {"type": "ButtonClick", "name": "Loud", "file": "ok.wav", "volume": 7},
        {"name": "NoType", "file": "ok.wav"}
    ], "music": "none"})");
    const AudioLibrary library = AudioLibraryReader::Load(dir);
    std::vector<std::string> names;
    for (const auto& s : library.sounds) names.push_back(s->Name());
    // An entry that is valid but whose clip cannot be loaded stays in the library without a clip.
    // An entry that is itself wrong (Odd, Escape, Loud, NoType) is dropped.
    EXPECT_EQ(names, (std::vector<std::string>{"Good", "Corrupt", "Gone", "Endless"}));
    EXPECT_NE(library.sounds[0]->Clip(), nullptr);
    for (std::size_t i = 1; i < library.sounds.size(); ++i)
        EXPECT_EQ(library.sounds[i]->Clip(), nullptr) << names[i] << " is kept and plays nothing";
    EXPECT_TRUE(library.music.empty());
    const std::vector<std::string> warnings = Warnings();
    // Three clips that fail to load, four dropped entries and the music field make eight. The two
    // warnings for Corrupt and Gone are only counted; the texts of the other six are checked
    // below.
    ASSERT_EQ(warnings.size(), 8u);
    EXPECT_EQ(log.Entries().size(), warnings.size());
    const std::string json = (TempDir() / "audio.json").string();
    // Places are line:column in audio.json, counted from 1. An unknown type or a missing field
    // points at the entry's opening brace, as in 6:9 after eight spaces, while a bad value points
    // at the value itself, as in 7:59.
    for (const std::string& expected : std::vector<std::string>{
             "endless.wav: is a device or a pipe, not a file; 'Endless' plays nothing.",
             json + ":6:9: unknown sound type 'Explosion'; the entry is left out.",
             json + ":7:59: 'file' must name a WAV file in the audio folder, not '../ok.wav'",
             json + ":8:77: 'volume' must be from 0 to 1", json + ":9:9: missing field 'type' in sounds[7]",
             json + ":10:17: 'music' must be a list; it is ignored."}) {
        EXPECT_TRUE(std::any_of(warnings.begin(), warnings.end(),
                                [&](const std::string& w) { return w.find(expected) != std::string::npos; }))
            << expected << " among " << ::testing::PrintToString(warnings);
    }
}

TEST_F(AudioLibraryReaderTest, AListThatCannotBeUsedMeansSilence) {
    // An empty text stands for no file at all. In the nesting case the brackets start at column 12
    // inside one object, so the 32nd bracket, at column 12 + 31 = 43, is the first one at depth
    // 33.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", ": cannot read the file"},
        {"{ not json", ":1:4: invalid JSON"},
        {R"({"sounds": )" + std::string(100000, '[') + std::string(100000, ']') + "}", ":1:43: invalid JSON: nested"},
        {R"({"sounds": [], "volume": 1})", ":1:16: unknown field 'volume'"},
    };
    for (const auto& [text, warning] : cases) {
        // Both leftovers of the previous case must go: its log entry would break the count of one,
        // and its file would hide the missing-file case.
        log.Clear();
        fs::remove(TempDir() / "audio.json");
        if (!text.empty()) Write("audio.json", text);
        EXPECT_TRUE(AudioLibraryReader::Load(TempDir()).sounds.empty()) << warning;
        ASSERT_EQ(log.Entries().size(), 1u) << warning;
        EXPECT_NE(log.Entries()[0].message.find((TempDir() / "audio.json").string() + warning), std::string::npos)
            << log.Entries()[0].message;
        EXPECT_NE(log.Entries()[0].message.find("the game goes on without sound"), std::string::npos);
    }
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::Content
