// The names a page's address may carry: the saved-data folder and the replay to render. They become paths, so
// only plain names pass: letters, digits, '-' and '_', at most MAX_LENGTH of them.
#pragma once

#include <string>

namespace OrcaWorks::TrailKnot::Session {

class PageName {
public:
    static constexpr std::size_t MAX_LENGTH = 64;
    static constexpr const char* DEFAULT_DATA_FOLDER = "TrailKnot";

    static bool IsPlain(const std::string& name);
    // The folder under the mounted database: `name` when plain, else the default one.
    static std::string DataFolder(const std::string& name);
    // The shipped replay `name` names; throws std::invalid_argument for a name that is not plain.
    static std::string ReplayPath(const std::string& name);
};

}  // namespace OrcaWorks::TrailKnot::Session
