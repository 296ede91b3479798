// Time to draw one 1080x1920 frame of a shipped level with the software renderer.
#include <benchmark/benchmark.h>

#include "content/LevelLoader.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Template.h"
#include "drawing/CpuPainter.h"
#include "drawing/DrawListBuilder.h"

namespace {

using namespace OrcaWorks;

void BM_RenderLevelFrame(benchmark::State& state) {
    Platform::Log::SetConsoleEnabled(false);
    Platform::Engine::Reset();
    const auto level = TrailKnot::Content::LevelLoader::Load(TRAILKNOT_SOURCE_DIR "/content/levels/level02.json");
    Platform::Instantiate(level.data->LevelTemplate, Platform::Vector3::Zero(), Platform::Quaternion::Identity());
    Platform::GameObject* cameraObject = Platform::GameObject::Create("Camera");
    auto* camera = cameraObject->AddComponent<Platform::Camera>();
    camera->SetOrthographic(true);
    camera->SetOrthographicSize(9.0f);
    cameraObject->GetTransform().SetRotation(
        Platform::Quaternion::LookRotation(Platform::Vector3::Down(), Platform::Vector3::Forward()));
    cameraObject->GetTransform().SetPosition({0.0f, 30.0f, 3.0f});
    Platform::Engine::Current().RunFrames(2);
    for (auto _ : state) benchmark::DoNotOptimize(Drawing::CpuPainter::Render(Drawing::DrawListBuilder::Build(*camera)));
    Platform::Engine::Reset();
}
BENCHMARK(BM_RenderLevelFrame)->Unit(benchmark::kMillisecond);

}  // namespace
