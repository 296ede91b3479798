/*
 * Gives each test a data folder of its own and an engine that is reset both before and after it.
 */
#include "support/EngineTest.h"

#include <unistd.h>

#include <atomic>
#include <string>

namespace OrcaWorks::Testing {

void EngineTest::SetUp() {
    // With the process id it keeps folders apart, both between parallel processes and between
    // tests of one process.
    static std::atomic<int> counter{0};
    Platform::Log::SetConsoleEnabled(false);
    Platform::Log::SetFilter(Platform::LogLevel::Information);
    tempDir = std::filesystem::temp_directory_path() /
              ("trailknot-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(tempDir);
    Platform::Engine::Reset();
}

void EngineTest::TearDown() {
    Platform::Engine::Reset();
    // Taking the error code keeps a failed removal from throwing.
    std::error_code ignored;
    std::filesystem::remove_all(tempDir, ignored);
}

}  // namespace OrcaWorks::Testing
