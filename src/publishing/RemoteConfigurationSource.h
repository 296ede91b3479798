// Where the remote values come from on this platform: a JSON object shipped with the game, overridden key by
// key by a file of the same form in the data directory (so a tester or a deployment can retune without a
// build). Missing keys keep their defaults.
//
//   {"RateUsLevel": 2}
#pragma once

#include <string>

namespace OrcaWorks::Systems {

class RemoteConfigurationSystem;

struct RemoteConfigurationValues {
    int RateUsLevel = 2;
};

class RemoteConfigurationSource {
public:
    static constexpr const char* SHIPPED_FILE_NAME = "remote_config.json";
    static constexpr const char* OVERRIDE_FILE_NAME = "RemoteConfig.json";

    // The values of `shippedPath` with those of `overridePath` over them. A missing shipped file, a file that
    // is not a JSON object and a value of the wrong kind are warnings naming the file; what cannot be used is
    // ignored. A missing override is normal and silent.
    static RemoteConfigurationValues Load(const std::string& shippedPath, const std::string& overridePath);
    // Load with the shipped file in `contentDirectory` and the override in the data directory, into `system`.
    static void Apply(const std::string& contentDirectory, RemoteConfigurationSystem& system);
};

}  // namespace OrcaWorks::Systems
