/*
 * Loads a replay and the level it names, has ReplayRunner play them, and prints the report as one
 * line of JSON.
 */
#include "commands/ReplayCommand.h"

#include <nlohmann/json.hpp>

#include "commands/ExitStatus.h"
#include "commands/LevelInput.h"
#include "commands/ReplayRunner.h"
#include "content/ReplayFile.h"

namespace OrcaWorks::TrailKnot::App {

int RunReplayCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    const Content::ReplayFile replay = Content::ReplayFileReader::Read(args.operands.at(0));
    const Content::LoadedLevel level = LoadLevelInput(replay.levelPath);
    nlohmann::json report = ReplayRunner::Run(replay, level.data);
    report["level"] = replay.levelPath;
    // The expectation is only copied beside the result; a mismatch does not change the exit
    // status.
    if (replay.expect) report["expected"] = *replay.expect;
    out << report.dump() << "\n";
    // The report is already printed here, so a failed run still leaves its JSON on `out`.
    if (!report.contains("error")) return ExitStatus::OK;
    err << "trailknot replay: " << replay.levelPath << ": " << report["error"].get<std::string>() << '\n';
    return ExitStatus::FAILED;
}

}  // namespace OrcaWorks::TrailKnot::App
