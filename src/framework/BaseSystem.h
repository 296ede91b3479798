// Base of every system: one lifecycle for all of them (register, defaults, saved values, initialise; and on
// destruction deregister, de-initialise, save).
#pragma once

#include "framework/ISavable.h"
#include "framework/ISaveStore.h"
#include "framework/ISystem.h"
#include "framework/Orca.h"
#include "framework/SaveStoreLocator.h"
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
        isRegistered = true;
        SetDefaults();
        if (ISaveStore* store = SaveStoreLocator::For(*this)) store->SaveDefaults(this, Platform::FullTypeName<T>());
        Load();
        Initialize();
    }
    bool IsSystemInitialized() const { return isInitialized; }

    void Load() final {
        if (ISaveStore* store = SaveStoreLocator::For(*this)) store->Load(this, Platform::FullTypeName<T>());
    }
    void Save() final {
        if (ISaveStore* store = SaveStoreLocator::For(*this)) store->Save(this, Platform::FullTypeName<T>());
    }

    void Initialize() override {}
    void DeInitialize() override {}
    void PostLoad() override {}
    void PreSave() override {}
    virtual void SetDefaults() {}

protected:
    void OnCreated() override { Init(); }

    void OnDestroyed() override {
        // While shutting down, systems are neither deregistered nor saved. A refused duplicate has nothing to
        // tear down: removing the key would drop the registered system, and saving would write its own
        // never-loaded fields over that system's values.
        if (!isRegistered || !Orca::HasInstance()) return;
        Orca::RemoveService<T>(this);
        DeInitialize();
        Save();
    }

private:
    bool isInitialized = false;
    bool isRegistered = false;  // Init got past the registration
};

}  // namespace OrcaWorks::Systems
