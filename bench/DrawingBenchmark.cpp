// One 1080x1920 frame of a busy shipped level and of a full 12x12 snake board: building the command list from the
// scene, then each back end.
#include <benchmark/benchmark.h>

#include <string>

#include "content/LevelLoader.h"
#include "drawing/CpuPainter.h"
#include "drawing/DrawListBuilder.h"
#include "drawing/NullPainter.h"
#include "platform/camera/Camera.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Template.h"

namespace {

using namespace OrcaWorks;

// The level's board with a camera over it, as the game frames it.
class LevelScene {
public:
    // Works on the one current engine, which it resets at both ends, so two scenes must not be
    // alive at the same time. The reset has to come before the level is loaded and instantiated.
    explicit LevelScene(const std::string& levelPath) {
        Platform::Log::SetConsoleEnabled(false);
        Platform::Engine::Reset();
        const auto level = TrailKnot::Content::LevelLoader::Load(levelPath);
        Platform::Instantiate(level.data->LevelTemplate, Platform::Vector3::Zero(), Platform::Quaternion::Identity());
        Platform::GameObject* cameraObject = Platform::GameObject::Create("Camera");
        camera = cameraObject->AddComponent<Platform::Camera>();
        camera->SetOrthographic(true);
        camera->SetOrthographicSize(9.0f);
        // Looks straight down on the board, with the world's forward direction pointing up in the
        // picture.
        cameraObject->GetTransform().SetRotation(
            Platform::Quaternion::LookRotation(Platform::Vector3::Down(), Platform::Vector3::Forward()));
        // The projection is orthographic, so the height of 30 does not change the size at which
        // the board is drawn.
        cameraObject->GetTransform().SetPosition({0.0f, 30.0f, 3.0f});
        // Whatever the new objects do in their first two frames happens here, outside the timed
        // loops.
        Platform::Engine::Current().RunFrames(2);
    }
    ~LevelScene() { Platform::Engine::Reset(); }

    // Belongs to an object in the engine, not to this class; do not use it after the scene has
    // been destroyed.
    Platform::Camera* camera = nullptr;
};

const std::string SHIPPED_LEVEL = TRAILKNOT_SOURCE_DIR "/content/levels/level02.json";
const std::string BOARD_12X12 = TRAILKNOT_SOURCE_DIR "/bench/fixtures/snake12.json";

// Every benchmark below, on both scenes.
#define SCENE_BENCHMARK(name, unit)                                         \
    BENCHMARK_CAPTURE(name, level02, SHIPPED_LEVEL)->Unit(benchmark::unit); \
    BENCHMARK_CAPTURE(name, snake12x12, BOARD_12X12)->Unit(benchmark::unit)

void BM_BuildDrawList(benchmark::State& state, const std::string& level) {
    const LevelScene scene(level);
    // No frame runs between iterations, so each one builds from the same scene. DoNotOptimize
    // keeps the compiler from dropping the unused result.
    for (auto _ : state) benchmark::DoNotOptimize(Drawing::DrawListBuilder::Build(*scene.camera));
    // Builds the list once more to count its commands, after the timed loop has ended.
    state.counters["commands"] = static_cast<double>(Drawing::DrawListBuilder::Build(*scene.camera).commands.size());
}
// Registers two rows, one per scene; the macro leaves its last statement open for the semicolon
// written here.
SCENE_BENCHMARK(BM_BuildDrawList, kMillisecond);

void BM_CpuPainter(benchmark::State& state, const std::string& level) {
    const LevelScene scene(level);
    // Built before the loop, so that only the painting is timed.
    const Drawing::DrawList list = Drawing::DrawListBuilder::Build(*scene.camera);
    Drawing::CpuPainter painter;
    for (auto _ : state) {
        painter.Paint(list);
        // Marks the pixels as used, so the painting cannot be optimised away.
        benchmark::DoNotOptimize(painter.Result().Pixels().data());
    }
}
SCENE_BENCHMARK(BM_CpuPainter, kMillisecond);

void BM_NullPainter(benchmark::State& state, const std::string& level) {
    const LevelScene scene(level);
    const Drawing::DrawList list = Drawing::DrawListBuilder::Build(*scene.camera);
    Drawing::NullPainter painter;
    for (auto _ : state) painter.Paint(list);
    state.counters["shapes"] = static_cast<double>(painter.Shapes());
}
// Reported in microseconds, where the other benchmarks here use milliseconds.
SCENE_BENCHMARK(BM_NullPainter, kMicrosecond);

// The headless frame as `trailknot render` makes it: the scene walk and the CPU back end together.
void BM_HeadlessFrame(benchmark::State& state, const std::string& level) {
    // Only the scene is prepared outside the loop, so a row here can be set against the sum of
    // BM_BuildDrawList and BM_CpuPainter.
    const LevelScene scene(level);
    for (auto _ : state)
        benchmark::DoNotOptimize(Drawing::CpuPainter::Render(Drawing::DrawListBuilder::Build(*scene.camera)));
}
SCENE_BENCHMARK(BM_HeadlessFrame, kMillisecond);

}  // namespace
