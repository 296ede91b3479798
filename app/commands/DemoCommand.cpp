/*
 * Plays one replay through the headless game and reports the run as a single line of JSON. The
 * replay file names the level, so it is read first; the runner then plays it and hands back a
 * report, and pausing the engine makes the save system write. The summary joins that report with
 * the engine's clock and the state of the save, and goes to the output stream while problems go to
 * the error stream.
 */
#include "commands/DemoCommand.h"

#include <nlohmann/json.hpp>

#include "commands/ExitStatus.h"
#include "content/LevelInput.h"
#include "content/ReplayFile.h"
#include "framework/Orca.h"
#include "persistence/SaveSystem.h"
#include "platform/engine/Engine.h"
#include "platform/storage/DataDirectory.h"
#include "session/ReplayRunner.h"

namespace OrcaWorks::TrailKnot::App {

namespace {
constexpr const char* DEFAULT_REPLAY = TRAILKNOT_CONTENT_DIR "/replays/tour.replay.json";
}

int RunDemoCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    Content::ReplayFile replay = Content::ReplayFileReader::Read(args.Text("--replay").value_or(DEFAULT_REPLAY));
    // The flag overrides the end time read from the replay file; without it the file's own value
    // stands.
    if (args.Has("--seconds")) replay.until = args.Number("--seconds", 0.0);
    const Content::LoadedLevel level = Content::LoadLevelInput(replay.levelPath);

    Platform::Engine& engine = Platform::Engine::Current();
    engine.SetApplicationPaused(false);  // the platform reports one resume at start-up
    const nlohmann::json report = Session::ReplayRunner::Run(replay, level.data);
    auto* save = Systems::Orca::GetSystem<Systems::SaveSystem>();
    // This exit prints no JSON at all, so a caller has to look at the status before parsing the
    // output.
    if (save == nullptr) {
        err << "trailknot demo: the save system did not start\n";
        return ExitStatus::FAILED;
    }
    engine.SetApplicationPaused(true);  // writes the save
    // What this run wrote, not what an earlier one left: a save kept in memory only is not saved.
    const bool saved = save->WroteToDisk();

    // The ordered variant prints the keys in the order they are added here; plain json would sort
    // them.
    nlohmann::ordered_json summary;
    summary["dataDir"] = Platform::DataDirectory::Get();
    summary["firstRun"] = save->IsFirstRun();
    summary["replay"] = args.Text("--replay").value_or(DEFAULT_REPLAY);
    summary["level"] = replay.levelPath;
    summary["result"] = report["result"];
    if (report.contains("endedAt")) summary["endedAt"] = report["endedAt"];
    summary["frames"] = engine.GetClock().frameCount;
    summary["saved"] = saved;
    summary["keys"] = save->GetSaveData().size();
    out << summary.dump() << '\n';
    // An error in the report decides the status even when the save was written.
    if (report.contains("error")) {
        err << "trailknot demo: " << replay.levelPath << ": " << report["error"].get<std::string>() << '\n';
        return ExitStatus::FAILED;
    }
    if (!saved)
        err << "trailknot demo: the save was not written to " << Systems::SaveSystem::SaveFullPath()
            << (save->IsDiskUsable() ? " (see the log)" : ": the data directory cannot be used, see the log") << '\n';
    return saved ? ExitStatus::OK : ExitStatus::FAILED;
}

}  // namespace OrcaWorks::TrailKnot::App
