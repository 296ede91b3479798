#include "commands/PlayCommand.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <exception>
#include <memory>
#include <random>
#include <stdexcept>
#include <string_view>
#include <thread>

#include "commands/CommandInputError.h"
#include "commands/FixedStepClock.h"
#include "commands/GameSession.h"
#include "commands/LevelInput.h"
#include "commands/SessionRecording.h"
#include "commands/VisibleButtons.h"
#include "content/AudioLibraryReader.h"
#include "content/ButtonActions.h"
#include "content/LevelLoader.h"
#include "content/ProductSettingsReader.h"
#include "content/RemoteConfigurationReader.h"
#include "drawing/ColorSymbols.h"
#include "drawing/DrawListBuilder.h"
#include "drawing/Font.h"
#include "platform/engine/Engine.h"
#include "platform/storage/ImageCodec.h"
#include "platform/storage/OutputFile.h"
#include "platform/storage/PreferenceStore.h"
#include "ui/BoardFocus.h"
#if TRAILKNOT_HAS_FRONTEND
#include "audio/GameAudio.h"
#include "frontend/DesktopDevices.h"
#include "frontend/FramePacer.h"
#include "frontend/SdlWindow.h"
#include "publishing/GamePublishing.h"
#endif

namespace OrcaWorks::TrailKnot::App {

namespace {

using namespace Platform;

constexpr std::string_view MAIN_LEVEL_PREFIX = "level";

struct PlayOptions {
    std::filesystem::path contentDir = TRAILKNOT_CONTENT_DIR;
    std::optional<int> frames;
    std::optional<OutputFile> screenshot;
    std::optional<std::filesystem::path> record;  // the replay file the level played last is recorded into
};

// The number of a main level's file ("level07.json" is 7), or nothing for any other file.
std::optional<int> MainLevelNumber(const std::filesystem::path& file) {
    const std::string stem = file.stem().string();
    if (!stem.starts_with(MAIN_LEVEL_PREFIX)) return std::nullopt;
    const char* first = stem.data() + MAIN_LEVEL_PREFIX.size();
    const char* last = stem.data() + stem.size();
    if (first == last || *first < '0' || *first > '9') return std::nullopt;  // no sign, no space
    int number = 0;
    const auto [stop, error] = std::from_chars(first, last, number);
    if (error != std::errc() || stop != last) return std::nullopt;
    return number;
}

// The levels of `levelsDir` in play order. Throws LevelFileReader::Error for a file that cannot be played,
// LevelLoader::ListError for a broken or short level list, CommandInputError when the folder cannot be read or
// holds too few levels.
std::vector<Content::LoadedLevel> LoadLevels(const std::filesystem::path& levelsDir) {
    // A level list decides the order; a folder without one is played in the order of its file names.
    if (const auto list = levelsDir / Content::LevelLoader::LIST_FILE; std::filesystem::exists(list))
        return Content::LevelLoader::LoadList(list);
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(levelsDir, error))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    if (error) throw CommandInputError(levelsDir.string() + ": " + error.message());
    if (files.empty()) throw CommandInputError(levelsDir.string() + ": no level files (*.json)");
    if (files.size() < Content::LevelLoader::MIN_LIST_LEVELS)
        throw CommandInputError(levelsDir.string() + ": " + std::to_string(files.size()) +
                                " level files (*.json) and no " + Content::LevelLoader::LIST_FILE +
                                "; play needs at least " + std::to_string(Content::LevelLoader::MIN_LIST_LEVELS) +
                                ", since it goes on at index " +
                                std::to_string(Systems::LevelSystem::LOOP_LEVEL_INDEX) + " after the last one");
    SortIntoPlayOrder(files);
    std::vector<Content::LoadedLevel> levels;
    levels.reserve(files.size());
    for (const auto& file : files) levels.push_back(LoadLevelInput(file));
    return levels;
}

#if TRAILKNOT_HAS_FRONTEND

constexpr int PAUSED_WAIT_MS = 100;

LevelOutcome OutcomeOf(const GameSession& session) {
    if (session.IsWon()) return LevelOutcome::Won;
    if (session.IsFailed()) return LevelOutcome::Failed;
    return LevelOutcome::Playing;
}

// Writes the level's recording once it has ended (or the player quits); 0, or 1 with a message.
int WriteRecording(SessionRecording& recording, LevelOutcome outcome, std::ostream& err) {
    const char* result = outcome == LevelOutcome::Won      ? "won"
                         : outcome == LevelOutcome::Failed ? "failed"
                                                           : "unfinished";
    try {
        recording.Write(result);
    } catch (const std::runtime_error& e) {
        err << "trailknot play: cannot record: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

// The frame loop, from the first level until the player quits or the frames run out.
int Play(Frontend::SdlWindow& window, const PlayOptions& options, const std::vector<Content::LoadedLevel>& levels,
         std::ostream& out, std::ostream& err) {
    using Clock = std::chrono::steady_clock;
    Engine& engine = Engine::Current();
    std::vector<std::shared_ptr<Systems::LevelData>> list;
    list.reserve(levels.size());
    for (const auto& level : levels) list.push_back(level.data);
    // Only headless runs must repeat exactly; a player gets a fresh game each time. The game starts as a player
    // expects: the opening loading screen, then the main menu, whose play button loads the level.
    const std::uint64_t seed = std::random_device{}();
    GameSession session(std::move(list), seed, GameSession::Start::MainMenu, options.contentDir, [&options] {
        Frontend::InstallDesktopDevices();
        Systems::GameAudio::Start(Content::AudioLibraryReader::Load(options.contentDir / "audio"));
    });
    Systems::GamePublishing::Start(
        Content::ProductSettingsReader::Load(options.contentDir / Content::ProductSettingsReader::FILE_NAME),
        Content::RemoteConfigurationReader::LoadFor(options.contentDir));
    std::optional<SessionRecording> recording;
    if (options.record) recording.emplace(*options.record, seed, levels);
    engine.SetApplicationPaused(false);  // the platform reports one resume at start-up
    int status = 0;
    FixedStepClock steps;
    Drawing::DrawList frame;
    Clock::time_point last = Clock::now();
    int shown = 0;
    Frontend::FramePacer pacer;
    while (status == 0 && !(options.frames && shown >= *options.frames)) {
        const Clock::time_point frameStart = Clock::now();
        const bool paused = window.IsApplicationPaused();
        const Frontend::SdlWindow::Events events = paused ? window.WaitEvents(PAUSED_WAIT_MS) : window.PollEvents();
        if (events.quitRequested) break;
        if (paused) {
            // A paused game does not run: the time away is not played when it comes back.
            last = Clock::now();
            continue;
        }
        // Confirm goes on from the won or failed screen or starts from the main menu; retry plays the level again
        // from the failed screen or while it runs; back steps back, and out of the game from the main menu.
        if (events.backPressed && !PressShortcut(Shortcut::Back)) break;
        if (events.retryPressed)
            PressShortcut(Shortcut::Retry);
        else if (events.confirmPressed)
            PressConfirm();
        for (const auto& [dx, dy] : events.focusMoves) MoveBoardFocus(dx, dy);
        // The game keeps to real time in the fixed steps replays take, so that a recorded level plays back the same.
        const int due = steps.StepsFor(std::chrono::duration<double>(frameStart - last).count());
        last = frameStart;
        for (int step = 0; step < due; ++step) session.Tick();
        const LevelOutcome outcome = OutcomeOf(session);
        if (recording && outcome != LevelOutcome::Playing) status = WriteRecording(*recording, outcome, err);
        frame = Drawing::DrawListBuilder::Build(session.MainCamera());
        const bool drew = window.Present(frame);
        ++shown;
        const Frontend::FramePacer::Wait wait = pacer.After(frameStart, drew);
        if (wait.endsOnInput)
            window.WaitForInput(wait.until);
        else
            std::this_thread::sleep_until(wait.until);
    }
    if (options.screenshot && shown > 0) {
        try {
            // What the player saw: the window's own pixels.
            const Image image = window.ReadBack();
            options.screenshot->Write(ImageCodec::EncodePng(image), out);
            (options.screenshot->IsStandardOutput() ? err : out)
                << options.screenshot->Path() << ": " << image.Width() << 'x' << image.Height() << ", frame " << shown
                << '\n';
        } catch (const std::exception& e) {
            err << "trailknot play: cannot write " << options.screenshot->Path() << ": " << e.what() << '\n';
            status = 1;
        }
    }
    if (recording && status == 0) status = WriteRecording(*recording, OutcomeOf(session), err);
    if (!window.IsApplicationPaused()) engine.SetApplicationPaused(true);  // writes the save
    engine.Quit();
    return status;
}

#endif

}  // namespace

void SortIntoPlayOrder(std::vector<std::filesystem::path>& levelFiles) {
    std::stable_sort(levelFiles.begin(), levelFiles.end(),
                     [](const std::filesystem::path& a, const std::filesystem::path& b) {
                         const auto numberA = MainLevelNumber(a);
                         const auto numberB = MainLevelNumber(b);
                         if (numberA.has_value() != numberB.has_value()) return numberA.has_value();
                         if (numberA && *numberA != *numberB) return *numberA < *numberB;
                         return a.filename() < b.filename();
                     });
}

std::vector<std::string> ButtonsOfShortcut(Shortcut shortcut) {
    namespace Actions = Content::ButtonActions;
    switch (shortcut) {
        case Shortcut::Retry: return {Actions::RETRY, Actions::RESTART};
        // Back leaves what is on show: a pop-up, a result screen for the menu, a level for its quit question.
        case Shortcut::Back:
            return {Actions::QUIT, Actions::CLOSE, Actions::RATE_NOT_NOW, Actions::MENU, Actions::QUIT_LEVEL};
        case Shortcut::Confirm: break;
    }
    return {Actions::NEXT, Actions::PLAY, Actions::RETRY, Actions::RATE};
}

bool PressShortcut(Shortcut shortcut) {
    for (const std::string& name : ButtonsOfShortcut(shortcut)) {
        Platform::Button* button = VisibleButtons::Find(name);
        if (button == nullptr || !VisibleButtons::TakesAPressNow(*button)) continue;
        button->Click();
        return true;
    }
    return false;
}

bool PressConfirm() {
    if (PressShortcut(Shortcut::Confirm)) return true;
    auto* focus = Engine::Current().Scenes().FindComponent<UIs::BoardFocus>();
    return focus != nullptr && focus->Tap();
}

bool MoveBoardFocus(int dx, int dy) {
    auto* focus = Engine::Current().Scenes().FindComponent<UIs::BoardFocus>();
    return focus != nullptr && focus->Move(dx, dy);
}

int RunPlayCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    PlayOptions options;
    options.contentDir = args.Text("--content").value_or(options.contentDir.string());
    if (args.Has("--frames")) options.frames = args.Whole("--frames", 0);
    // Outputs and the font are refused before the window opens, not after a session played.
    if (const auto screenshot = args.Text("--screenshot")) options.screenshot.emplace(*screenshot);
    if (const auto record = args.Text("--record")) options.record = OutputFile(*record).Path();
    const std::vector<Content::LoadedLevel> levels = LoadLevels(options.contentDir / "levels");
    // The folder's own font where it has one; a folder of levels alone is drawn with the shipped font.
    if (std::filesystem::exists(options.contentDir / Drawing::Font::DEFAULT_FILE))
        Drawing::Font::SetContentDirectory(options.contentDir);
    Drawing::Font::Default();
#if TRAILKNOT_HAS_FRONTEND
    std::unique_ptr<Frontend::SdlWindow> window;
    Drawing::ColorSymbols::LoadSetting(PreferenceStore::Shared());
    try {
        window = std::make_unique<Frontend::SdlWindow>("Trail Knot");
    } catch (const Frontend::SdlError& e) {
        err << "trailknot: cannot open a window: " << e.what() << '\n';
        return PLAY_NO_WINDOW;
    }
    return Play(*window, options, levels, out, err);
#else
    (void)out;
    err << "trailknot: this build has no desktop front end\n";
    return PLAY_NO_WINDOW;
#endif
}

}  // namespace OrcaWorks::TrailKnot::App
