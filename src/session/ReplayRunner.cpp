#include "session/ReplayRunner.h"

#include <nlohmann/json.hpp>

#include "audio/GameAudio.h"
#include "audio/GameAudioMixer.h"
#include "board/Character.h"
#include "board/GridElement.h"
#include "board/GridManager.h"
#include "board/OrcaConstants.h"
#include "content/AudioLibraryReader.h"
#include "content/ReplayFileWriter.h"
#include "flow/GameStateSystem.h"
#include "flow/LevelSystem.h"
#include "framework/EventSubscriptions.h"
#include "framework/Orca.h"
#include "platform/audio/AudioEngine.h"
#include "platform/engine/Engine.h"
#include "platform/input/TouchInput.h"
#include "platform/ui/EventSystem.h"
#include "rewards/CurrencySystem.h"
#include "rewards/StarCollectEvent.h"
#include "session/FrameLoop.h"
#include "session/GameSession.h"
#include "session/GameWatch.h"
#include "session/VisibleButtons.h"
#include "session/WindowWatch.h"
#include "slots/Slot.h"
#include "slots/TargetSlot.h"

namespace OrcaWorks::TrailKnot::Session {

using nlohmann::json;
using namespace Platform;

namespace {
constexpr int POINTER_ID = 0;

// Where a tapped character went, judged right after the frame of the tap.
std::string OutcomeOf(const Ref<Characters::Character>& tapped, int refusals) {
    if (refusals > 0) return "no-route";
    const Characters::Character* character = tapped.Get();
    if (character == nullptr) return "ignored";
    const GameObject* parent = character->GetGameObject().GetParent();
    if (parent == nullptr) return "ignored";
    if (parent->GetComponent<Slots::TargetSlot>() != nullptr) return "target";
    if (parent->GetComponent<Slots::Slot>() != nullptr) return "waiting";
    return "ignored";
}

// Notes each star collected, with when and where it lay on the board.
class StarWatch {
public:
    struct Collected {
        double at;  // unscaled seconds since the engine started
        Vector3 position;
    };
    StarWatch() { subscriptions.Add(this, &StarWatch::OnStarCollect); }
    StarWatch(const StarWatch&) = delete;
    StarWatch& operator=(const StarWatch&) = delete;
    const std::vector<Collected>& Stars() const { return stars; }

private:
    void OnStarCollect(const StarCollectEvent& e) {
        if (const Star* star = e.GetStar())
            stars.push_back({Engine::Current().GetClock().unscaledTime, star->GetTransform().Position()});
    }
    std::vector<Collected> stars;
    Systems::EventSubscriptions subscriptions;
};

// A replay in progress: the session, its clock origin and what it notes.
class ReplayRun {
public:
    ReplayRun(const Content::ReplayFile& replay, std::shared_ptr<Systems::LevelData> level)
        : replay(replay),
          session(LevelList(replay, std::move(level)), replay.seed, StartOf(replay), GameSession::DefaultContentDir(),
                  [] {
                      Systems::GameAudio::Start(
                          Content::AudioLibraryReader::Load(GameSession::DefaultContentDir() / "audio"));
                  }) {}

    json Run() {
        json report{{"seed", replay.seed}};
        const bool fromMenu = replay.start == Content::ReplayStart::MainMenu;
        if (fromMenu) {
            origin = Now();
        } else {
            session.LoadLevel(0);
            if (!session.RunUntilReady()) {
                report["result"] = "unfinished";
                report["error"] = "the level did not become ready";
                return report;
            }
            origin = Now();
        }
        watch.Observe(Since());
        const double stopAt = origin + replay.until.value_or(ReplayRunner::MAX_SECONDS);
        // A level replay ends with its level; one from the menu goes on through the screens to its last tap.
        const auto over = [&] { return Now() >= stopAt || (!fromMenu && Ended()); };
        json taps = json::array();
        for (const Content::ReplayTap& tap : replay.taps) {
            while (!over() && Since() + 1e-9 < tap.at) Tick();
            if (over()) break;
            taps.push_back(Tap(tap));
        }
        // With an end named, a replay from the menu plays on to it, through the screens after the level's end.
        while (Now() < stopAt && !(Ended() && !(fromMenu && replay.until))) Tick();

        report["result"] = session.IsWon() ? "won" : session.IsFailed() ? "failed" : "unfinished";
        report["endedAt"] = Since();
        json states = json::array();
        for (const auto& s : gameWatch.States()) states.push_back({{"state", s.state}, {"at", s.at - origin}});
        report["states"] = states;
        report["windows"] = watch.Changes();
        report["taps"] = taps;
        json stars = json::array();
        for (const auto& star : starWatch.Stars())
            stars.push_back({{"at", star.at - origin}, {"position", {star.position.x, star.position.z}}});
        report["starsCollected"] = stars;
        report["sounds"] = Sounds();
        if (auto* currencies = Systems::Orca::GetSystem<Currencies::CurrencySystem>())
            if (const auto gold = currencies->GetCurrency(std::string(OrcaConstants::GOLD_CURRENCY)))
                report["gold"] = gold->Currency();
        if (auto* gameStates = Systems::Orca::GetSystem<Systems::GameStateSystem>()) {
            report["gamesStarted"] = gameStates->GamesStarted();
            report["gamesWon"] = gameStates->GamesWon();
            report["gamesFailed"] = gameStates->GamesFailed();
        }
        if (auto* levels = Systems::Orca::GetSystem<Systems::LevelSystem>())
            report["currentLevelNumber"] = levels->CurrentLevelNumber();
        return report;
    }

private:
    static GameSession::Start StartOf(const Content::ReplayFile& replay) {
        return replay.start == Content::ReplayStart::MainMenu ? GameSession::Start::MainMenu
                                                              : GameSession::Start::Level;
    }
    // A replay from the menu plays its level at every place of a list as long as the game needs (a new game
    // plays index 1, and play loops back to LOOP_LEVEL_INDEX), so the won screen's button loads it again.
    static std::vector<std::shared_ptr<Systems::LevelData>> LevelList(const Content::ReplayFile& replay,
                                                                      std::shared_ptr<Systems::LevelData> level) {
        if (replay.start != Content::ReplayStart::MainMenu) return {std::move(level)};
        return std::vector<std::shared_ptr<Systems::LevelData>>(Systems::LevelSystem::LOOP_LEVEL_INDEX + 1, level);
    }

    static double Now() { return Engine::Current().GetClock().unscaledTime; }

    // The effects the recording device was asked to play, by clip, oldest first; the music is left out.
    json Sounds() const {
        json sounds = json::array();
        const RecordingAudioBackend* device = AudioEngine::Current().Recording();
        if (device == nullptr) return sounds;
        const std::string effects = Systems::GameAudioMixer::Shared().Sound()->Name();
        for (const auto& voice : device->StartedVoices())
            if (voice.group == effects) sounds.push_back({{"at", voice.at - origin}, {"name", voice.clip}});
        return sounds;
    }
    double Since() const { return Now() - origin; }
    bool Ended() const { return session.IsWon() || session.IsFailed(); }

    // A frame of the loop every front end drives, one fixed step long and drawn by nobody.
    void Tick() {
        loop.Frame(Engine::FIXED_DELTA_TIME, {}, nullptr);
        watch.Observe(Since());
    }

    json Tap(const Content::ReplayTap& tap) {
        json entry = Content::ReplayFileWriter::TapToJson(tap);
        Vector2 point;
        Ref<Characters::Character> tapped;
        Ref<Button> button;
        if (tap.cell) {
            Grids::GridManager* board = session.Board();
            Grids::GridElement* cell = board != nullptr && board->GetGridElements().ContainsKey(*tap.cell)
                                           ? board->GetGridElements().at(*tap.cell).Get()
                                           : nullptr;
            if (cell == nullptr) {
                entry["outcome"] = "ignored";
                entry["note"] = "no such cell on the board";
                return entry;
            }
            tapped = cell->GetCharacter();
            point = session.ScreenPointOfCell(*cell);
        } else if (tap.button) {
            button = VisibleButtons::Find(*tap.button);
            if (!button) {
                entry["outcome"] = "ignored";
                entry["note"] = "no visible window has a button '" + *tap.button + "'";
                return entry;
            }
            point = VisibleButtons::ScreenPointOf(*button);
        } else {
            point = *tap.screen;
            tapped = session.CharacterAt(point);
        }
        gameWatch.TakeRefusals();
        TouchInput& touch = TouchInput::Current();
        touch.QueuePointerDown(POINTER_ID, point);
        std::string outcome;
        // One frame of the held pointer. The tap is judged once its press has been handled: a button counts as
        // pressed when the pointer holds it (a curtain or screen over it takes the press), a character by where
        // it went.
        const auto frame = [&] {
            Tick();
            if (!outcome.empty()) return;
            if (tap.button)
                outcome = EventSystem::Current().PressedControl(POINTER_ID) == button.Get() ? "pressed" : "blocked";
            else
                outcome = OutcomeOf(tapped, gameWatch.TakeRefusals());
        };
        // The next pointer event comes at its time (in the frame of what came before when that time is already
        // reached), or a frame after the one before when it has none.
        const auto reach = [&](std::optional<double> at) {
            if (!at) frame();
            while (at && Since() + 1e-9 < *at) frame();
        };
        // A sweep: the held pointer moves through its points, then it is lifted where the last one left it.
        const std::size_t points = tap.sweepCells.size() + tap.sweepScreen.size();
        for (std::size_t i = 0; i < points; ++i) {
            reach(tap.sweepAt.empty() ? std::nullopt : std::optional(tap.sweepAt[i]));
            if (i < tap.sweepCells.size()) {
                Grids::GridManager* board = session.Board();
                if (board == nullptr || !board->GetGridElements().ContainsKey(tap.sweepCells[i])) {
                    entry["note"] = "the sweep leaves the board";
                    break;
                }
                point = session.ScreenPointOfCell(*board->GetGridElements().at(tap.sweepCells[i]).Get());
            } else {
                point = tap.sweepScreen[i - tap.sweepCells.size()];
            }
            touch.QueuePointerMove(POINTER_ID, point);
        }
        reach(tap.release);
        touch.QueuePointerUp(POINTER_ID, point);
        frame();
        entry["outcome"] = outcome;
        return entry;
    }

    const Content::ReplayFile& replay;
    GameWatch gameWatch;  // listens from before the session boots, so the first states are noted
    StarWatch starWatch;
    GameSession session;
    FrameLoop loop{session};
    WindowWatch watch;
    double origin = 0.0;
};
}  // namespace

json ReplayRunner::Run(const Content::ReplayFile& replay, std::shared_ptr<Systems::LevelData> level) {
    ReplayRun run(replay, std::move(level));
    return run.Run();
}

}  // namespace OrcaWorks::TrailKnot::Session
