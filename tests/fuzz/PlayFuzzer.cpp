// A fuzzed level played for a few seconds with fuzzed taps, through the replay runner the `replay` command uses.
// The input is the level file's text, a NUL byte, then three bytes a tap: a wait of up to 255 frames, a column
// and a row (either beyond the board now and then, which the runner ignores).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "commands/ReplayRunner.h"
#include "content/LevelFileReader.h"
#include "content/LevelLoader.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/storage/DataDirectory.h"

using namespace OrcaWorks;
using namespace OrcaWorks::TrailKnot;

namespace {
constexpr double PLAY_SECONDS = 3.0;
constexpr int TAP_BYTES = 3;
constexpr double FRAME = 1.0 / 60.0;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Platform::Log::SetConsoleEnabled(false);
    const auto folder = std::filesystem::temp_directory_path() / ("trailknot-fuzz-play-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    Platform::DataDirectory::SetOverride(folder.string());
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t split = input.find('\0');
    Content::LoadedLevel level;
    try {
        const int paletteTypeCount = Characters::CharacterDatas::CreateDefault()->TypeCount();
        level = Content::LevelLoader::Build(Content::LevelFileReader::Parse(
            input.substr(0, split), "fuzz.json", paletteTypeCount, Content::LevelFileReader::Purpose::Play));
    } catch (const Content::LevelFileReader::Error&) {
        return 0;
    } catch (const std::invalid_argument&) {
        return 0;
    }
    Content::ReplayFile replay;
    replay.until = PLAY_SECONDS;
    if (split != std::string_view::npos) {
        const std::string_view taps = input.substr(split + 1);
        double at = 0.0;
        for (std::size_t i = 0; i + TAP_BYTES <= taps.size(); i += TAP_BYTES) {
            at += static_cast<std::uint8_t>(taps[i]) * FRAME;
            Content::ReplayTap tap;
            tap.at = at;
            tap.cell = Platform::Vector2Int(static_cast<std::uint8_t>(taps[i + 1]) % 64,
                                            static_cast<std::uint8_t>(taps[i + 2]) % 64);
            replay.taps.push_back(tap);
        }
    }
    Platform::Engine::Reset();
    App::ReplayRunner::Run(replay, level.data);
    Platform::Engine::Current().Quit();
    Platform::Engine::Reset();
    return 0;
}
