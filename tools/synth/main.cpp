// trailknot_synth: renders the game's sound effects and its music into WAV files, the same bytes every run.
// Run it after changing a sound and commit the result:
//
//   cmake --build --preset default --target trailknot_synth && build/default/tools/synth/trailknot_synth content/audio
//
// Every sound is sine partials (and filtered noise) under soft envelopes, so nothing starts or stops with a
// click; the music wraps each note's tail past its end into its start, so the loop point is seamless.
#include <iostream>
#include <string>
#include <vector>

#include "MusicScore.h"
#include "SoundEffects.h"
#include "platform/audio/WavFile.h"
#include "platform/storage/FileSystem.h"

namespace {

using OrcaWorks::Platform::AudioClip;
using OrcaWorks::Platform::FileSystem;

void Write(const std::string& directory, const AudioClip& clip) {
    const std::string path = FileSystem::Join(directory, clip.Name() + ".wav");
    FileSystem::WriteAllBytes(path, OrcaWorks::Platform::WavFile::Encode(clip));
    std::cout << path << ": " << clip.Length() << " s\n";
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: trailknot_synth OUTPUT_DIR\n";
        return 2;
    }
    try {
        FileSystem::CreateDirectory(argv[1]);
        for (const AudioClip& clip : OrcaWorks::Synth::SoundEffects::All()) Write(argv[1], clip);
        Write(argv[1], OrcaWorks::Synth::MusicScore::Render());
    } catch (const std::exception& e) {
        std::cerr << "trailknot_synth: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
