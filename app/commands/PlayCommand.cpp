#include "commands/PlayCommand.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <exception>
#include <memory>
#include <random>
#include <stdexcept>
#include <string_view>

#include "commands/CommandInputError.h"
#include "commands/GameSession.h"
#include "commands/LevelInput.h"
#include "commands/SessionRecording.h"
#include "content/LevelLoader.h"
#include "drawing/ColorSymbols.h"
#include "drawing/DrawListBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/math/Color.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/storage/ImageCodec.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#if TRAILKNOT_HAS_FRONTEND
#include "audio/GameAudio.h"
#include "frontend/DesktopDevices.h"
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
    std::optional<std::string> screenshot;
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
// LevelLoader::ListError for a broken level list, CommandInputError when the folder cannot be read or holds no
// level.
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
    SortIntoPlayOrder(files);
    std::vector<Content::LoadedLevel> levels;
    for (const auto& file : files) levels.push_back(LoadLevelInput(file));
    return levels;
}

#if TRAILKNOT_HAS_FRONTEND

constexpr float MAX_TICK_SECONDS = 1.0f / 20.0f;  // the longest step the game logic takes at once
constexpr float MAX_CATCH_UP_SECONDS = 0.25f;     // a longer stall (a dragged window) is not played afterwards
constexpr auto MIN_FRAME_TIME = std::chrono::microseconds(16'667);  // 60 frames a second when nothing paces us
constexpr int PAUSED_WAIT_MS = 100;
// A screen that has not changed for this many frames is looked at less often until input comes or it changes.
constexpr int IDLE_AFTER_FRAMES = 30;
constexpr auto IDLE_FRAME_TIME = std::chrono::milliseconds(50);
constexpr int OVERLAY_SORTING_ORDER = 100;  // over the game's own screens

// A line of overlay text over a dark copy of itself a little lower and to the right, so that it reads over the
// board as well as over the background.
class ShadowedLine {
public:
    // A full-width line at `anchorY` of the screen's height, moved by `offsetY` canvas units.
    ShadowedLine(GameObject& canvas, const std::string& name, float anchorY, float offsetY, int fontSize)
        : shadow(AddText(canvas, name + "Shadow", anchorY, offsetY, fontSize)),
          text(AddText(canvas, name, anchorY, offsetY, fontSize)) {
        const float drop = static_cast<float>(fontSize) * SHADOW_DROP;
        shadow->SetColor(Color(0.0f, 0.0f, 0.0f, 0.85f));
        shadow->Rectangle().SetAnchoredPosition({drop, offsetY - drop});
    }

    void SetText(const std::string& value) {
        shadow->SetText(value);
        text->SetText(value);
    }

private:
    static constexpr float SHADOW_DROP = 0.06f;  // of the font size

    // Siblings draw in order, so the shadow is made first.
    static Ref<Text> AddText(GameObject& canvas, const std::string& name, float anchorY, float offsetY, int fontSize) {
        Text* text = GameObject::CreateChild(name, canvas)->AddComponent<Text>();
        text->SetFontSize(fontSize);
        RectTransform& rect = text->Rectangle();
        rect.SetAnchors({0.0f, anchorY}, {1.0f, anchorY});
        rect.SetSizeDelta({0.0f, static_cast<float>(fontSize) * 1.5f});
        rect.SetAnchoredPosition({0.0f, offsetY});
        return Ref<Text>(text);
    }

    Ref<Text> shadow;
    Ref<Text> text;
};

// The overlay that names the level on show and, once it has ended, says how to go on.
class PlayOverlay {
public:
    PlayOverlay()
        : root(MakeCanvas()),
          caption(root, "Caption", 1.0f, -60.0f, 56),
          result(root, "Result", 0.5f, 80.0f, 100),
          hint(root, "Hint", 0.5f, -60.0f, 64) {}

    void Show(std::size_t index, const std::string& levelName, LevelOutcome outcome) {
        caption.SetText("Level " + std::to_string(index + 1) + " - " + levelName);
        const bool ended = outcome != LevelOutcome::Playing;
        const bool won = outcome == LevelOutcome::Won;
        result.SetText(!ended ? "" : won ? "Level won" : "Level failed");
        hint.SetText(!ended ? "" : won ? "Press Space" : "Press R");
    }

private:
    // The canvas comes before its lines, so that they are laid out inside it from the start.
    static GameObject& MakeCanvas() {
        GameObject* object = GameObject::Create("PlayOverlay");
        object->AddComponent<Canvas>()->SetSortingOrder(OVERLAY_SORTING_ORDER);
        return *object;
    }

    GameObject& root;  // owned by the scene; lives until the engine quits
    ShadowedLine caption;
    ShadowedLine result;
    ShadowedLine hint;
};

LevelOutcome OutcomeOf(const GameSession& session) {
    if (session.IsWon()) return LevelOutcome::Won;
    if (session.IsFailed()) return LevelOutcome::Failed;
    return LevelOutcome::Playing;
}

PlayerChoice ChoiceOf(const Frontend::SdlWindow::Events& events) {
    if (events.retryPressed) return PlayerChoice::Retry;
    if (events.confirmPressed || events.pointerReleased) return PlayerChoice::Next;
    return PlayerChoice::None;
}

// Writes the level's recording once it has ended (or the player quits); 0, or 1 with a message.
int WriteRecording(SessionRecording& recording, LevelOutcome outcome, std::ostream& err) {
    const char* result = outcome == LevelOutcome::Won ? "won" : outcome == LevelOutcome::Failed ? "failed" : "unfinished";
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
    for (const auto& level : levels) list.push_back(level.data);
    // Only headless runs must repeat exactly; a player gets a fresh game each time.
    const std::uint64_t seed = std::random_device{}();
    GameSession session(std::move(list), seed);
    Frontend::InstallDesktopDevices();
    Systems::GameAudio::Start((options.contentDir / "audio").string());
    Systems::GamePublishing::Start(options.contentDir.string());
    std::optional<SessionRecording> recording;
    if (options.record) recording.emplace(*options.record, seed);
    PlayOverlay overlay;
    engine.SetApplicationPaused(false);  // the platform reports one resume at start-up

    std::size_t current = 0;
    const auto start = [&](std::size_t index) {
        current = index;
        if (recording) recording->BeforeLoad();
        session.LoadLevel(index);
        if (session.RunUntilReady()) {
            if (recording) recording->Begin(levels[index].path);
            return true;
        }
        err << "trailknot play: " << levels[index].file.name << ": the level did not become ready\n";
        return false;
    };
    int status = start(0) ? 0 : 1;
    Drawing::DrawList frame;
    Clock::time_point last = Clock::now();
    int shown = 0;
    int unchanged = 0;  // frames in a row that showed nothing new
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
        if (const auto next = LevelToLoad(OutcomeOf(session), ChoiceOf(events), current, levels.size())) {
            if (!start(*next)) {
                status = 1;
                break;
            }
            last = Clock::now();
        }
        // A slow frame is made up in several short ticks, so the game keeps to real time without long steps.
        float behind = std::min(std::chrono::duration<float>(frameStart - last).count(), MAX_CATCH_UP_SECONDS);
        last = frameStart;
        do {
            const float dt = std::min(behind, MAX_TICK_SECONDS);
            engine.Tick(dt);
            behind -= dt;
        } while (behind > 0.0f);
        const LevelOutcome outcome = OutcomeOf(session);
        if (recording && outcome != LevelOutcome::Playing) status = WriteRecording(*recording, outcome, err);
        overlay.Show(current, levels[current].file.name, outcome);
        frame = Drawing::DrawListBuilder::Build(session.MainCamera());
        const bool drew = window.Present(frame);
        ++shown;
        // A frame that waited for the display's refresh is paced already; an unchanged one showed nothing, and a
        // still screen wakes for input at once.
        unchanged = drew ? 0 : unchanged + 1;
        if (!drew || !window.IsVsynced())
            window.WaitForInput(frameStart + (unchanged > IDLE_AFTER_FRAMES ? IDLE_FRAME_TIME : MIN_FRAME_TIME));
    }
    if (options.screenshot && shown > 0) {
        try {
            // What the player saw: the window's own pixels.
            const Image image = window.ReadBack();
            ImageCodec::WritePng(*options.screenshot, image);
            out << *options.screenshot << ": " << image.Width() << 'x' << image.Height() << ", frame " << shown << '\n';
        } catch (const std::exception& e) {
            err << "trailknot play: cannot write " << *options.screenshot << ": " << e.what() << '\n';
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

std::optional<std::size_t> LevelToLoad(LevelOutcome outcome, PlayerChoice choice, std::size_t current,
                                       std::size_t count) {
    if (outcome == LevelOutcome::Playing || choice == PlayerChoice::None || count == 0) return std::nullopt;
    if (outcome == LevelOutcome::Won && choice == PlayerChoice::Next) return (current + 1) % count;
    return current;
}

int RunPlayCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    PlayOptions options;
    options.contentDir = args.Text("--content").value_or(options.contentDir.string());
    if (args.Has("--frames")) options.frames = args.Whole("--frames", 0);
    options.screenshot = args.Text("--screenshot");
    if (const auto record = args.Text("--record")) options.record = *record;
    const std::vector<Content::LoadedLevel> levels = LoadLevels(options.contentDir / "levels");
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
