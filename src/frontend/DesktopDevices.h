// Puts the desktop's sound device, controller rumble and browser behind the engine's interfaces. Whatever
// cannot start is a warning and that part stays silent (the recording stand-ins remain in place).
#pragma once

namespace OrcaWorks::Frontend {

void InstallDesktopDevices();

}  // namespace OrcaWorks::Frontend
