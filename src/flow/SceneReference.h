// A scene of the build, named by its path; it stands for its path wherever a text is expected.
#pragma once

#include <string>
#include <utility>

namespace OrcaWorks::Systems {

class SceneReference {
public:
    SceneReference() = default;                                                 // no scene: the empty path
    SceneReference(std::string scenePath) : scenePath(std::move(scenePath)) {}  // NOLINT: a path names a scene

    const std::string& ScenePath() const { return scenePath; }
    void SetScenePath(std::string path) { scenePath = std::move(path); }
    operator const std::string&() const { return scenePath; }  // NOLINT: used wherever a path is expected

    bool operator==(const SceneReference&) const = default;

private:
    std::string scenePath;
};

}  // namespace OrcaWorks::Systems
