// Sent when a level's scene and assets have been loaded.
#pragma once

#include <any>
#include <memory>
#include <utility>

#include "flow/ILevel.h"
#include "framework/CustomEvent.h"

namespace OrcaWorks::Systems {

class LevelLoadedEvent : public CustomEvent {
public:
    static std::shared_ptr<LevelLoadedEvent> Create(std::shared_ptr<ILevel> levelData, std::any reference) {
        return std::shared_ptr<LevelLoadedEvent>(new LevelLoadedEvent(std::move(levelData), std::move(reference)));
    }

    // The level that was loaded.
    const std::shared_ptr<ILevel>& LevelData() const { return levelData; }
    // An extra reference from the loader; empty unless the loader gave one.
    const std::any& Reference() const { return reference; }

private:
    LevelLoadedEvent(std::shared_ptr<ILevel> levelData, std::any reference)
        : levelData(std::move(levelData)), reference(std::move(reference)) {}

    std::shared_ptr<ILevel> levelData;
    std::any reference;
};

}  // namespace OrcaWorks::Systems
