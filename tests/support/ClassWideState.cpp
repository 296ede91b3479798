/*
 * Clears the static state of four framework classes in one call, so that nothing kept there
 * carries over into the next start.
 */
#include "support/ClassWideState.h"

#include "framework/EventManager.h"
#include "framework/Orca.h"
#include "persistence/SaveSystem.h"
#include "platform/storage/PreferenceStore.h"

namespace OrcaWorks::Testing {

void ResetClassWideState() {
    Systems::Orca::Reset();
    Systems::EventManager::ResetAll();
    Systems::SaveSystem::ResetClassState();
    Platform::PreferenceStore::ResetShared();
}

}  // namespace OrcaWorks::Testing
