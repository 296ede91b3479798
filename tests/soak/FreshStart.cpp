/*
 * Sets each run apart by replacing the engine and emptying the data directory, and adds up the
 * frames of the runs it ends.
 */
#include "FreshStart.h"

#include <utility>

#include "platform/engine/Engine.h"
#include "platform/storage/DataDirectory.h"

namespace OrcaWorks::TrailKnot::Soak {

FreshStart::FreshStart(std::filesystem::path dir) : scratchDir(std::move(dir)) {
    Platform::DataDirectory::SetOverride(scratchDir.string());
}

FreshStart::~FreshStart() {
    End();
    Platform::DataDirectory::ClearOverride();
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(scratchDir, ignored);
}

void FreshStart::Begin() {
    End();
    std::error_code ignored;
    std::filesystem::remove_all(scratchDir, ignored);
    std::filesystem::create_directories(scratchDir);
}

void FreshStart::End() {
    // Read before Reset discards the clock.
    framesRun += Platform::Engine::Current().GetClock().frameCount;
    Platform::Engine::Current().Quit();
    Platform::Engine::Reset();
}

}  // namespace OrcaWorks::TrailKnot::Soak
