// Base of the level assets: the controller class that loads the level and the level's identifier.
#pragma once

#include <string>
#include <type_traits>
#include <utility>

#include "flow/ILevel.h"
#include "flow/ILevelController.h"
#include "platform/objects/TypeName.h"

namespace OrcaWorks::Systems {

class BaseLevel : public ILevel {
public:
    const std::string& LevelControllerType() const override { return levelControllerType; }
    // The controller class is stored by name, so level files can name it; only controller classes are taken.
    template <typename TController>
    void SetLevelControllerType() {
        static_assert(std::is_base_of_v<ILevelController, TController>, "a level is loaded by a level controller");
        levelControllerType = Platform::ShortTypeName<TController>();
    }

    const std::string& ID() const override { return id; }
    void SetID(std::string value) override { id = std::move(value); }

protected:
    BaseLevel() = default;

private:
    std::string levelControllerType = "DefaultLevelController";
    std::string id;
};

}  // namespace OrcaWorks::Systems
