#include "commands/PlayCommand.h"

#include <chrono>
#include <exception>
#include <memory>
#include <random>
#include <stdexcept>
#include <thread>

#include "commands/StartTimings.h"
#include "content/AudioLibraryReader.h"
#include "content/LevelCatalogue.h"
#include "content/LevelLoader.h"
#include "content/ProductSettingsReader.h"
#include "content/RemoteConfigurationReader.h"
#include "drawing/ColorSymbols.h"
#include "drawing/Font.h"
#include "platform/engine/Engine.h"
#include "platform/storage/ImageCodec.h"
#include "platform/storage/OutputFile.h"
#include "platform/storage/PreferenceStore.h"
#include "session/FrameLoop.h"
#include "session/GameSession.h"
#include "session/SessionRecording.h"
#if TRAILKNOT_HAS_FRONTEND
#include "audio/GameAudio.h"
#include "frontend/DesktopDevices.h"
#include "frontend/FramePacer.h"
#include "frontend/SdlWindow.h"
#include "frontend/WindowPainter.h"
#include "publishing/GamePublishing.h"
#endif

namespace OrcaWorks::TrailKnot::App {

namespace {

using namespace Platform;

struct PlayOptions {
    std::filesystem::path contentDir = TRAILKNOT_CONTENT_DIR;
    std::optional<int> frames;
    std::optional<OutputFile> screenshot;
    std::optional<std::filesystem::path> record;  // the replay file the level played last is recorded into
    bool timings = false;                         // print where the start's time went
};

#if TRAILKNOT_HAS_FRONTEND

constexpr int PAUSED_WAIT_MS = 100;

// Writes the level's recording once it has ended (or the player quits); 0, or 1 with a message.
int WriteRecording(Session::SessionRecording& recording, Session::LevelOutcome outcome, std::ostream& err) {
    const char* result = outcome == Session::LevelOutcome::Won      ? "won"
                         : outcome == Session::LevelOutcome::Failed ? "failed"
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
int Play(Frontend::SdlWindow& window, Frontend::DesktopDevices& devices, const PlayOptions& options,
         const std::vector<Content::LoadedLevel>& levels, StartTimings& timings, std::ostream& out, std::ostream& err) {
    using Clock = std::chrono::steady_clock;
    Engine& engine = Engine::Current();
    std::vector<std::shared_ptr<Systems::LevelData>> list;
    list.reserve(levels.size());
    for (const auto& level : levels) list.push_back(level.data);
    // Only headless runs must repeat exactly; a player gets a fresh game each time. The game starts as a player
    // expects: the opening loading screen, then the main menu, whose play button loads the level.
    const std::uint64_t seed = std::random_device{}();
    Session::GameSession session(
        std::move(list), seed, Session::GameSession::Start::MainMenu, options.contentDir, [&options, &timings] {
            timings.Mark("systems");
            Systems::GameAudio::Start(Content::AudioLibraryReader::Load(options.contentDir / "audio"));
            timings.Mark("sounds");
        });
    Systems::GamePublishing::Start(
        Content::ProductSettingsReader::Load(options.contentDir / Content::ProductSettingsReader::FILE_NAME),
        Content::RemoteConfigurationReader::LoadFor(options.contentDir));
    std::optional<Session::SessionRecording> recording;
    if (options.record) recording.emplace(*options.record, seed, levels);
    timings.Mark("session");
    engine.SetApplicationPaused(false);  // the platform reports one resume at start-up
    int status = 0;
    Session::FrameLoop loop(session);
    Frontend::WindowPainter painter(window);
    Clock::time_point last = Clock::now();
    int shown = 0;
    bool devicesInstalled = false;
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
        const Session::FrameInput input{.backPressed = events.backPressed,
                                        .confirmPressed = events.confirmPressed,
                                        .retryPressed = events.retryPressed,
                                        .focusMoves = events.focusMoves};
        const Session::FrameResult result =
            loop.Frame(std::chrono::duration<double>(frameStart - last).count(), input, &painter);
        if (result.closeRequested) break;  // back, from the main menu: out of the game
        last = frameStart;
        if (shown == 0) {
            timings.Mark("first frame");
            if (options.timings) timings.Print(err);
        }
        // The devices come in after the first picture, once open; what sounds meanwhile plays on on them.
        if (!devicesInstalled) devicesInstalled = devices.InstallIfOpened();
        if (recording && result.outcome != Session::LevelOutcome::Playing)
            status = WriteRecording(*recording, result.outcome, err);
        ++shown;
        const Frontend::FramePacer::Wait wait = pacer.After(frameStart, result.painted ? painter.DrawnShare() : 0.0f);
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
    if (recording && status == 0) status = WriteRecording(*recording, loop.Outcome(), err);
    if (!window.IsApplicationPaused()) engine.SetApplicationPaused(true);  // writes the save
    engine.Quit();
    return status;
}

#endif

}  // namespace

int RunPlayCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    StartTimings timings(StartTimings::Clock::now());
    PlayOptions options;
    options.timings = args.Has("--timings");
    options.contentDir = args.Text("--content").value_or(options.contentDir.string());
    if (args.Has("--frames")) options.frames = args.Whole("--frames", 0);
    // Outputs and the font are refused before the window opens, not after a session played.
    if (const auto screenshot = args.Text("--screenshot")) options.screenshot.emplace(*screenshot);
    if (const auto record = args.Text("--record")) options.record = OutputFile(*record).Path();
    const std::vector<Content::LoadedLevel> levels = Content::LevelCatalogue::Load(options.contentDir / "levels");
    // The folder's own font where it has one; a folder of levels alone is drawn with the shipped font.
    if (std::filesystem::exists(options.contentDir / Drawing::Font::DEFAULT_FILE))
        Drawing::Font::SetContentDirectory(options.contentDir);
    Drawing::Font::Default();
    timings.Mark("content");
#if TRAILKNOT_HAS_FRONTEND
    std::unique_ptr<Frontend::SdlWindow> window;
    Drawing::ColorSymbols::LoadSetting(PreferenceStore::Shared());
    // The sound device opens while the window's renderer is made and the game starts; the loop installs it.
    Frontend::DesktopDevices devices;
    try {
        window = std::make_unique<Frontend::SdlWindow>("Trail Knot", [&devices] { devices.OpenInBackground(); });
    } catch (const Frontend::SdlError& e) {
        err << "trailknot: cannot open a window: " << e.what() << '\n';
        return PLAY_NO_WINDOW;
    }
    timings.Mark("window");
    return Play(*window, devices, options, levels, timings, out, err);
#else
    (void)out;
    err << "trailknot: this build has no desktop front end\n";
    return PLAY_NO_WINDOW;
#endif
}

}  // namespace OrcaWorks::TrailKnot::App
