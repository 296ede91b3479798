// What the scene system offers the level controllers: the game scenes and additive scene loads in a fixed order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "flow/LoadingType.h"
#include "flow/SceneReference.h"

namespace OrcaWorks::Systems {

class ISceneSystem {
public:
    using OnSceneLoaded = std::function<void()>;

    virtual ~ISceneSystem() = default;

    // The scenes that count as game scenes; the first is the one every level is played in.
    virtual const std::vector<SceneReference>& GameScenes() const = 0;
    // Loads `sceneName` at `sceneOrderIndex`, first unloading every scene loaded at that index or after it; with
    // a loading type other than None, behind the curtain. `onSceneLoaded` runs once the scene is in.
    virtual void LoadScene(const std::string& sceneName, int sceneOrderIndex, LoadingType loadingType,
                           OnSceneLoaded onSceneLoaded) = 0;
    virtual bool IsSceneOpen(const std::string& sceneNameOrPath) const = 0;
    virtual bool IsSceneValid(const std::string& sceneNameOrPath) const = 0;
};

}  // namespace OrcaWorks::Systems
