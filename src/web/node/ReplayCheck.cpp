// The engine as the browser build compiles it, run headless by node: every shipped replay is played and its
// result compared with the one it expects, one JSON report a line. Proves the routines, the exceptions and the
// content packing of the WebAssembly build before a browser is involved; exits 1 when a replay ends otherwise.
// With replay names (without ".replay.json") only those are played, and their whole reports are printed.
#include <algorithm>
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/LevelInput.h"
#include "content/ReplayFile.h"
#include "platform/engine/Engine.h"
#include "platform/storage/DataDirectory.h"
#include "session/GameSession.h"
#include "session/ReplayRunner.h"

int main(int argc, char** argv) {
    using namespace OrcaWorks;
    namespace fs = std::filesystem;
    // The module's own memory file system: nothing of the player's is touched.
    Platform::DataDirectory::SetOverride("/tmp/replay-check");
    const fs::path folder = TrailKnot::Session::GameSession::DefaultContentDir() / "replays";
    std::vector<fs::path> replays;
    for (int i = 1; i < argc; ++i) replays.push_back(folder / (std::string(argv[i]) + ".replay.json"));
    const bool whole = !replays.empty();
    if (!whole)
        for (const auto& entry : fs::directory_iterator(folder))
            if (entry.path().string().ends_with(".replay.json")) replays.push_back(entry.path());
    std::sort(replays.begin(), replays.end());
    int failures = 0;
    for (const fs::path& path : replays) {
        Platform::Engine::Reset();
        try {
            const auto replay = TrailKnot::Content::ReplayFileReader::Read(path.string());
            const auto level = TrailKnot::Content::LoadLevelInput(replay.levelPath);
            nlohmann::json report = TrailKnot::Session::ReplayRunner::Run(replay, level.data);
            const std::string result = report.value("result", "");
            const bool expected = !report.contains("error") && (!replay.expect || *replay.expect == result);
            failures += expected ? 0 : 1;
            if (whole) {
                std::cout << report.dump() << '\n';
                continue;
            }
            std::cout << nlohmann::json{{"replay", path.filename().string()},
                                        {"result", result},
                                        {"expected", replay.expect.value_or(result)},
                                        {"gold", report.value("gold", 0)},
                                        {"endedAt", report.value("endedAt", 0.0)}}
                             .dump()
                      << '\n';
        } catch (const std::exception& e) {
            ++failures;
            std::cout << nlohmann::json{{"replay", path.filename().string()}, {"error", e.what()}}.dump() << '\n';
        }
    }
    std::cout << replays.size() - failures << " of " << replays.size() << " replays ended as they expect\n";
    return failures == 0 ? 0 : 1;
}
