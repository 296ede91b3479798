// A long command's progress: a status is written at once only a second after the last line, and written anyway
// while nothing changes, so that the error stream is never silent for long.
#include "commands/ProgressLine.h"

#include <gtest/gtest.h>

#include <chrono>
#include <sstream>
#include <string>
#include <thread>

namespace OrcaWorks::TrailKnot::App {
namespace {

// The stream is read once the progress line is gone: its ticker writes from a thread of its own.
TEST(ProgressLineTest, RepeatsTheLatestStatusWhileNothingChanges) {
    std::ostringstream err;
    {
        ProgressLine progress("generate", err);
        progress("first");
        progress("searching, 200000 positions");  // at once after the first: no line yet
        std::this_thread::sleep_for(ProgressLine::MAX_GAP + std::chrono::milliseconds(1000));
    }
    const std::string text = err.str();
    EXPECT_EQ(text.find("first"), std::string::npos) << text;
    EXPECT_EQ(text.rfind("trailknot generate: searching, 200000 positions (", 0), 0u) << text;
}

}  // namespace
}  // namespace OrcaWorks::TrailKnot::App
