// The web page's program. The page's script (web/index.html) mounts the saved data from the browser's database
// before this runs and hands over what the address asked for:
//   --data NAME           the folder of saved data (letters, digits, '-' and '_')
//   --render REPLAY --at SECONDS
//                         plays that shipped replay headless to the moment and paints that one frame, then stops
// Without --render the game is played. The page's window.trailKnot asks the exported functions below.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <string>
#include <string_view>

#include "platform/log/Log.h"
#include "platform/storage/DataDirectory.h"
#include "session/PageName.h"
#include "web/PageCanvas.h"
#include "web/PageGame.h"
#include "web/PageMoment.h"

namespace {

using namespace OrcaWorks;

struct Page {
    std::unique_ptr<Web::PageCanvas> canvas;
    std::unique_ptr<Web::PageGame> game;
    std::unique_ptr<Web::PageMoment> moment;
    std::string status = R"({"ready":false,"frames":0,"windows":[],"levelNumber":null,"gold":null,"firstFrameMs":0})";
    std::string frameTimes = "[]";
};

Page& ThePage() {
    static Page page;
    return page;
}

EM_BOOL OnAnimationFrame(double nowMs, void*) {
    try {
        ThePage().game->OnAnimationFrame(nowMs);
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("The game stopped: ") + e.what());
        return EM_FALSE;
    }
    return EM_TRUE;
}

EM_BOOL OnVisibility(int, const EmscriptenVisibilityChangeEvent* event, void*) {
    if (ThePage().game) ThePage().game->SetHidden(event->hidden != 0);
    return EM_FALSE;
}

// What follows `flag` on the command line, or empty.
std::string Argument(int argc, char** argv, std::string_view flag) {
    for (int i = 1; i + 1 < argc; ++i)
        if (flag == argv[i]) return argv[i + 1];
    return {};
}

// The page's script writes the data directory to the browser's database, and shows why the game cannot start.
EM_JS(void, SyncSavesToDatabase, (), { Module.trailKnotSyncSaves(); });
EM_JS(void, ShowStartFailure, (const char* reason), { Module.trailKnotFailed(UTF8ToString(reason)); });

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* trailknot_status() {
    Page& page = ThePage();
    if (page.game) page.status = page.game->Status();
    if (page.moment) page.status = page.moment->Status();
    return page.status.c_str();
}

EMSCRIPTEN_KEEPALIVE const char* trailknot_frame_times() {
    Page& page = ThePage();
    if (page.game) page.frameTimes = page.game->FrameTimes();
    return page.frameTimes.c_str();
}

}  // extern "C"

int main(int argc, char** argv) {
    Page& page = ThePage();
    try {
        const std::string replay = Argument(argc, argv, "--render");
        // A render plays from the replay's own saved state, in memory: the player's saved data is not touched.
        Platform::DataDirectory::SetOverride(
            replay.empty() ? "/data/" + TrailKnot::Session::PageName::DataFolder(Argument(argc, argv, "--data"))
                           : "/tmp/render");
        page.canvas = std::make_unique<Web::PageCanvas>(!replay.empty());
        if (!replay.empty()) {
            page.moment = std::make_unique<Web::PageMoment>(*page.canvas);
            page.moment->Show(replay, std::atof(Argument(argc, argv, "--at").c_str()));
            return 0;
        }
        Platform::DataDirectory::SetSavedListener(SyncSavesToDatabase);
        page.game = std::make_unique<Web::PageGame>(*page.canvas);
        emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibility);
        emscripten_request_animation_frame_loop(OnAnimationFrame, nullptr);
    } catch (const std::exception& e) {
        Platform::Log::Error(std::string("The game cannot start: ") + e.what());
        ShowStartFailure(e.what());
        return 1;
    }
    return 0;
}
