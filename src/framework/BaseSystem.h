// Base of every system: one lifecycle for all of them (register, defaults, saved values, initialise; and on
// destruction deregister, de-initialise, save).
#pragma once

#include "framework/ISystem.h"
#include "framework/Orca.h"
#include "persistence/ISavable.h"
#include "persistence/SaveSystemAccess.h"
#include "platform/objects/Component.h"
#include "platform/objects/TypeName.h"

namespace OrcaWorks::Systems {

template <typename T>
class BaseSystem : public Platform::Component, public ISystem, public ISavable {
public:
    // Runs the start of the lifecycle once: register, SetDefaults, store the defaults, Load, Initialize.
    void Init() {
        if (isInitialized) return;
        isInitialized = true;
        try {
            Orca::AddSystem<T>(this);
        } catch (const DuplicateSystemException& e) {
            // A second system of a type stays uninitialised; the first one keeps the registration.
            Platform::Log::Error(e.what());
            return;
        }
        SetDefaults();
        SaveSystemAccess::SaveDefaults(*this, Platform::FullTypeName<T>());
        Load();
        Initialize();
    }
    bool IsSystemInitialized() const { return isInitialized; }

    void Load() final { SaveSystemAccess::Load(*this, Platform::FullTypeName<T>()); }
    void Save() final { SaveSystemAccess::Save(*this, Platform::FullTypeName<T>()); }

    void Initialize() override {}
    void DeInitialize() override {}
    void PostLoad() override {}
    void PreSave() override {}
    virtual void SetDefaults() {}

protected:
    void OnCreated() override { Init(); }

    void OnDestroyed() override {
        // While shutting down, systems are neither deregistered nor saved.
        if (!Orca::HasInstance()) return;
        Orca::RemoveService<T>(this);
        DeInitialize();
        Save();
    }

private:
    bool isInitialized = false;
};

}  // namespace OrcaWorks::Systems
