// Base of single-instance components: one instance per running engine, found or created on demand, with shutdown
// flags; an engine reset forgets the instance and the flags.
#pragma once

#include <mutex>
#include <string>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"
#include "platform/objects/Component.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "platform/objects/TypeName.h"

namespace OrcaWorks::Systems {

template <typename T>
class SingletonComponent : public Platform::Component {
public:
    static bool IsInitialized() { return state().isInitialized; }
    // An instance exists and the application is not shutting down.
    static bool HasInstance() { return state().instance && !state().isShuttingDown; }

    // The instance, found in the loaded scenes or created (kept across scene loads); none while shutting down.
    static T* Instance() {
        State& s = state();
        if (s.isShuttingDown) {
            Platform::Log::Warning(Platform::Log::Format("Singleton Instance '{0}' already destroyed. Returning null.",
                                                         Platform::FullTypeName<T>()));
            return nullptr;
        }
        std::lock_guard<std::recursive_mutex> guard(s.lockObject);
        if (!s.instance) {
            T* found = Platform::Engine::Current().Scenes().template FindComponent<T>();
            if (found == nullptr) {
                Platform::GameObject* object = Platform::GameObject::Create(Platform::FullTypeName<T>());
                object->DontDestroyOnLoad();
                found = object->template AddComponent<T>();
            }
            s.instance = found;
            if (s.instance && !s.isInitialized) InitializeInstance(s);
        } else if (!s.isInitialized) {
            InitializeInstance(s);
        }
        return s.instance.Get();
    }

protected:
    virtual void Initialize() {}
    virtual void DeInitialize() {}

    void OnCreated() override {
        State& s = state();
        if (!s.instance) {
            s.instance = static_cast<T*>(this);
            // A new instance after the old one was destroyed runs normally again; after the quit nothing does.
            s.isShuttingDown = s.isQuitting;
        } else if (s.instance.Get() != static_cast<T*>(this)) {
            Platform::Log::Error(Platform::Log::Format("Another instance of '{0}' already exists! Destroying self...",
                                                       Platform::FullTypeName<T>()));
            DestroyImmediate();
            return;
        }
        if (!s.isInitialized) InitializeInstance(s);
    }

    void OnDestroyed() override {
        State& s = state();
        // Only the instance itself ends the shared state: a refused duplicate going away must not
        // make the live instance look shut down.
        if (s.instance.Get() != static_cast<T*>(this)) return;
        s.isShuttingDown = true;
        s.isInitialized = false;
        DeInitialize();
    }

    void OnApplicationQuit() override {
        state().isQuitting = true;
        state().isShuttingDown = true;
        state().isInitialized = false;
    }

private:
    struct State {
        bool isInitialized = false;
        bool isShuttingDown = false;
        bool isQuitting = false;  // the application began to quit: shutting down for good
        // Recursive: creating the instance runs its Initialize, which may itself ask for Instance.
        std::recursive_mutex lockObject;
        Platform::Ref<T> instance;
    };
    static State& state() { return Platform::Engine::Current().State<State>(); }
    // Through the base, so a subclass may keep its Initialize as protected as it is declared here.
    static void InitializeInstance(State& s) {
        s.isInitialized = true;
        static_cast<SingletonComponent*>(s.instance.Get())->Initialize();
    }
};

}  // namespace OrcaWorks::Systems
