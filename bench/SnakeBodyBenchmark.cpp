// What laying a walking snake's body costs a frame: the body trails the head along a guide made of the old body
// and the walk, so the cost may grow with the walk's length. The walks climb a 12x12 board with ten turns and run
// on to the slots. An iteration is one frame with that many snakes walking.
#include <benchmark/benchmark.h>

#include <cstddef>
#include <vector>

#include "board/CharacterAnimator.h"
#include "board/Snake.h"
#include "content/SnakeTemplateBuilder.h"
#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Template.h"
#include "platform/objects/Transform.h"

namespace {

using namespace OrcaWorks;
using Platform::Vector3;

constexpr int TURNS = 10;
constexpr float RUN_TO_SLOTS = 12.0f;  // from the top row to a slot
constexpr float STEP = 10.0f / 60.0f;  // head travel per frame at the default run speed

// A staircase of TURNS turns up from `start`, then straight on to the slots.
std::vector<Vector3> Walk(Vector3 start) {
    std::vector<Vector3> path{start};
    for (int turn = 0; turn <= TURNS; ++turn)
        path.push_back(path.back() + (turn % 2 == 0 ? Vector3{0.0f, 0.0f, 1.0f} : Vector3{1.0f, 0.0f, 0.0f}));
    path.push_back(path.back() + Vector3{0.0f, 0.0f, RUN_TO_SLOTS});
    return path;
}

// The point `distance` along a polyline, clamped to its end.
Vector3 PointAlong(const std::vector<Vector3>& line, float distance) {
    for (std::size_t i = 1; i < line.size(); ++i) {
        const float segment = Vector3::Distance(line[i - 1], line[i]);
        if (distance <= segment) return Vector3::Lerp(line[i - 1], line[i], distance / segment);
        distance -= segment;
    }
    return line.back();
}

// Snakes placed one a column, each walking its own staircase; the heads are moved as a walk's tween moves them.
void BM_SnakeBody(benchmark::State& state) {
    Platform::Log::SetConsoleEnabled(false);
    Platform::Engine::Reset();
    const TrailKnot::Content::SnakeTemplateBuilder builder;
    struct Walker {
        TrailKnot::Characters::Snake* snake;
        std::vector<Vector3> path;
        float length;
    };
    std::vector<Walker> walkers;
    for (int i = 0; i < state.range(0); ++i) {
        Platform::GameObject* copy = Platform::Instantiate(builder.Build(i % 4), {static_cast<float>(i), 0.0f, 0.0f},
                                                           Platform::Quaternion::Identity());
        auto* snake = copy->GetComponent<TrailKnot::Characters::Snake>();
        const std::vector<Vector3> path = Walk(snake->FirstPoint()->GetTransform().Position());
        float length = 0.0f;
        for (std::size_t p = 1; p < path.size(); ++p) length += Vector3::Distance(path[p - 1], path[p]);
        walkers.push_back({snake, path, length});
    }
    Platform::Engine::Current().RunFrames(1);
    float travelled = 0.0f;
    for (auto _ : state) {
        // Each walk starts again from its first point once it has reached the slots.
        if (travelled == 0.0f)
            for (const Walker& walker : walkers) {
                walker.snake->FirstPoint()->GetTransform().SetPosition(walker.path.front());
                walker.snake->GetCharacterAnimator()->SetFollowSpline(walker.path);
                walker.snake->GetCharacterAnimator()->Run();
            }
        travelled += STEP;
        for (const Walker& walker : walkers)
            walker.snake->FirstPoint()->GetTransform().SetPosition(PointAlong(walker.path, travelled));
        Platform::Engine::Current().Tick();
        if (travelled >= walkers.front().length) travelled = 0.0f;
    }
    Platform::Engine::Reset();
}
BENCHMARK(BM_SnakeBody)->Arg(1)->Arg(12)->Unit(benchmark::kMicrosecond);

}  // namespace
