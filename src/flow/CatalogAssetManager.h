// The asset service's run-wide state: the holders of finished loads, one per reference or key-collection type
// and each listed in the order it was made, and the asset loads still in flight.
#pragma once

#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "flow/IReleasableHandleHolder.h"
#include "platform/assets/AssetOperation.h"
#include "platform/engine/EngineModule.h"

namespace OrcaWorks::Systems {

class CatalogAssetManager : public Platform::EngineModule {
public:
    enum class HolderKind { Reference, KeyList };

    // The current run's (engine's) manager: a new run starts with no holder.
    static CatalogAssetManager& Current();

    // The holder of type THolder, made and appended to the list of its kind on first use.
    template <typename THolder>
    THolder& Holder(HolderKind kind) {
        auto& slot = holders[std::type_index(typeid(THolder))];
        if (!slot) {
            slot = std::make_unique<THolder>();
            (kind == HolderKind::Reference ? referenceHolders : keyListHolders).push_back(slot.get());
        }
        return static_cast<THolder&>(*slot);
    }
    template <typename THolder>
    bool HasHolder() const {
        return holders.contains(std::type_index(typeid(THolder)));
    }

    const std::vector<IHandleHolder*>& ReferenceHolders() const { return referenceHolders; }
    const std::vector<IHandleHolder*>& KeyListHolders() const { return keyListHolders; }
    // Asset loads started and not yet finished.
    std::vector<Platform::AssetHandle> CurrentOperations;

    void OnShutdown() override;

private:
    std::map<std::type_index, std::unique_ptr<IHandleHolder>> holders;
    std::vector<IHandleHolder*> referenceHolders;
    std::vector<IHandleHolder*> keyListHolders;
};

}  // namespace OrcaWorks::Systems
