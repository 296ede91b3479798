/*
 * Maps an action name to the function that wires a button to it. One table serves the name check,
 * the list of names and the binding. A row's function either adds a click handler, which finds its
 * target component from the button's object upwards, or leaves the button without one.
 */
#include "content/ButtonActions.h"

#include <array>

#include "content/NamedTable.h"
#include "platform/objects/GameObject.h"
#include "platform/objects/Ref.h"
#include "ui/BasePopUp.h"
#include "ui/GameFailedWindow.h"
#include "ui/GameWonWindow.h"
#include "ui/PlayButton.h"
#include "ui/QuitLevelPopUp.h"
#include "ui/RateUsPopUp.h"
#include "ui/RestartButton.h"
#include "ui/SettingsPanel.h"

namespace OrcaWorks::TrailKnot::Content::ButtonActions {

namespace {

using Platform::Button;
using Platform::Ref;

// The handler of a component the button carries or of the window it sits in.
struct ButtonAction {
    const char* name;
    void (*bind)(Button&);
};

// The holder is looked up at click time, not while binding, so a button may be bound before it is
// placed under its window. A click does nothing when the button is gone or no THolder is found.
template <typename THolder, void (THolder::*Handler)()>
void BindToWindow(Button& button) {
    Ref<Button> self(&button);
    button.OnClick().Add([self] {
        Button* b = self.Get();
        if (THolder* holder = b != nullptr ? b->GetGameObject().GetComponentInParent<THolder>() : nullptr)
            (holder->*Handler)();
    });
}

// The component goes on the button's own object, where the search of BindToWindow begins, so the
// handler reaches this one.
template <typename TComponent, void (TComponent::*Handler)()>
void BindToOwnComponent(Button& button) {
    button.GetGameObject().AddComponent<TComponent>();
    BindToWindow<TComponent, Handler>(button);
}

void BindNothing(Button& /*button*/) {}

// The size is written by hand: a row too many does not compile, while a row too few leaves an
// entry with a null name and function. Rows with BindNothing still make their names known.
constexpr std::array<ButtonAction, 15> ACTIONS{{
    {PLAY, BindToOwnComponent<UIs::PlayButton, &UIs::PlayButton::_StartFirstLevel>},
    {RESTART, BindToOwnComponent<UIs::RestartButton, &UIs::RestartButton::_RestartLevel>},
    {NEXT, BindToWindow<UIs::GameWonWindow, &UIs::GameWonWindow::_NextButton>},
    {RETRY, BindToWindow<UIs::GameFailedWindow, &UIs::GameFailedWindow::_RetryButton>},
    {MENU, BindToWindow<UIs::ScreenWindow, &UIs::ScreenWindow::_MenuButton>},
    {QUIT_LEVEL, BindToOwnComponent<UI::QuitLevelButton, &UI::QuitLevelButton::_OpenQuitPopUp>},
    {QUIT, BindToWindow<UI::QuitLevelPopUp, &UI::QuitLevelPopUp::_Quit>},
    {STAY, BindToWindow<UI::QuitLevelPopUp, &UI::QuitLevelPopUp::_Stay>},
    {RATE, BindToWindow<UI::RateUsPopUp, &UI::RateUsPopUp::_Rate>},
    {RATE_NOT_NOW, BindToWindow<UI::RateUsPopUp, &UI::RateUsPopUp::_NotNow>},
    {POP_UP_BACKGROUND, BindNothing},
    {CLOSE, BindToWindow<UI::BasePopUp, &UI::BasePopUp::OnBackgroundTap>},
    {PANEL, BindNothing},
    {SETTINGS, BindToOwnComponent<UI::SettingsPanel, &UI::SettingsPanel::_OpenSettingsPopUp>},
    {PRIVACY_POLICY, BindNothing},
}};

}  // namespace

bool IsKnown(const std::string& action) { return NamedTable::Find(ACTIONS, action) != nullptr; }

std::string KnownNames() { return NamedTable::Names(ACTIONS); }

// The row is used without a check, so ask IsKnown first.
void Bind(const std::string& action, Button& button) { NamedTable::Find(ACTIONS, action)->bind(button); }

}  // namespace OrcaWorks::TrailKnot::Content::ButtonActions
