// Fixture for tests of systems: a fresh engine (and with it a fresh registry, bus and save state), the save system
// installed as the store as a game's boot does, and the data directory in a temporary folder. `CreateRegistry()`
// places the registry object the way the main scene does.
#pragma once

#include "support/EngineTest.h"

namespace OrcaWorks::Testing {

class FrameworkTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The registry object; systems deregister and save on destruction only while it exists.
    void CreateRegistry();
    // Destroys everything like a restart of the application, keeping the files in the data directory.
    void RestartApplication();
};

}  // namespace OrcaWorks::Testing
