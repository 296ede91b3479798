// The window's back end on one frame of a busy level and of a full 12x12 snake board: the CPU time to hand a
// 1080x1920 command list to the renderer and present it. Uses the display when there is one (run under `xvfb-run -a`
// for a virtual one), else SDL's invisible dummy driver with its software renderer.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <cstdlib>
#include <string>

#include "content/LevelLoader.h"
#include "drawing/DrawListBuilder.h"
#include "drawing/Font.h"
#include "frontend/GpuPainter.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Template.h"

namespace {

using namespace OrcaWorks;

Drawing::DrawList BusyFrame(const std::string& levelPath) {
    Platform::Log::SetConsoleEnabled(false);
    Platform::Engine::Reset();
    const auto level = TrailKnot::Content::LevelLoader::Load(levelPath);
    Platform::Instantiate(level.data->LevelTemplate, Platform::Vector3::Zero(), Platform::Quaternion::Identity());
    Platform::GameObject* cameraObject = Platform::GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<Platform::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(9.0f);
    cameraObject->GetTransform().SetRotation(
        Platform::Quaternion::LookRotation(Platform::Vector3::Down(), Platform::Vector3::Forward()));
    cameraObject->GetTransform().SetPosition({0.0f, 30.0f, 3.0f});
    Platform::Engine::Current().RunFrames(2);
    Drawing::DrawList list = Drawing::DrawListBuilder::Build(*camera);
    Platform::Engine::Reset();
    return list;
}

void BM_GpuPainter(benchmark::State& state, const std::string& levelPath) {
    if (std::getenv("DISPLAY") == nullptr) SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    const Drawing::DrawList list = BusyFrame(levelPath);
    SDL_Window* window = SDL_CreateWindow("bench", 0, 0, 540, 960, SDL_WINDOW_HIDDEN);
    SDL_Renderer* renderer = window != nullptr ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (renderer == nullptr) {
        state.SkipWithError(SDL_GetError());
        return;
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    state.SetLabel(info.name);
    {
        Frontend::GpuPainter painter(*renderer, Drawing::Font::Default());
        painter.SetTarget({0.0f, 0.0f, 540.0f, 960.0f});
        for (auto _ : state) {
            painter.Paint(list);
            SDL_RenderPresent(renderer);
        }
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}
// The calling thread's time, then the whole process's (a software GL driver draws on threads of its own).
const std::string SHIPPED_LEVEL = TRAILKNOT_SOURCE_DIR "/content/levels/level02.json";
const std::string BOARD_12X12 = TRAILKNOT_SOURCE_DIR "/bench/fixtures/snake12.json";
BENCHMARK_CAPTURE(BM_GpuPainter, level02, SHIPPED_LEVEL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GpuPainter, snake12x12, BOARD_12X12)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_GpuPainter, level02, SHIPPED_LEVEL)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_GpuPainter, snake12x12, BOARD_12X12)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

}  // namespace
