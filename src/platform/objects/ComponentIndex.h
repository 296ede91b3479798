// The components of one type that have been created and not destroyed, kept as they come and go so that pointer
// events and drawing need not search every scene for them.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/objects/Ref.h"
#include "platform/objects/SceneOrder.h"

namespace OrcaWorks::Platform {

template <typename T>
class ComponentIndex : public EngineModule {
public:
    // The current engine's index of T.
    static ComponentIndex& Current() { return Engine::Current().GetModule<ComponentIndex<T>>(); }

    // Called once, when the component is created; it leaves the index when it is destroyed.
    void Add(T& component) {
        // Destroyed entries otherwise wait for the next look-up; dropping them here keeps an index that is
        // rarely read from growing with every object ever made.
        if (entries.size() >= pruneAt) {
            DropDestroyed();
            pruneAt = std::max<std::size_t>(MIN_PRUNE_SIZE, 2 * entries.size());
        }
        entries.emplace_back(&component);
        sorted = false;
    }

    // The indexed components that still exist, active or not, in the order a search of the scenes finds them.
    // The order is worked out again only after a component was added or objects were reordered or re-parented.
    std::vector<T*> InSceneOrder() {
        DropDestroyed();
        const std::uint64_t version = Engine::Current().Scenes().HierarchyVersion();
        if (!sorted || version != sortedAt) {
            std::vector<std::pair<std::vector<std::size_t>, Ref<T>>> keyed;
            keyed.reserve(entries.size());
            for (const Ref<T>& entry : entries) keyed.emplace_back(SceneOrderKey(*entry), entry);
            std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
            for (std::size_t i = 0; i < keyed.size(); ++i) entries[i] = keyed[i].second;
            sorted = true;
            sortedAt = version;
        }
        std::vector<T*> live;
        live.reserve(entries.size());
        for (const Ref<T>& entry : entries) live.push_back(entry.Get());
        return live;
    }

private:
    static constexpr std::size_t MIN_PRUNE_SIZE = 64;

    // Keeps the order of the others, so the index stays sorted.
    void DropDestroyed() {
        std::erase_if(entries, [](const Ref<T>& entry) { return !entry; });
    }

    std::vector<Ref<T>> entries;
    std::size_t pruneAt = MIN_PRUNE_SIZE;
    bool sorted = true;
    std::uint64_t sortedAt = 0;
};

}  // namespace OrcaWorks::Platform
