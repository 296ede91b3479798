// What a frame of the game costs: an idle snake board, a busy one, a whole level that runs to its time-out,
// one tap, the idle frame against the board's size, the still board framed through the loop with a painter, and
// level 1 while only the tutorial's hand moves.
//
// The boards are square snake levels with one character type per column (four types) and target groups of
// four, so a column drains from the top into its groups. "Idle" is the board after one character has walked
// off; "busy" taps the whole board (144 taps), a group's four characters 0.1 s apart, the next group 1.6 s
// later, so several walks are under way at once. Rows report "per_frame": the CPU time of one frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "board/GridElement.h"
#include "board/GridManager.h"
#include "content/LevelFile.h"
#include "content/LevelFileReader.h"
#include "content/LevelLoader.h"
#include "content/ReplayFile.h"
#include "drawing/DrawListBuilder.h"
#include "drawing/NullPainter.h"
#include "platform/engine/Engine.h"
#include "platform/input/TouchInput.h"
#include "platform/log/Log.h"
#include "platform/storage/DataDirectory.h"
#include "session/FrameLoop.h"
#include "session/GameSession.h"
#include "session/ReplayRunner.h"

namespace {

using namespace OrcaWorks;
using OrcaWorks::Platform::Engine;
using OrcaWorks::Platform::Vector2Int;
using OrcaWorks::TrailKnot::Session::GameSession;

constexpr int POINTER_ID = 0;
constexpr int GROUP_SIZE = 4;
constexpr int TYPES = 4;
// The longest timer a level may have: no frame benchmark reaches the time-out.
constexpr int FRAME_BENCH_TIMER = static_cast<int>(TrailKnot::Content::LevelFile::MAX_TIMER);

void QuietLogAndScratchData() {
    static const bool done = [] {
        Platform::Log::SetConsoleEnabled(false);
        const std::filesystem::path scratch = std::filesystem::temp_directory_path() / "trailknot-frame-bench";
        std::filesystem::remove_all(scratch);
        Platform::DataDirectory::SetOverride(scratch.string());
        return true;
    }();
    (void)done;
}

std::string SnakeLevelText(int size, int timer) {
    std::ostringstream text;
    text << R"({"gridScaleSize": [1.0, 1.0], "timer": )" << timer << R"(, "characterKind": "snake", "targets": [)";
    for (int x = 0, first = 1; x < size; ++x)
        for (int g = 0; g < size / GROUP_SIZE; ++g, first = 0) text << (first ? "" : ", ") << x % TYPES;
    text << R"(], "slots": {"waiting": 20, "targetSlots": )" << GROUP_SIZE << R"(}, "board": [)";
    for (int y = 0; y < size; ++y) {
        text << (y == 0 ? "\"" : ", \"");
        for (int x = 0; x < size; ++x) text << (x == 0 ? "" : " ") << x % TYPES;
        text << "\"";
    }
    text << "]}";
    return text.str();
}

std::shared_ptr<Systems::LevelData> SnakeLevel(int size, int timer) {
    using TrailKnot::Content::LevelFileReader;
    const int paletteTypeCount = TrailKnot::Characters::CharacterDatas::CreateDefault()->TypeCount();
    TrailKnot::Content::LevelFile file = LevelFileReader::Parse(
        SnakeLevelText(size, timer), "snake" + std::to_string(size), paletteTypeCount, LevelFileReader::Purpose::Play);
    return TrailKnot::Content::LevelLoader::Build(std::move(file)).data;
}

// A level booted and brought to ready in a fresh engine.
struct Board {
    Board(int size, int timer) {
        QuietLogAndScratchData();
        Engine::Reset();
        session = std::make_unique<GameSession>(SnakeLevel(size, timer), 1);
        if (!session->RunUntilReady()) throw std::runtime_error("the benchmark level did not become ready");
    }
    ~Board() {
        session.reset();
        Engine::Reset();
    }

    // Taps the character of `cell` through the real input path: down in one frame, up in the next.
    void Tap(Vector2Int cell) {
        TrailKnot::Grids::GridElement* element = session->Board()->GetGridElements().at(cell).Get();
        const Platform::Vector2 point = session->ScreenPointOfCell(*element);
        Platform::TouchInput::Current().QueuePointerDown(POINTER_ID, point);
        Engine::Current().Tick();
        Platform::TouchInput::Current().QueuePointerUp(POINTER_ID, point);
        Engine::Current().Tick();
    }

    std::unique_ptr<GameSession> session;
};

void SetFrameCounter(benchmark::State& state, double framesPerIteration) {
    state.counters["per_frame"] = benchmark::Counter(framesPerIteration * static_cast<double>(state.iterations()),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The window's frame of that board through the frame loop with a painter: a step, and a picture only when
// something drawn changed (the countdown's text, once a second). "painted" is the share of frames that built and
// painted a draw list.
void BM_StillFrameThroughLoop12x12(benchmark::State& state) {
    constexpr int SIZE = 12;
    Board board(SIZE, FRAME_BENCH_TIMER);
    board.Tap({0, SIZE - 1});
    Engine::Current().RunSeconds(5.0);
    TrailKnot::Session::FrameLoop loop(*board.session);
    Drawing::NullPainter painter;
    long painted = 0;
    for (auto _ : state) painted += loop.Frame(Platform::Engine::FIXED_DELTA_TIME, {}, &painter).painted ? 1 : 0;
    SetFrameCounter(state, 1.0);
    state.counters["painted"] = static_cast<double>(painted) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_StillFrameThroughLoop12x12)->Unit(benchmark::kMicrosecond);

// Level 1 waiting for its first touch, when only the tutorial's hand moves: a frame through the loop, which keeps
// the scene's commands and walks only the screens again, against the whole draw list built every frame.
void HandOnlyFrame(benchmark::State& state, bool throughLoop) {
    QuietLogAndScratchData();
    Engine::Reset();
    {
        GameSession session(
            TrailKnot::Content::LevelLoader::Load(TRAILKNOT_SOURCE_DIR "/content/levels/level01.json").data, 1);
        if (!session.RunUntilReady()) throw std::runtime_error("level 1 did not become ready");
        Engine::Current().RunSeconds(1.0);  // the hand is up
        TrailKnot::Session::FrameLoop loop(session);
        Drawing::NullPainter painter;
        for (auto _ : state) {
            if (throughLoop) {
                loop.Frame(Platform::Engine::FIXED_DELTA_TIME, {}, &painter);
            } else {
                session.Tick();
                painter.Paint(Drawing::DrawListBuilder::Build(session.MainCamera()));
            }
        }
        SetFrameCounter(state, 1.0);
        state.counters["painted"] = static_cast<double>(painter.Frames()) / static_cast<double>(state.iterations());
    }
    Engine::Reset();
}

void BM_HandOnlyFrameThroughLoop(benchmark::State& state) { HandOnlyFrame(state, true); }
BENCHMARK(BM_HandOnlyFrameThroughLoop)->Unit(benchmark::kMicrosecond);
void BM_HandOnlyFrameWholeBuild(benchmark::State& state) { HandOnlyFrame(state, false); }
BENCHMARK(BM_HandOnlyFrameWholeBuild)->Unit(benchmark::kMicrosecond);

// One frame of a board on which one character has walked off and nothing moves any more.
void IdleFrame(benchmark::State& state) {
    const int size = static_cast<int>(state.range(0));
    Board board(size, FRAME_BENCH_TIMER);
    board.Tap({0, size - 1});
    Engine::Current().RunSeconds(5.0);
    for (auto _ : state) Engine::Current().Tick();
    SetFrameCounter(state, 1.0);
}

void BM_IdleFrame12x12(benchmark::State& state) { IdleFrame(state); }
BENCHMARK(BM_IdleFrame12x12)->Arg(12)->Unit(benchmark::kMicrosecond);

void BM_IdleFrameBySize(benchmark::State& state) { IdleFrame(state); }
// Up to 20x20: the largest square board that a level's hundred target groups of four drain.
BENCHMARK(BM_IdleFrameBySize)->Arg(4)->Arg(8)->Arg(12)->Arg(16)->Arg(20)->Unit(benchmark::kMicrosecond);

// The whole busy board, from the first tap to the win; per_frame is the mean over its frames.
void BM_BusyFrame12x12(benchmark::State& state) {
    constexpr int SIZE = 12;
    constexpr int TAP_GAP_FRAMES = 6;       // 0.1 s
    constexpr int GROUP_GAP_FRAMES = 96;    // 1.6 s
    constexpr int MAX_FRAMES_TO_WIN = 600;  // after the last tap
    long frames = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            Board board(SIZE, FRAME_BENCH_TIMER);
            const int start = Platform::Time::FrameCount();
            state.ResumeTiming();
            for (int x = 0; x < SIZE; ++x) {
                for (int row = 0; row < SIZE; ++row) {
                    board.Tap({x, SIZE - 1 - row});
                    Engine::Current().RunFrames(row % GROUP_SIZE == GROUP_SIZE - 1 ? GROUP_GAP_FRAMES : TAP_GAP_FRAMES);
                }
            }
            for (int frame = 0; frame < MAX_FRAMES_TO_WIN && !board.session->IsWon(); ++frame) Engine::Current().Tick();
            state.PauseTiming();
            frames += Platform::Time::FrameCount() - start;
            if (!board.session->IsWon()) {
                state.SkipWithError("the busy board was not won");
                break;
            }
        }
        state.ResumeTiming();
    }
    SetFrameCounter(state, static_cast<double>(frames) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_BusyFrame12x12)->Unit(benchmark::kMillisecond)->Iterations(3);

// The shipped fixture replay: boot, one tap, and nothing more until the level fails at its 120 s time-out.
void BM_TimeoutLevel12x12(benchmark::State& state) {
    QuietLogAndScratchData();
    const std::string path = TRAILKNOT_SOURCE_DIR "/bench/fixtures/snake12_timeout.replay.json";
    const TrailKnot::Content::ReplayFile replay = TrailKnot::Content::ReplayFileReader::Read(path);
    for (auto _ : state) {
        state.PauseTiming();
        Engine::Reset();
        const auto level = TrailKnot::Content::LevelLoader::Load(replay.levelPath);
        state.ResumeTiming();
        const nlohmann::json report = TrailKnot::Session::ReplayRunner::Run(replay, level.data);
        state.PauseTiming();
        if (report["result"] != "failed") state.SkipWithError("the time-out level did not fail");
        Engine::Reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_TimeoutLevel12x12)->Unit(benchmark::kMillisecond);

// A tap on a character that has no way out (the middle of the bottom row): the input path, the route
// search and the refusal, two frames.
void BM_Tap12x12(benchmark::State& state) {
    constexpr int SIZE = 12;
    Board board(SIZE, FRAME_BENCH_TIMER);
    board.Tap({0, SIZE - 1});
    Engine::Current().RunSeconds(5.0);
    for (auto _ : state) board.Tap({SIZE / 2, 0});
}
BENCHMARK(BM_Tap12x12)->Unit(benchmark::kMicrosecond);

}  // namespace
