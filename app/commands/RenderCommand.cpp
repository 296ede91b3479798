#include "commands/RenderCommand.h"

#include <charconv>
#include <iomanip>
#include <optional>
#include <stdexcept>
#include <string_view>

#include "commands/GameSession.h"
#include "commands/ParseNumber.h"
#include "commands/ReplayRunner.h"
#include "content/LevelFileReader.h"
#include "content/LevelLoader.h"
#include "content/ReplayFile.h"
#include "drawing/CpuPainter.h"
#include "drawing/DrawListBuilder.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/storage/ImageCodec.h"

namespace OrcaWorks::TrailKnot::App {

namespace {

using Platform::Engine;

constexpr std::string_view USAGE =
    "usage: trailknot render FILE [--out PATH] [--at SECONDS] [--width W] [--height H]";
constexpr std::string_view REPLAY_SUFFIX = ".replay.json";
constexpr std::uint64_t LEVEL_SEED = 1;  // a level file names no seed; the replays' default
constexpr int MAX_SIZE = 4096;

struct RenderOptions {
    std::string file;
    std::string outPath = "frame.png";
    double at = 0.0;
    int width = Platform::Screen::DEFAULT_WIDTH;
    int height = Platform::Screen::DEFAULT_HEIGHT;
};

// On a mistake writes it with the usage line to `err` and returns nothing.
std::optional<RenderOptions> ParseOptions(const std::vector<std::string>& args, std::ostream& err) {
    const auto refuse = [&err](const std::string& what) {
        err << "trailknot render: " << what << '\n' << USAGE << '\n';
        return std::nullopt;
    };
    RenderOptions options;
    bool haveFile = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& word = args[i];
        if (word == "--out" || word == "--at" || word == "--width" || word == "--height") {
            if (i + 1 == args.size()) return refuse(word + " needs a value");
            const std::string& value = args[++i];
            if (word == "--out") {
                if (value.empty()) return refuse("--out needs a file name");
                options.outPath = value;
            } else if (word == "--at") {
                const auto at = ParseNumber<double>(value, 0.0, ReplayRunner::MAX_SECONDS);
                if (!at) return refuse("--at takes seconds from 0 to 600, not '" + value + "'");
                options.at = *at;
            } else {
                const auto size = ParseNumber<int>(value, 1, MAX_SIZE);
                if (!size) return refuse(word + " takes a whole number of pixels from 1 to 4096, not '" + value + "'");
                (word == "--width" ? options.width : options.height) = *size;
            }
        } else if (word.size() > 1 && word.starts_with('-')) {
            return refuse("unknown flag '" + word + "'");
        } else if (haveFile) {
            return refuse("one FILE only, got '" + options.file + "' and '" + word + "'");
        } else {
            options.file = word;
            haveFile = true;
        }
    }
    if (!haveFile) return refuse("missing FILE");
    return options;
}

// What to play: a replay and its level, or a level on its own.
struct RenderInput {
    std::optional<Content::ReplayFile> replay;
    std::string levelPath;
    Content::LoadedLevel level;
};

// Throws what the readers throw for a file that cannot be used.
RenderInput ReadInput(const std::string& file) {
    RenderInput input;
    input.levelPath = file;
    if (file.ends_with(REPLAY_SUFFIX)) {
        input.replay = Content::ReplayFileReader::Read(file);
        input.levelPath = input.replay->levelPath;
    }
    try {
        input.level = Content::LevelLoader::Load(input.levelPath);
    } catch (const std::invalid_argument& e) {
        throw std::runtime_error(input.levelPath + ": " + e.what());
    }
    return input;
}

// Plays up to `at` seconds after ready; false, with a message on `err`, when the level never became ready.
bool PlayUntil(RenderInput& input, double at, std::ostream& err) {
    Engine& engine = Engine::Current();
    double reached = 0.0;
    if (input.replay) {
        input.replay->until = at;
        const nlohmann::json report = ReplayRunner::Run(*input.replay, input.level.data);
        if (report.contains("error")) {
            err << input.levelPath << ": " << report["error"].get<std::string>() << '\n';
            return false;
        }
        // A replay stops where the level ends; the frames after that (flights, end screens) still play on.
        reached = report["endedAt"].get<double>();
    } else {
        GameSession session(input.level.data, LEVEL_SEED);
        if (!session.RunUntilReady()) {
            err << input.levelPath << ": the level did not become ready\n";
            return false;
        }
    }
    if (reached < at) engine.RunSeconds(at - reached);
    return true;
}

int RenderFrame(const RenderOptions& options, RenderInput& input, std::ostream& out, std::ostream& err) {
    if (!PlayUntil(input, options.at, err)) return 2;
    const Platform::Camera* camera = Platform::Camera::Main();
    if (camera == nullptr) {
        err << "trailknot render: the level shows no main camera\n";
        return 2;
    }
    const Platform::Image image = Drawing::CpuPainter::Render(Drawing::DrawListBuilder::Build(*camera));
    try {
        Platform::ImageCodec::WritePng(options.outPath, image);
    } catch (const std::exception& e) {
        err << "trailknot render: cannot write " << options.outPath << ": " << e.what() << '\n';
        return 1;
    }
    out << options.outPath << ": " << image.Width() << 'x' << image.Height() << ", " << std::fixed
        << std::setprecision(2) << options.at << " s after ready\n";
    return 0;
}

}  // namespace

int RunRenderCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    const std::optional<RenderOptions> options = ParseOptions(args, err);
    if (!options) return 2;
    RenderInput input;
    try {
        input = ReadInput(options->file);
    } catch (const std::runtime_error& e) {  // ReplayFileError, LevelFileReader::Error, a refused level
        err << e.what() << '\n';
        return 2;
    }
    // The camera frames the board for the screen's aspect when the level becomes ready.
    Platform::Screen::SetSize(options->width, options->height);
    const int status = RenderFrame(*options, input, out, err);
    // Ends the run as the game ends: routines and tasks still waiting are freed with their frames.
    Engine::Current().Quit();
    return status;
}

}  // namespace OrcaWorks::TrailKnot::App
