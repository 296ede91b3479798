/*
 * Adds a redirected data directory and cleared class-wide state to the engine fixture, and takes
 * them down again in reverse order.
 */
#include "support/FrameworkTest.h"

#include "framework/Orca.h"
#include "platform/objects/GameObject.h"
#include "platform/storage/DataDirectory.h"
#include "support/ClassWideState.h"

namespace OrcaWorks::Testing {

void FrameworkTest::SetUp() {
    EngineTest::SetUp();
    Platform::DataDirectory::SetOverride(TempDir().string());
    ResetClassWideState();
}

void FrameworkTest::TearDown() {
    // Destroyed systems may still save, so the registry and the directory override must outlast
    // the engine's objects.
    Platform::Engine::Reset();
    ResetClassWideState();
    Platform::DataDirectory::ClearOverride();
    EngineTest::TearDown();
}

void FrameworkTest::CreateRegistry() { Platform::GameObject::Create("Orca")->AddComponent<Systems::Orca>(); }

void FrameworkTest::RestartApplication() {
    // The override stays set, so the next start finds the saved files.
    Platform::Engine::Reset();
    ResetClassWideState();
}

}  // namespace OrcaWorks::Testing
