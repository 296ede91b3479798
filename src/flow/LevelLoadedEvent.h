// Sent when a level's scene and assets have been loaded.
#pragma once

#include <any>
#include <memory>
#include <utility>

#include "flow/ILevel.h"
#include "framework/EventRecord.h"

namespace OrcaWorks::Systems {

class LevelLoadedEvent : public EventRecord<LevelLoadedEvent, std::shared_ptr<ILevel>, std::any> {
public:
    // The level that was loaded.
    const std::shared_ptr<ILevel>& LevelData() const { return levelData; }
    // An extra reference from the loader; empty unless the loader gave one.
    const std::any& Reference() const { return reference; }

private:
    friend EventRecord;
    LevelLoadedEvent(std::shared_ptr<ILevel> levelData, std::any reference)
        : levelData(std::move(levelData)), reference(std::move(reference)) {}

    std::shared_ptr<ILevel> levelData;
    std::any reference;
};

}  // namespace OrcaWorks::Systems
