/*
 * Leads the player through the deletion, each popup opening the next by name through PopupManager.
 * Nothing is deleted until the acceptance popup calls AccountDeletion, whose answer decides
 * between the farewell and the connection message.
 */
#include "features/services/accounts/DeleteAccountPopups.h"

#include "app/widgets/ToggleSwitch.h"
#include "app/windows/PopupManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "backend/cloud/AccountDeletion.h"
#include "base/Clock.h"
#include "engine/Application.h"

namespace rummage {

void DeleteAccountWarningPopup::OnButtonClicked(const std::string& button)
{
    if (button != "ConfirmButton")
        return Close(true);
    // A clock that is not ready is taken for a missing connection. The warning is not closed in
    // this case.
    if (!Clock::isReady())
        return PopupManager::instance().Show("deleteAccountConnection");
    Close(true);
    PopupManager::instance().Show("deleteAccountAccept");
}

void DeleteAccountAcceptPopup::OnInit()
{
    m_deleteToggle = Bind<ToggleSwitch>("DeleteAccountToggle");
    m_deleteToggle->OnValueChanged.Subscribe(this, &DeleteAccountAcceptPopup::RefreshConfirmButton);
}

void DeleteAccountAcceptPopup::OnShow(const Params&)
{
    // Consent from an earlier showing must not carry over. The buttons are refreshed by hand as
    // well, in case setting an unchanged switch raises no event.
    m_deleteToggle->Set(false);
    RefreshConfirmButton();
}

void DeleteAccountAcceptPopup::RefreshConfirmButton()
{
    // Two buttons share the role and exactly one is active. A click on the disabled one is ignored
    // in OnButtonClicked instead of closing the popup.
    Bind("DeleteConfirmButton")->setActive(m_deleteToggle->isOn());
    Bind("DeleteDisabledButton")->setActive(!m_deleteToggle->isOn());
}

void DeleteAccountAcceptPopup::OnUpdate()
{
    // Leaving now would wipe the profile under a game that goes on.
    if (!BusyOverlay::instance().showing())
        ClickOnBackKey();
}

void DeleteAccountAcceptPopup::OnButtonClicked(const std::string& button)
{
    if (button == "DeleteConfirmButton") {
        BusyOverlay::instance().Show(*this);
        AccountDeletion::Delete(this, [this](bool success) { OnDeleted(success); });
    } else if (button != "DeleteDisabledButton") {
        Close(true);
    }
}

void DeleteAccountAcceptPopup::OnDeleted(bool success)
{
    // The popup closes on failure too, and does so while the overlay still covers it, so its
    // buttons cannot be pressed in between.
    Close(true);
    BusyOverlay::instance().Hide();
    PopupManager::instance().Show(success ? "deleteAccountConfirmation" : "deleteAccountConnection");
}

void DeleteAccountConfirmationPopup::OnButtonClicked(const std::string& button)
{
    if (button == "ConfirmButton")
        Application::Quit();
}

} // namespace rummage
