/*
 * Guards the step from a page's name to a path: both path makers ask IsPlain, but DataFolder falls
 * back to the default where ReplayPath throws.
 */
#include "session/PageName.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "session/GameSession.h"
#include "session/MomentPlayer.h"

namespace OrcaWorks::TrailKnot::Session {

bool PageName::IsPlain(const std::string& name) {
    // The empty name needs its own test, as all_of holds for an empty range. The unsigned char
    // matters because isalnum is undefined for negative values.
    return !name.empty() && name.size() <= MAX_LENGTH && std::all_of(name.begin(), name.end(), [](unsigned char c) {
        return std::isalnum(c) != 0 || c == '-' || c == '_';
    });
}

std::string PageName::DataFolder(const std::string& name) { return IsPlain(name) ? name : DEFAULT_DATA_FOLDER; }

std::string PageName::ReplayPath(const std::string& name) {
    if (!IsPlain(name)) throw std::invalid_argument("'" + name + "' is not the name of a shipped replay");
    return (GameSession::DefaultContentDir() / "replays" / (name + MomentPlayer::REPLAY_SUFFIX)).string();
}

}  // namespace OrcaWorks::TrailKnot::Session
