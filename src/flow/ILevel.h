// What every level asset offers the level system.
#pragma once

#include <string>

namespace OrcaWorks::Systems {

class ILevel {
public:
    virtual ~ILevel() = default;

    // The short class name of the level controller that loads this level, e.g. "DefaultLevelController".
    virtual const std::string& LevelControllerType() const = 0;
    // The identifier the level is looked up by.
    virtual const std::string& ID() const = 0;
    virtual void SetID(std::string id) = 0;
};

}  // namespace OrcaWorks::Systems
