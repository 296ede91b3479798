/*
 * Puts the data directory into the test's temporary folder and installs the save store once the
 * engine fixture is up, and takes this down again afterwards.
 */
#include "support/FrameworkTest.h"

#include "framework/Orca.h"
#include "persistence/SaveSystem.h"
#include "platform/objects/GameObject.h"
#include "platform/storage/DataDirectory.h"

namespace OrcaWorks::Testing {

void FrameworkTest::SetUp() {
    EngineTest::SetUp();
    Platform::DataDirectory::SetOverride(TempDir().string());
    Systems::SaveSystem::InstallAsSaveStore();
}

void FrameworkTest::TearDown() {
    // Reset while the override still stands, so that a save made on destruction lands in the
    // temporary folder.
    Platform::Engine::Reset();
    Platform::DataDirectory::ClearOverride();
    EngineTest::TearDown();
}

void FrameworkTest::CreateRegistry() { Platform::GameObject::Create("Orca")->AddComponent<Systems::Orca>(); }

void FrameworkTest::RestartApplication() {
    // The override stays, so the restarted application finds the files already written.
    Platform::Engine::Reset();
    Systems::SaveSystem::InstallAsSaveStore();
}

}  // namespace OrcaWorks::Testing
