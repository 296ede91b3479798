// A fresh directory under the system's temporary directory for one test, removed with everything in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

namespace OrcaWorks::Platform::Testing {

class TemporaryDirectory {
public:
    TemporaryDirectory() {
        // mkdtemp overwrites the six X characters in place, so it needs a writable string.
        std::string pattern = (std::filesystem::temp_directory_path() / "trailknot-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("Cannot create a temporary directory");
        path = pattern;
    }
    ~TemporaryDirectory() {
        // Passing an error code keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    // A copy would remove the directory while the other object still used it.
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

    const std::string& Path() const { return path; }
    // An absolute name would replace the directory instead of extending it.
    std::string operator/(const std::string& name) const { return (std::filesystem::path(path) / name).string(); }

private:
    std::string path;
};

}  // namespace OrcaWorks::Platform::Testing
