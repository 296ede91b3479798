/*
 * Runs the program frame by frame: Tick advances the clocks, then each phase calls the component
 * hooks and after them the modules. Components enter and leave the hook lists through
 * RefreshFrameHooks as their state changes, while objects to be destroyed wait in pendingDestroys
 * for the Destroy phase. A Quit inside a frame only marks the engine, and Tick shuts it down once
 * the phase has returned.
 */
#include "platform/engine/Engine.h"

#include <algorithm>
#include <utility>

#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"

namespace OrcaWorks::Platform {

namespace {
std::unique_ptr<Engine>& CurrentSlot() {
    static std::unique_ptr<Engine> current;
    return current;
}
}  // namespace

Engine& Engine::Current() {
    auto& slot = CurrentSlot();
    if (!slot) slot = std::make_unique<Engine>();
    return *slot;
}

Engine* Engine::Running() { return CurrentSlot().get(); }

void Engine::Reset() {
    auto& slot = CurrentSlot();
    // Shut down while still current, so destroy hooks that reach for the engine find this one.
    if (slot) slot->Shutdown();
    // Empties the slot before the old engine is deleted, so Running gives null meanwhile and
    // DrawnChanges counts nothing.
    slot.reset();
    slot = std::make_unique<Engine>();
}

std::size_t Engine::NextSlot() {
    static std::size_t next = 0;
    return next++;
}

Engine::Engine() : scenes(std::make_unique<SceneManager>()) {}

Engine::~Engine() {
    // The current engine is shut down explicitly; a stray one still frees its scenes.
    if (!shutDown && CurrentSlot().get() != this) scenes.reset();
}

void Engine::Tick(float dt) {
    if (shutDown) return;
    clock.unscaledDeltaTime = dt;
    clock.deltaTime = dt * clock.timeScale;
    clock.unscaledTime += dt;
    clock.time += static_cast<double>(clock.deltaTime);
    ++clock.frameCount;
    ticking = true;
    for (FramePhase p : {FramePhase::Input, FramePhase::FirstFrame, FramePhase::Update, FramePhase::Routines,
                         FramePhase::Tweens, FramePhase::LateUpdate, FramePhase::EndOfFrame, FramePhase::Destroy}) {
        RunPhase(p);
        // A quit during Update skips the rest of the frame, Destroy included; Shutdown then takes
        // the scenes down as a whole.
        if (quitting) break;
    }
    ticking = false;
    if (quitting) Shutdown();
}

void Engine::RunFrames(int frames) {
    for (int i = 0; i < frames && !shutDown; ++i) Tick(FIXED_DELTA_TIME);
}

void Engine::RunSeconds(double seconds) {
    // The small allowance absorbs rounding in the summed time, so a sum just short of the end
    // costs no extra tick. From time 0, one second takes 60 ticks.
    const double end = clock.unscaledTime + seconds - 1e-9;
    while (clock.unscaledTime < end && !shutDown) Tick(FIXED_DELTA_TIME);
}

void Engine::RunPhase(FramePhase which) {
    phase = which;
    RunComponentHook(which);
    if (which == FramePhase::Destroy) RunDeferredDestroys();
    // Walked by index with the size read anew each time, because a module may create another one
    // here and make the vector reallocate. The newcomer still gets this phase.
    for (std::size_t i = 0; i < modules.size(); ++i) modules[i]->OnFramePhase(which);
    if (which == FramePhase::Destroy) {
        RunDeferredDestroys();  // modules may have destroyed objects too
        if (componentsDestroyed) {
            componentsDestroyed = false;
            // Done only after both destroy passes, when no hook walk of this phase is running, and
            // skipped in frames where no component went away.
            std::erase_if(liveComponents, [](const auto& weak) {
                const auto c = weak.lock();
                return !c || c->IsDestroyed();
            });
            for (FrameHookList* list : {&firstFrameHooks, &updateHooks, &lateUpdateHooks}) list->DropExpired();
        }
    }
}

template <typename Fn>
void Engine::ForEachLiveComponent(Fn&& fn) {
    // Components created during this walk are left for the next frame.
    const std::size_t count = liveComponents.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The shared pointer keeps the component alive until its hook returns, even if the hook
        // destroys it.
        const std::shared_ptr<Component> c = liveComponents[i].lock();
        if (c && !c->IsDestroyPending()) fn(*c);
        // Shutdown empties liveComponents, so going on would index past its end.
        if (shutDown) return;
    }
}

void Engine::RunComponentHook(FramePhase which) {
    // Components added during a walk are left for the next frame.
    const std::uint64_t addedBefore = nextHookOrder;
    switch (which) {
        case FramePhase::FirstFrame:
            firstFrameHooks.Walk(addedBefore, [this](Component& c) {
                // Marked and moved to its new lists before the hook runs, so the hook cannot come
                // twice and the component can get its Update in this same frame.
                c.firstFrameDone = true;
                RefreshFrameHooks(c);
                c.InvokeFrameHook(FramePhase::FirstFrame);
                return !shutDown;
            });
            break;
        case FramePhase::Update:
            updateHooks.Walk(addedBefore, [this](Component& c) {
                c.InvokeFrameHook(FramePhase::Update);
                return !shutDown;
            });
            break;
        case FramePhase::LateUpdate:
            lateUpdateHooks.Walk(addedBefore, [this](Component& c) {
                c.InvokeFrameHook(FramePhase::LateUpdate);
                return !shutDown;
            });
            break;
        default: break;
    }
}

void Engine::RefreshFrameHooks(Component& c) {
    if (shutDown) return;
    if (c.IsDestroyPending()) componentsDestroyed = true;
    const bool live = c.activeAndEnabled && !c.IsDestroyPending();
    // The member flag mirrors whether the component is on the list, so repeated refreshes never
    // add or remove it twice.
    auto place = [&](FrameHookList& list, bool& member, bool wanted) {
        if (wanted == member) return;
        member = wanted;
        if (wanted)
            list.Add(std::static_pointer_cast<Component>(c.shared_from_this()), c.hookOrder);
        else
            list.Remove(c.hookOrder);
    };
    // The first-frame list and the other two exclude each other: updates wait until firstFrameDone
    // is set.
    place(firstFrameHooks, c.inFirstFrameHooks, live && !c.firstFrameDone);
    place(updateHooks, c.inUpdateHooks, live && c.firstFrameDone && c.updateWanted);
    place(lateUpdateHooks, c.inLateUpdateHooks, live && c.firstFrameDone && c.lateUpdateWanted);
}

void Engine::ScheduleDestroy(std::shared_ptr<Object> object) { pendingDestroys.push_back(std::move(object)); }

void Engine::RunDeferredDestroys() {
    while (!pendingDestroys.empty()) {
        // The list is emptied before the batch runs, because destroy hooks may schedule more
        // objects; those form the next batch, in the same phase.
        std::vector<std::shared_ptr<Object>> batch = std::exchange(pendingDestroys, {});
        for (const auto& object : batch) {
            // An object can be scheduled twice, or go earlier in the batch along with another one.
            if (object->IsDestroyed()) continue;
            if (auto* gameObject = dynamic_cast<GameObject*>(object.get())) {
                gameObject->DestroyImmediate();
            } else if (auto* component = dynamic_cast<Component*>(object.get())) {
                component->GetGameObject().RemoveComponent(component);
            }
        }
    }
}

void Engine::RegisterComponent(const std::shared_ptr<Component>& component) {
    // RunComponentHook uses the next free number as its bound, which is how a walk tells
    // components registered after it began.
    component->hookOrder = nextHookOrder++;
    liveComponents.push_back(component);
}

void Engine::SetApplicationPaused(bool paused) {
    ForEachLiveComponent([paused](Component& c) {
        if (c.activeAndEnabled) c.InvokeApplicationPause(paused);
    });
}

void Engine::Quit() {
    if (shutDown || quitting) return;
    quitting = true;
    ForEachLiveComponent([](Component& c) {
        if (c.activeAndEnabled) c.InvokeApplicationQuit();
    });
    // Inside a frame the phase that asked finishes first: the modules and components it is walking must
    // not be destroyed under it.
    if (!ticking) Shutdown();
}

void Engine::Shutdown() {
    if (shutDown) return;
    for (std::size_t i = 0; i < modules.size(); ++i) modules[i]->OnShutdown();
    scenes->DestroyAll();
    pendingDestroys.clear();
    // Destroy hooks may have started new work.
    for (std::size_t i = 0; i < modules.size(); ++i) modules[i]->OnShutdown();
    // From here on Tick and RefreshFrameHooks return at once, so nothing the module destructors do
    // can put a component back on the hook lists.
    shutDown = true;
    // Taken out before they go: a module's destructor that reaches for another one finds none, not a dead one.
    std::vector<std::unique_ptr<EngineModule>> dropped = std::exchange(modules, {});
    modulesBySlot.clear();
    dropped.clear();
    liveComponents.clear();
    for (FrameHookList* list : {&firstFrameHooks, &updateHooks, &lateUpdateHooks}) list->Clear();
}

}  // namespace OrcaWorks::Platform
