#include "commands/ReplayCommand.h"

#include <exception>
#include <filesystem>

#include "commands/ReplayRunner.h"
#include "content/LevelFileReader.h"
#include "content/LevelLoader.h"
#include "content/ReplayFile.h"
#include "platform/engine/Engine.h"

namespace OrcaWorks::TrailKnot::App {

int RunReplayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (args.size() != 1) {
        err << "trailknot replay: expects one replay file (see trailknot --help)\n";
        return 2;
    }
    Content::ReplayFile replay;
    Content::LoadedLevel level;
    try {
        replay = Content::ReplayFileReader::Read(args[0]);
        level = Content::LevelLoader::Load(replay.levelPath);
    } catch (const Content::ReplayFileError& e) {
        err << e.what() << "\n";
        return 2;
    } catch (const Content::LevelFileReader::Error& e) {
        err << e.what() << "\n";
        return 2;
    } catch (const std::invalid_argument& e) {
        err << replay.levelPath << ": " << e.what() << "\n";
        return 2;
    }
    nlohmann::json report = ReplayRunner::Run(replay, level.data);
    // Ends the run as the game ends: routines and tasks still waiting are freed with their frames.
    Platform::Engine::Current().Quit();
    report["level"] = replay.levelPath;
    if (replay.expect) report["expected"] = *replay.expect;
    out << report.dump() << "\n";
    return 0;
}

}  // namespace OrcaWorks::TrailKnot::App
