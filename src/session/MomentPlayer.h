// Plays a replay, or a level on its own, headless to a moment after the level became ready, so that a picture of
// that moment can be drawn: the render command's PNG and the web page's one painted frame are the same picture.
#pragma once

#include <optional>
#include <string>

#include "content/LevelInput.h"
#include "content/ReplayFile.h"

namespace OrcaWorks::TrailKnot::Session {

class MomentPlayer {
public:
    // A file ending in REPLAY_SUFFIX is a replay and names its level; any other is a level file. Throws what the
    // readers throw for a file that cannot be used.
    explicit MomentPlayer(const std::string& file);
    static constexpr const char* REPLAY_SUFFIX = ".replay.json";

    // Plays in the current engine (which must be fresh) up to `at` seconds after ready: the replay's taps until
    // then, and the frames after its level ended (flights, end screens). The reason, "LEVEL: why", when the level
    // never became ready.
    std::optional<std::string> PlayTo(double at);

    const std::string& LevelPath() const { return levelPath; }

private:
    std::optional<Content::ReplayFile> replay;
    std::string levelPath;
    Content::LoadedLevel level;
};

}  // namespace OrcaWorks::TrailKnot::Session
