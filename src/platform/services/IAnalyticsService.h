// What the game reports to an analytics service: level progress, each with the level number and optional
// named parameters.
#pragma once

#include <map>
#include <string>

namespace OrcaWorks::Platform {

class IAnalyticsService {
public:
    using Parameters = std::map<std::string, std::string>;

    virtual ~IAnalyticsService() = default;
    virtual void LevelStarted(int levelNumber, const Parameters& parameters = {}) = 0;
    virtual void LevelCompleted(int levelNumber, const Parameters& parameters = {}) = 0;
    virtual void LevelFailed(int levelNumber, const Parameters& parameters = {}) = 0;
};

}  // namespace OrcaWorks::Platform
