/*
 * Click handler that reuses the existing settings pop-up or makes one, then starts showing it.
 */
#include "ui/SettingsPanel.h"

#include "framework/Orca.h"
#include "ui/PopUpSystem.h"
#include "ui/SettingsPopUp.h"

namespace OrcaWorks::UI {

void SettingsPanel::_OpenSettingsPopUp() {
    if (SettingsPopUp* popUp = Systems::Orca::GetSystem<PopUpSystem>()->ForceGet<SettingsPopUp>())
        popUp->Appear(std::nullopt, std::nullopt);
}

}  // namespace OrcaWorks::UI
