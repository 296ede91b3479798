// Puts the page's sound, vibration and tabs behind the engine's interfaces. Sound that cannot start is a warning
// and the game goes on silent (the recording stand-in remains in place).
#pragma once

namespace OrcaWorks::Web {

void InstallPageDevices();
// The browser starts sound suspended until the player touches the page: called from every input event.
void UnlockAudio();

}  // namespace OrcaWorks::Web
