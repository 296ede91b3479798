// The frame loop: clocks, scenes, the live components, engine modules and deferred destruction.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Clock.h"
#include "platform/engine/EngineModule.h"
#include "platform/engine/EngineState.h"
#include "platform/engine/FrameHookList.h"
#include "platform/engine/FramePhase.h"
#include "platform/objects/SceneManager.h"

namespace OrcaWorks::Platform {

class Component;
class GameObject;
class Object;

class Engine {
public:
    // Headless runs step by this, so two runs with the same input are identical.
    static constexpr float FIXED_DELTA_TIME = 1.0f / 60.0f;

    // The running engine; created on first use.
    static Engine& Current();
    // Shuts the current engine down (quit hooks not called) and starts a fresh one; every State goes with the old
    // one, so the program starts afresh as a new process would. Tests call it in SetUp.
    static void Reset();

    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // One frame: clocks advance, then the phases run in FramePhase order.
    void Tick(float dt = FIXED_DELTA_TIME);
    // Runs `frames` ticks of the fixed step.
    void RunFrames(int frames);
    // Runs fixed-step ticks until `seconds` of unscaled time have passed.
    void RunSeconds(double seconds);

    const Clock& GetClock() const { return clock; }
    void SetTimeScale(float scale) { clock.timeScale = scale < 0.0f ? 0.0f : scale; }
    FramePhase CurrentPhase() const { return phase; }

    SceneManager& Scenes() { return *scenes; }

    // Counts the changes to anything a frame shows (DrawnChanges), so a front end can tell that the frame on show
    // is still the right one without building the next; the second leaves out the changes only the screens show.
    std::uint64_t DrawnRevision() const { return drawnRevision; }
    std::uint64_t SceneDrawnRevision() const { return sceneDrawnRevision; }

    // The platform reports the application paused (true) or resumed (false).
    void SetApplicationPaused(bool paused);
    // Quit hooks on every active component, then everything is destroyed: at once between frames, at the
    // end of the current phase when called inside a frame.
    void Quit();
    bool IsQuitting() const { return quitting; }

    // The engine module of type T, created on first use; lives until the engine shuts down.
    template <typename T>
    T& GetModule() {
        return FindOrMake<T>(modules, modulesBySlot);
    }

    // The value of T the whole program shares while this engine runs (the seeded random source, the registry of
    // systems, the event bus's handlers, installed services, what content loaded): made with T() on first use,
    // kept through a quit, gone with the engine at a reset, so that a reset starts every such value afresh. Its
    // owner keeps T to its own file. T's destructor must not reach for the engine.
    template <typename T>
    T& State() {
        return FindOrMake<EngineState<T>>(states, statesBySlot).value;
    }

    // Objects and components destroyed with Destroy go away in the Destroy phase.
    void ScheduleDestroy(std::shared_ptr<Object> object);

private:
    friend class Component;
    friend class DrawnChanges;
    friend class GameObject;

    // The running engine without making one: null while an engine is being replaced.
    static Engine* Running();
    void RegisterComponent(const std::shared_ptr<Component>& component);
    // Puts the component in, or takes it out of, each per-hook list as its state now calls for.
    void RefreshFrameHooks(Component& component);
    void RunPhase(FramePhase which);
    void RunComponentHook(FramePhase which);
    void RunDeferredDestroys();
    void Shutdown();
    template <typename Fn>
    void ForEachLiveComponent(Fn&& fn);
    // A look-up costs the same however many there are (the event bus keeps a state per event class): each type
    // has a number, the same for every engine of the process, that is its place in `bySlot`.
    template <typename Made, typename Base>
    static Made& FindOrMake(std::vector<std::unique_ptr<Base>>& owned, std::vector<Base*>& bySlot) {
        const std::size_t slot = SlotOf<Made>();
        if (slot < bySlot.size() && bySlot[slot] != nullptr) return static_cast<Made&>(*bySlot[slot]);
        auto made = std::make_unique<Made>();  // its constructor may make others first
        Made& result = *made;
        owned.push_back(std::move(made));
        if (slot >= bySlot.size()) bySlot.resize(slot + 1, nullptr);
        bySlot[slot] = &result;
        return result;
    }
    template <typename T>
    static std::size_t SlotOf() {
        static const std::size_t slot = NextSlot();
        return slot;
    }
    static std::size_t NextSlot();

    // First, so they go last: the scenes' objects may use them to the end.
    std::vector<std::unique_ptr<EngineStateBase>> states;
    std::vector<EngineStateBase*> statesBySlot;
    Clock clock;
    FramePhase phase = FramePhase::Input;
    std::unique_ptr<SceneManager> scenes;
    std::vector<std::unique_ptr<EngineModule>> modules;    // creation order: the order of their frame phases
    std::vector<EngineModule*> modulesBySlot;              // by SlotOf; null where none was made
    std::vector<std::weak_ptr<Component>> liveComponents;  // creation order; compacted each frame
    // The components each frame hook is called on: active, enabled and asking for it.
    FrameHookList firstFrameHooks;
    FrameHookList updateHooks;
    FrameHookList lateUpdateHooks;
    std::uint64_t nextHookOrder = 0;   // registration numbers, in creation order
    bool componentsDestroyed = false;  // since the lists were last compacted
    std::vector<std::shared_ptr<Object>> pendingDestroys;
    std::uint64_t drawnRevision = 0;
    std::uint64_t sceneDrawnRevision = 0;
    bool quitting = false;
    bool ticking = false;  // inside Tick
    bool shutDown = false;
};

// Reads of the current engine's clocks.
class Time {
public:
    static float DeltaTime() { return Engine::Current().GetClock().deltaTime; }
    static float UnscaledDeltaTime() { return Engine::Current().GetClock().unscaledDeltaTime; }
    static double GameTime() { return Engine::Current().GetClock().time; }
    static double UnscaledTime() { return Engine::Current().GetClock().unscaledTime; }
    static float TimeScale() { return Engine::Current().GetClock().timeScale; }
    static void SetTimeScale(float scale) { Engine::Current().SetTimeScale(scale); }
    static int FrameCount() { return Engine::Current().GetClock().frameCount; }
};

}  // namespace OrcaWorks::Platform
