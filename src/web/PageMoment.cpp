/*
 * Plays a replay to one moment with no frame loop, paints what the main camera then sees a single
 * time, and reports that as JSON with the same keys as the page's starting status.
 */
#include "web/PageMoment.h"

#include <emscripten.h>

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "drawing/DrawListBuilder.h"
#include "drawing/Font.h"
#include "platform/camera/Camera.h"
#include "platform/camera/Screen.h"
#include "session/MomentPlayer.h"
#include "session/PageName.h"
#include "web/WebGlPainter.h"

namespace OrcaWorks::Web {

void PageMoment::Show(const std::string& replayName, double at) {
    TrailKnot::Session::MomentPlayer player(TrailKnot::Session::PageName::ReplayPath(replayName));
    // The camera frames the board for the canvas's aspect when the level becomes ready.
    Platform::Screen::SetSize(canvas.PixelWidth(), canvas.PixelHeight());
    // PlayTo hands back the reason as text when it fails and nothing when it succeeds; the caller
    // gets that text as an exception.
    if (const auto failure = player.PlayTo(at)) throw std::runtime_error(*failure);
    const Platform::Camera* camera = Platform::Camera::Main();
    if (camera == nullptr) throw std::runtime_error("the level shows no main camera");
    WebGlPainter painter(Drawing::Font::Default());
    painter.SetCanvasSize(canvas.PixelWidth(), canvas.PixelHeight());
    painter.Paint(Drawing::DrawListBuilder::Build(*camera));
    // Set only after the paint, so a throw above leaves Status at ready false with 0 frames.
    painted = 1;
    firstFrameMs = emscripten_get_now();
}

std::string PageMoment::Status() const {
    return nlohmann::json{{"ready", painted > 0},   {"frames", painted}, {"windows", nlohmann::json::array()},
                          {"levelNumber", nullptr}, {"gold", nullptr},   {"firstFrameMs", firstFrameMs}}
        .dump();
}

}  // namespace OrcaWorks::Web
