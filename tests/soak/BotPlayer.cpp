/*
 * Drives a whole game session by injected touches: PlayAll loads each level, waits until it is
 * ready and hands it to PlayLevel, which alternates random pauses with taps and ticks the engine
 * itself. Walks are counted on the side, through the move event that OnMove hears while PlayAll
 * runs. The random choices come from one seeded source reached through a member pointer, so
 * PlayLevel works only inside PlayAll. A fault in one level is recorded as a finding and play goes
 * on with the next.
 */
#include "BotPlayer.h"

#include <exception>
#include <utility>

#include "board/Character.h"
#include "board/GridElement.h"
#include "board/GridManager.h"
#include "framework/EventSubscriptions.h"
#include "platform/engine/Engine.h"
#include "platform/input/TouchInput.h"
#include "session/GameSession.h"
#include "session/LeavingCharacter.h"

namespace OrcaWorks::TrailKnot::Soak {

using Platform::Engine;

namespace {
constexpr int POINTER_ID = 0;
constexpr int MIN_WAIT_FRAMES = 2;
constexpr int MAX_WAIT_FRAMES = 45;
constexpr float FREE_CHARACTER_SHARE = 0.7f;  // of the taps aimed at a character that can leave
constexpr double READY_SECONDS = 10.0;

std::string CellText(const Grids::GridElement& cell) {
    return "(" + std::to_string(cell.gridX()) + ", " + std::to_string(cell.gridY()) + ")";
}
}  // namespace

BotPlayer::BotPlayer(std::vector<std::shared_ptr<Systems::LevelData>> levelList, std::vector<std::string> levelNames,
                     double seconds)
    : levels(std::move(levelList)), names(std::move(levelNames)), maxSeconds(seconds) {}

BotPlayer::Tally BotPlayer::PlayAll(int round, std::uint64_t seed, SoakFindings& findings) {
    tally = {};
    Platform::Random taps(seed);
    // Points at a local, so it is valid only until the reset before the return; PlayLevel reads it
    // without a check.
    random = &taps;
    Session::GameSession session(levels, seed);
    Systems::EventSubscriptions moves;  // for this run
    moves.Add(this, &BotPlayer::OnMove);
    for (std::size_t i = 0; i < levels.size(); ++i) {
        const std::string where =
            "round " + std::to_string(round) + " (seed " + std::to_string(seed) + "), bot on " + names[i];
        try {
            // A failed level is played once more, as a player taps retry.
            for (int attempt = 0; attempt < 2; ++attempt) {
                session.LoadLevel(i);
                if (!session.RunUntilReady(READY_SECONDS)) {
                    findings.Add(where + ": the level did not become ready");
                    break;
                }
                const std::string result = PlayLevel(session, where, findings);
                // Both attempts count in the tally, so a level that fails and is then won adds one
                // to failed and one to won.
                if (result != "failed") break;
            }
        } catch (const std::exception& e) {
            findings.Add(where + ": threw " + e.what());
        }
    }
    random = nullptr;
    return tally;
}

std::string BotPlayer::PlayLevel(Session::GameSession& session, const std::string& where, SoakFindings& findings) {
    Engine& engine = Engine::Current();
    const double endAt = engine.GetClock().time + maxSeconds;
    const auto ended = [&session] { return session.IsWon() || session.IsFailed(); };
    int ignoredTaps = 0;
    std::string firstIgnored;
    while (!ended() && engine.GetClock().time < endAt) {
        // Range leaves out its upper bound, as the pool index below relies on too, so the pause is
        // 2 to 45 frames.
        const int waitFrames = random->Range(MIN_WAIT_FRAMES, MAX_WAIT_FRAMES + 1);
        for (int f = 0; f < waitFrames && !ended(); ++f) engine.Tick();
        const Grids::GridManager* board = session.Board();
        if (ended() || board == nullptr) break;

        std::vector<Grids::GridElement*> all;
        std::vector<Grids::GridElement*> free;
        for (const auto& [at, cell] : board->GetGridElements()) {
            if (Grids::GridElement* c = cell.Get()) {
                all.push_back(c);
                if (Session::CanLeaveNow(*board, *c)) free.push_back(c);
            }
        }
        if (all.empty()) break;
        // Free cells are in both lists, so a tap aimed anywhere can hit one as well: with 2 of 10
        // cells free, about 0.7 + 0.3 * 0.2 = 0.76 of the taps do.
        const bool aimAtFree = !free.empty() && random->Value() < FREE_CHARACTER_SHARE;
        const std::vector<Grids::GridElement*>& pool = aimAtFree ? free : all;
        Grids::GridElement* cell = pool[static_cast<std::size_t>(random->Range(0, static_cast<int>(pool.size())))];
        const bool mustLeave = Session::CanLeaveNow(*board, *cell);
        const Platform::Ref<Characters::Character> tapped(cell->GetCharacter());
        const Platform::Ref<Grids::GridElement> tappedCell(cell);
        const Platform::Vector2 point = session.ScreenPointOfCell(*cell);

        ++tally.taps;
        Platform::TouchInput::Current().QueuePointerDown(POINTER_ID, point);
        engine.Tick();
        // The increment stands last, so only a tap that left its character in place is counted,
        // and the cell is noted for the first such tap alone. Both references are tested after the
        // tick, as the character or the cell may be gone by then.
        if (mustLeave && tapped && tappedCell && tappedCell->GetCharacter() == tapped.Get() && ignoredTaps++ == 0)
            firstIgnored = CellText(*tappedCell);
        Platform::TouchInput::Current().QueuePointerUp(POINTER_ID, point);
        engine.Tick();
    }
    if (ignoredTaps > 0)
        findings.Add(where + ": " + std::to_string(ignoredTaps) +
                     " taps on characters free to leave did not send them off, the first at " + firstIgnored);
    // A decided level reaches its state a moment later.
    const double settleAt = engine.GetClock().unscaledTime + 2.0;
    // Goes on only while the board says its game has ended, for at most 2 seconds of unscaled
    // time; a level that merely ran out of time is counted as unfinished at once.
    while (!ended() && engine.GetClock().unscaledTime < settleAt &&
           (session.Board() != nullptr && session.Board()->IsGameEnd()))
        engine.Tick();
    if (session.IsWon()) {
        ++tally.won;
        return "won";
    }
    if (session.IsFailed()) {
        ++tally.failed;
        return "failed";
    }
    ++tally.unfinished;
    return "unfinished";
}

void BotPlayer::OnMove(const Characters::CharacterMoveEvent& e) {
    if (e.GetCharacterMoveStatus() == Characters::CharacterMoveStatus::SuccessMoveBegin) ++tally.moves;
}

}  // namespace OrcaWorks::TrailKnot::Soak
