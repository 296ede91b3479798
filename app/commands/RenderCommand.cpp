#include "commands/RenderCommand.h"

#include <iomanip>
#include <optional>
#include <string_view>

#include <nlohmann/json.hpp>

#include "commands/GameSession.h"
#include "commands/LevelInput.h"
#include "commands/ReplayRunner.h"
#include "content/ReplayFile.h"
#include "drawing/CpuPainter.h"
#include "drawing/DrawListBuilder.h"
#include "drawing/Font.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/engine/Engine.h"
#include "platform/storage/ImageCodec.h"
#include "platform/storage/OutputFile.h"

namespace OrcaWorks::TrailKnot::App {

namespace {

using Platform::Engine;

constexpr std::string_view REPLAY_SUFFIX = ".replay.json";
constexpr std::uint64_t LEVEL_SEED = 1;  // a level file names no seed; the replays' default

struct RenderOptions {
    std::string file;
    std::string outPath = "frame.png";
    double at = 0.0;
    int width = Platform::Screen::DEFAULT_WIDTH;
    int height = Platform::Screen::DEFAULT_HEIGHT;
};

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
    input.level = LoadLevelInput(input.levelPath);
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

int RenderFrame(const RenderOptions& options, const Platform::OutputFile& output, RenderInput& input, std::ostream& out,
                std::ostream& err) {
    if (!PlayUntil(input, options.at, err)) return 2;
    const Platform::Camera* camera = Platform::Camera::Main();
    if (camera == nullptr) {
        err << "trailknot render: the level shows no main camera\n";
        return 2;
    }
    const Platform::Image image = Drawing::CpuPainter::Render(Drawing::DrawListBuilder::Build(*camera));
    try {
        output.Write(Platform::ImageCodec::EncodePng(image), out);
    } catch (const std::exception& e) {
        err << "trailknot render: cannot write " << options.outPath << ": " << e.what() << '\n';
        return 1;
    }
    // The image itself may be what goes to the standard output; the note on it then goes beside.
    (output.IsStandardOutput() ? err : out) << options.outPath << ": " << image.Width() << 'x' << image.Height() << ", "
                                            << std::fixed << std::setprecision(2) << options.at << " s after ready\n";
    return 0;
}

}  // namespace

int RunRenderCommand(const CommandArgs& args, std::ostream& out, std::ostream& err) {
    RenderOptions options;
    options.file = args.operands.at(0);
    options.outPath = args.Text("--out").value_or(options.outPath);
    options.at = args.Number("--at", options.at);
    options.width = args.Whole("--width", options.width);
    options.height = args.Whole("--height", options.height);
    // Refused before the level is played, as is a font that cannot be used.
    const Platform::OutputFile output(options.outPath);
    Drawing::Font::Default();
    RenderInput input = ReadInput(options.file);
    // The camera frames the board for the screen's aspect when the level becomes ready.
    Platform::Screen::SetSize(options.width, options.height);
    return RenderFrame(options, output, input, out, err);
}

}  // namespace OrcaWorks::TrailKnot::App
