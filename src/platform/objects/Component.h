// Base of every behaviour attached to a game object, with the lifecycle hooks the engine calls.
#pragma once

#include <cstdint>
#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/engine/FramePhase.h"
#include "platform/objects/Object.h"
#include "platform/objects/Ref.h"

namespace OrcaWorks::Platform {

class GameObject;
class Transform;
class Routine;
class RoutineHandle;

// Lifecycle contract (all on the main thread, from the engine):
// - OnCreated: once, when the component first belongs to an active hierarchy (at AddComponent when the object
//   is active, otherwise at the object's first activation). Other components of a template are already
//   attached when it runs, so it may look them up.
// - OnEnabled / OnDisabled: each time the component becomes active-and-enabled / stops being so. OnDisabled
//   also runs before OnDestroyed when the component was enabled. Register event handlers in OnEnabled and
//   unregister them in OnDisabled.
// - OnFirstFrame: once, in the first-frame phase of the first frame in which the component is active and
//   enabled, before its first OnUpdate.
// - OnUpdate / OnLateUpdate: every frame while active and enabled; late update runs after routines and
//   tweens. A component added during a frame is first updated in the next frame. Components are updated in
//   the order they were added. A component whose hook has work only now and then (while it animates, after
//   a change) switches it off with SetFrameHookWanted while idle; a hook that is off, or not overridden,
//   costs a frame nothing.
// - OnDestroyed: once, when the component or its object is destroyed, only if OnCreated ran.
//   Destroy requests made inside it are honoured at the end of the frame.
// - OnApplicationPause(paused) and OnApplicationQuit: for active components, when the platform reports them.
// State changes belong in these hooks, never in anything a renderer reads.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    GameObject& GetGameObject() const { return *gameObject; }
    Transform& GetTransform() const;
    const std::string& GetName() const;

    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool value);
    bool IsActiveAndEnabled() const;

    // Routines owned by this component end when its object is deactivated or destroyed.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(const RoutineHandle& handle);
    void StopAllRoutines();

    // Cancelled when this component is destroyed; used to link walks and flights to their owner.
    CancellationToken GetCancellationTokenOnDestroy();

    // Request destruction of this component at the end of the frame.
    void Destroy();
    // Destroys this component now: disable and destroy hooks run before this returns.
    void DestroyImmediate();

    // Type name used for logs and for naming objects after their component.
    virtual std::string GetTypeName() const;

protected:
    // Whether this component is drawn only as part of the screens (a canvas, a group, a graphic, a rectangle), so
    // that turning it on or off leaves the scene's picture as it is.
    virtual bool IsDrawnOnScreens() const { return false; }

    virtual void OnCreated() {}
    virtual void OnFirstFrame() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    // The base versions mark the hook as absent, so the frame stops calling it; an override never calls them.
    virtual void OnUpdate();
    virtual void OnLateUpdate();
    virtual void OnDestroyed() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Whether OnUpdate (phase Update) or OnLateUpdate (phase LateUpdate) is called; on by default.
    void SetFrameHookWanted(FramePhase phase, bool wanted);

private:
    friend class GameObject;
    friend class Engine;

    // Moves the component to the state its flags and its object's activity call for, running hooks.
    void RefreshActivity();
    void NoteDrawnChange() const;
    // Runs one hook; an error escaping it is logged with the component's type, as for any engine callback,
    // so that one failing component does not stop the frame for the others.
    template <typename Fn>
    void CallHook(const char* hookName, Fn&& hook);
    void RunDestroy();
    void InvokeFrameHook(FramePhase phase);
    void InvokeApplicationPause(bool paused);
    void InvokeApplicationQuit();

    GameObject* gameObject = nullptr;  // the owner; outlives the component
    bool enabled = true;
    bool created = false;
    bool activeAndEnabled = false;  // the state the hooks last reported
    bool firstFrameDone = false;
    // The frame's per-hook lists: this component's place in them, whether it is in each, and what it asks.
    std::uint64_t hookOrder = 0;
    bool inFirstFrameHooks = false;
    bool inUpdateHooks = false;
    bool inLateUpdateHooks = false;
    bool updateWanted = true;
    bool lateUpdateWanted = true;
    CancellationSource destroySource;
    bool hasDestroySource = false;
};

}  // namespace OrcaWorks::Platform
