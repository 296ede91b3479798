/*
 * Checks how a sound library is read from a folder holding an audio.json list and its wav clips.
 * One test loads the shipped content and expects an empty log; the others put broken or missing
 * files in the temporary directory and expect a usable library plus warnings. The fixture writes
 * the files, Load reads them, and the inherited log is counted afterwards, so a surplus message
 * fails a test just as a lost sound does.
 */
#include "audio/AudioLibrary.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/audio/WavFile.h"
#include "platform/storage/FileSystem.h"
#include "support/EngineTest.h"

namespace OrcaWorks::Systems {
namespace {

class AudioLibraryTest : public Testing::EngineTest {
protected:
    // The temporary stream closes at the end of the statement, so the text is written out before
    // Load reads it.
    void Write(const std::string& name, const std::string& text) { std::ofstream(TempDir() / name) << text; }
};

TEST_F(AudioLibraryTest, ShippedLibraryHasEverySoundTypeAndALoopingTrackWithClips) {
    const AudioLibrary library = AudioLibrary::Load(std::string(TRAILKNOT_SOURCE_DIR) + "/content/audio");
    for (SoundType type : {SoundType::ButtonClick, SoundType::ToggleButtonEnabled, SoundType::ToggleButtonDisabled,
                           SoundType::CurrencyUpdate}) {
        const auto sound = library.FindSound(type);
        ASSERT_NE(sound, nullptr) << static_cast<int>(type);
        ASSERT_NE(sound->Clip(), nullptr);
        EXPECT_LT(sound->Clip()->Length(), 0.5) << sound->Name() << " is a short effect";
    }
    // Asserted rather than expected, because the next lines index music[0].
    ASSERT_EQ(library.music.size(), 1u);
    EXPECT_EQ(library.backgroundMusic, library.music[0]->Name());
    EXPECT_GT(library.music[0]->Clip()->Length(), 5.0);
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(AudioLibrary::Shipped().sounds.size(), library.sounds.size());
}

TEST_F(AudioLibraryTest, BrokenListsAndClipsAreWarningsAndTheRestStillLoads) {
    const std::string dir = TempDir().string();
    Platform::FileSystem::WriteAllBytes(dir + "/ok.wav",
                                        Platform::WavFile::Encode(Platform::AudioClip("ok", 8000, 1, {0, 1, 0})));
    // Has the RIFF and WAVE marks but no valid chunks, so the file exists and still yields no
    // clip.
    Write("bad.wav", "RIFF....WAVEjunk");
    Write("audio.json", R"({"sounds": [
        {"type": "ButtonClick", "name": "Good", "file": "ok.wav"},
        {"type": "ButtonClick", "name": "Corrupt", "file": "bad.wav"},
        {"type": "ButtonClick", "name": "Gone", "file": "missing.wav"},
        {"type": "Explosion", "name": "Odd", "file": "ok.wav"},
        {"type": "ButtonClick", "name": "Escape", "file": "../ok.wav"},
        {"type": "ButtonClick", "name": "Loud", "file": "ok.wav", "volume": 7},
        {"name": "NoType", "file": "ok.wav"}
    ], "music": "none"})");
    const AudioLibrary library = AudioLibrary::Load(dir);
    std::vector<std::string> names;
    for (const auto& s : library.sounds) names.push_back(s->Name());
    // A clip that cannot be loaded keeps its entry, while a bad type, path or volume drops the
    // entry itself.
    EXPECT_EQ(names, (std::vector<std::string>{"Good", "Corrupt", "Gone"}));
    EXPECT_NE(library.sounds[0]->Clip(), nullptr);
    EXPECT_EQ(library.sounds[1]->Clip(), nullptr) << "kept, plays nothing";
    EXPECT_EQ(library.sounds[2]->Clip(), nullptr);
    EXPECT_TRUE(library.music.empty());
    // One warning each for bad.wav, missing.wav, the unknown type, the path out of the folder,
    // volume 7, the absent type, and music that is not a list.
    EXPECT_EQ(log.Entries().size(), 7u);
    for (const auto& entry : log.Entries()) EXPECT_EQ(entry.level, Platform::LogLevel::Warning) << entry.message;
}

TEST_F(AudioLibraryTest, AMissingOrCorruptListMeansSilence) {
    EXPECT_TRUE(AudioLibrary::Load(TempDir().string()).sounds.empty());
    Write("audio.json", "{ not json");
    EXPECT_TRUE(AudioLibrary::Load(TempDir().string()).sounds.empty());
    // One warning per load: entry 0 belongs to the absent list, entry 1 to the unparsable one.
    EXPECT_EQ(log.Entries().size(), 2u);
    EXPECT_NE(log.Entries()[1].message.find("the game goes on without sound"), std::string::npos);
}

}  // namespace
}  // namespace OrcaWorks::Systems
