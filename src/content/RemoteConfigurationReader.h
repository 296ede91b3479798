// Where the remote values come from on this platform: "remote_config.json" shipped in the content folder,
// overridden key by key by "RemoteConfig.json" in the data directory (so a tester or a deployment can retune
// without a build). Both are one JSON object; keys the game does not know are left alone for other versions.
//
//   {"RateUsLevel": 2}
#pragma once

#include <filesystem>
#include <optional>

#include "publishing/RemoteConfigurationValues.h"

namespace OrcaWorks::TrailKnot::Content {

class RemoteConfigurationReader {
public:
    static constexpr const char* SHIPPED_FILE_NAME = "remote_config.json";
    static constexpr const char* OVERRIDE_FILE_NAME = "RemoteConfig.json";

    // The values of `shippedPath` with those of `overridePath`, when given, over them. A file that cannot be
    // used (missing when shipped, unreadable, not one object, nested too deep, a link or a special file in the
    // data directory) and a value out of its range are warnings located in the file; that file's values are
    // ignored. A missing override is normal and silent.
    static Systems::RemoteConfigurationValues Load(const std::filesystem::path& shippedPath,
                                                   const std::optional<std::filesystem::path>& overridePath);
    // Load with the shipped file in `contentDir` and the override in the data directory.
    static Systems::RemoteConfigurationValues LoadFor(const std::filesystem::path& contentDir);
};

}  // namespace OrcaWorks::TrailKnot::Content
