#include "commands/RenderCommand.h"

#include <iomanip>

#include "drawing/CpuPainter.h"
#include "drawing/DrawListBuilder.h"
#include "drawing/Font.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "platform/storage/ImageCodec.h"
#include "platform/storage/OutputFile.h"
#include "session/MomentPlayer.h"

namespace OrcaWorks::TrailKnot::App {

namespace {

struct RenderOptions {
    std::string file;
    std::string outPath = "frame.png";
    double at = 0.0;
    int width = Platform::Screen::DEFAULT_WIDTH;
    int height = Platform::Screen::DEFAULT_HEIGHT;
};

int RenderFrame(const RenderOptions& options, const Platform::OutputFile& output, Session::MomentPlayer& input,
                std::ostream& out, std::ostream& err) {
    if (const auto failure = input.PlayTo(options.at)) {
        err << *failure << '\n';
        return 2;
    }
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
    Session::MomentPlayer input(options.file);
    // The camera frames the board for the screen's aspect when the level becomes ready.
    Platform::Screen::SetSize(options.width, options.height);
    return RenderFrame(options, output, input, out, err);
}

}  // namespace OrcaWorks::TrailKnot::App
