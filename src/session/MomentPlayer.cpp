#include "session/MomentPlayer.h"

#include <nlohmann/json.hpp>

#include "platform/engine/Engine.h"
#include "session/GameSession.h"
#include "session/ReplayRunner.h"

namespace OrcaWorks::TrailKnot::Session {

namespace {
constexpr std::uint64_t LEVEL_SEED = 1;  // a level file names no seed; the replays' default
}  // namespace

MomentPlayer::MomentPlayer(const std::string& file) : levelPath(file) {
    if (file.ends_with(REPLAY_SUFFIX)) {
        replay = Content::ReplayFileReader::Read(file);
        levelPath = replay->levelPath;
    }
    level = Content::LoadLevelInput(levelPath);
}

std::optional<std::string> MomentPlayer::PlayTo(double at) {
    double reached = 0.0;
    if (replay) {
        replay->until = at;
        const nlohmann::json report = ReplayRunner::Run(*replay, level.data);
        if (report.contains("error")) return levelPath + ": " + report["error"].get<std::string>();
        // A replay stops where the level ends; the frames after that (flights, end screens) still play on.
        reached = report["endedAt"].get<double>();
    } else {
        GameSession session(level.data, LEVEL_SEED);
        if (!session.RunUntilReady()) return levelPath + ": the level did not become ready";
    }
    if (reached < at) Platform::Engine::Current().RunSeconds(at - reached);
    return std::nullopt;
}

}  // namespace OrcaWorks::TrailKnot::Session
