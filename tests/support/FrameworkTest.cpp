#include "support/FrameworkTest.h"

#include "framework/EventManager.h"
#include "framework/Orca.h"
#include "persistence/SaveSystem.h"
#include "platform/objects/GameObject.h"
#include "platform/storage/DataDirectory.h"
#include "platform/storage/PreferenceStore.h"

namespace OrcaWorks::Testing {

namespace {
void ResetClassWideState() {
    Systems::Orca::Reset();
    Systems::EventManager::ResetAll();
    Systems::SaveSystem::ResetClassState();
    Platform::PreferenceStore::ResetShared();
}
}  // namespace

void FrameworkTest::SetUp() {
    EngineTest::SetUp();
    Platform::DataDirectory::SetOverride(TempDir().string());
    ResetClassWideState();
}

void FrameworkTest::TearDown() {
    Platform::Engine::Reset();
    ResetClassWideState();
    Platform::DataDirectory::ClearOverride();
    EngineTest::TearDown();
}

void FrameworkTest::CreateRegistry() {
    Platform::GameObject::Create("Orca")->AddComponent<Systems::Orca>();
}

void FrameworkTest::RestartApplication() {
    Platform::Engine::Reset();
    ResetClassWideState();
}

}  // namespace OrcaWorks::Testing
