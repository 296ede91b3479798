/*
 * Builds the game session on the page and drives it from the browser's animation frames. The
 * constructor shapes the screen, starts the session, then adds the loop, the painter and the input
 * that feed it. OnAnimationFrame skips hidden and idle frames, passes elapsed time and collected
 * input to the loop, and counts whether the painter showed anything new. Input, a resize and a
 * change of visibility set the woken flag, which ends the idle wait.
 */
#include "web/PageGame.h"

#include <emscripten.h>

#include <random>

#include <nlohmann/json.hpp>

#include "audio/GameAudio.h"
#include "board/OrcaConstants.h"
#include "content/AudioLibraryReader.h"
#include "content/LevelCatalogue.h"
#include "content/ProductSettingsReader.h"
#include "content/RemoteConfigurationReader.h"
#include "drawing/ColorSymbols.h"
#include "drawing/Font.h"
#include "flow/LevelSystem.h"
#include "framework/Orca.h"
#include "platform/engine/Engine.h"
#include "platform/storage/PreferenceStore.h"
#include "publishing/GamePublishing.h"
#include "rewards/CurrencySystem.h"
#include "web/PageDevices.h"

namespace OrcaWorks::Web {

namespace {

using namespace TrailKnot;

constexpr double MAX_FRAME_SECONDS = 0.25;  // a longer gap (a stalled tab) is not played in full

}  // namespace

PageGame::PageGame(PageCanvas& canvas_) : canvas(canvas_) {
    const std::filesystem::path content = Session::GameSession::DefaultContentDir();
    const std::vector<Content::LoadedLevel> levels = Content::LevelCatalogue::Load(content / "levels");
    std::vector<std::shared_ptr<Systems::LevelData>> list;
    for (const auto& level : levels) list.push_back(level.data);
    Drawing::ColorSymbols::LoadSetting(Platform::PreferenceStore::Shared());
    // The logical screen gets its shape before the session is built on it.
    canvas.ApplyScreenShape();
    // A player gets a fresh game each time; only headless runs must repeat exactly.
    session.emplace(std::move(list), std::random_device{}(), Session::GameSession::Start::MainMenu, content, [content] {
        // Devices first, so the game's audio starts with the page's sound backend in place where
        // the browser has one.
        InstallPageDevices();
        Systems::GameAudio::Start(Content::AudioLibraryReader::Load(content / "audio"));
    });
    Systems::GamePublishing::Start(
        Content::ProductSettingsReader::Load(content / Content::ProductSettingsReader::FILE_NAME),
        Content::RemoteConfigurationReader::LoadFor(content));
    Platform::Engine::Current().SetApplicationPaused(false);  // the platform reports one resume at start-up
    loop.emplace(*session);
    painter = std::make_unique<WebGlPainter>(Drawing::Font::Default());
    // Both callbacks hold this object's address, so it must not move while the input listens.
    input = std::make_unique<PageInput>(
        PageCanvas::SELECTOR, [this] { return canvas.CssLetterbox(); },
        [this] {
            woken = true;
            UnlockAudio();
        });
}

void PageGame::SetHidden(bool nowHidden) {
    // A repeated report changes nothing, so the engine is told of each pause or resume once.
    if (nowHidden == hidden) return;
    hidden = nowHidden;
    Platform::Engine::Current().SetApplicationPaused(hidden);
    // The time away is not played when the page comes back.
    lastMs = -1.0;
    woken = true;
}

void PageGame::OnAnimationFrame(double nowMs) {
    if (hidden) return;
    if (canvas.Refit()) woken = true;
    // Waking does not reset the count: one input lets one frame through, and framing goes on at
    // full rate only if that frame shows something new.
    const bool still = unchanged >= IDLE_AFTER_FRAMES && !woken;
    // With calls 20 ms apart, those at 20 and 40 ms are skipped and the one at 60 is framed.
    // Skipped calls leave lastMs alone, so that frame plays all 60 ms.
    if (still && nowMs - lastFramedMs < IDLE_FRAME_SECONDS * 1000.0) return;
    const double start = emscripten_get_now();
    // A negative lastMs marks the first frame or a return from hiding, and plays no time. A gap of
    // 2 seconds plays as 0.25.
    const double seconds = lastMs < 0.0 ? 0.0 : std::min((nowMs - lastMs) / 1000.0, MAX_FRAME_SECONDS);
    lastMs = nowMs;
    lastFramedMs = nowMs;
    // Cleared before the frame runs, so a wake that arrives later is kept for the next one.
    woken = false;
    painter->SetCanvasSize(canvas.PixelWidth(), canvas.PixelHeight());
    const Session::FrameResult result = loop->Frame(seconds, input->TakeFrameInput(), painter.get());
    (void)result;  // the page has no window to close: back on the main menu does nothing
    windows.Observe(0.0);
    if (!painter->ShowedNew()) {
        ++unchanged;
        return;
    }
    unchanged = 0;
    // The page's clock at the end of the first painted frame, not that frame's duration.
    if (painted++ == 0) firstFrameMs = emscripten_get_now();
    frameTimes.push_back(emscripten_get_now() - start);
    // Drops the oldest, so at most the last 120 durations are kept.
    if (frameTimes.size() > TIMED_FRAMES) frameTimes.pop_front();
}

// The level number and the gold stay null until their systems run and have an answer, so a script
// can poll from the start.
std::string PageGame::Status() const {
    nlohmann::json status{{"ready", painted > 0},         {"frames", painted},      {"windows", windows.Visible()},
                          {"firstFrameMs", firstFrameMs}, {"levelNumber", nullptr}, {"gold", nullptr}};
    // Only systems already running are asked: the registry would make a missing one.
    if (Systems::Orca::IsRegistered<Systems::LevelSystem>())
        status["levelNumber"] = Systems::Orca::GetSystem<Systems::LevelSystem>()->CurrentLevelNumber();
    if (!Systems::Orca::IsRegistered<Currencies::CurrencySystem>()) return status.dump();
    if (auto* currencies = Systems::Orca::GetSystem<Currencies::CurrencySystem>())
        if (const auto gold = currencies->GetCurrency(std::string(OrcaConstants::GOLD_CURRENCY)))
            status["gold"] = gold->Currency();
    return status.dump();
}

std::string PageGame::FrameTimes() const { return nlohmann::json(frameTimes).dump(); }

}  // namespace OrcaWorks::Web
