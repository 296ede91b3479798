// Fixture for tests that drive the headless engine: a fresh engine, a quiet log and a temporary data folder.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/engine/Engine.h"
#include "platform/log/Log.h"

namespace OrcaWorks::Testing {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    Platform::Engine& engine() { return Platform::Engine::Current(); }
    // Ticks the fixed step `frames` times.
    void RunFrames(int frames) { engine().RunFrames(frames); }
    const std::filesystem::path& TempDir() const { return tempDir; }

    Platform::LogCapture log;

private:
    std::filesystem::path tempDir;
};

}  // namespace OrcaWorks::Testing
