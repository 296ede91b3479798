// Plays every level in one game session with seeded random taps, the way an impatient player would: mostly on
// characters that can leave, sometimes anywhere on the board, and a failed level is retried once. Checks that
// each level becomes ready and that a tap on a character free to leave sends it off.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "SoakFindings.h"
#include "board/CharacterMoveEvent.h"
#include "flow/LevelData.h"
#include "platform/random/Random.h"

namespace OrcaWorks::TrailKnot::Session {
class GameSession;
}

namespace OrcaWorks::TrailKnot::Soak {

class BotPlayer {
public:
    struct Tally {
        int won = 0;
        int failed = 0;
        int unfinished = 0;
        int taps = 0;
        int moves = 0;  // walks begun
    };

    // `levels` with their names, in play order; each level plays for at most `maxSeconds` of game time.
    BotPlayer(std::vector<std::shared_ptr<Systems::LevelData>> levels, std::vector<std::string> names,
              double maxSeconds);

    // Plays the whole list once in a fresh session with taps drawn from `seed`; the caller gives the fresh start.
    Tally PlayAll(int round, std::uint64_t seed, SoakFindings& findings);

private:
    // Taps until the level has ended or the time is up; returns "won", "failed" or "unfinished".
    std::string PlayLevel(Session::GameSession& session, const std::string& where, SoakFindings& findings);
    void OnMove(const Characters::CharacterMoveEvent& e);

    std::vector<std::shared_ptr<Systems::LevelData>> levels;
    std::vector<std::string> names;
    double maxSeconds;
    Platform::Random* random = nullptr;
    Tally tally;
};

}  // namespace OrcaWorks::TrailKnot::Soak
