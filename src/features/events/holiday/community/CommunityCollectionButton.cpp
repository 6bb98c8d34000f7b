/*
 * Keeps the community collection's home button in step with the manager's status and opens the
 * event from it. Refresh notes the status it has drawn, and Update compares that with the
 * manager's to notice a change. A tap goes through Open, which shows the start popup when one is
 * due and otherwise moves to the event screen. Both static methods work on any home panel, so the
 * home hooks can use them without a button.
 */
#include "features/events/holiday/community/CommunityCollectionButton.h"

#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "features/events/holiday/community/CommunityCollectionManager.h"
#include "home/HomePanel.h"

namespace rummage {
namespace {

using Status = CommunityCollectionManager::Status;

CommunityCollectionManager& collection()
{
    return CommunityCollectionManager::instance();
}

bool IsVisibleByStatus(Status status)
{
    return status == Status::ACTIVE || status == Status::DONE;
}

} // namespace

void CommunityCollectionButton::Init()
{
    EventButton::Init();
    CommunityCollectionManager::OnEventLoaded.Subscribe(this, &CommunityCollectionButton::OnEventChanged);
    collection().OnUnlocked.Subscribe(this, &CommunityCollectionButton::OnEventChanged);
    StringManager::OnLanguageChanged.Subscribe(this, [this](const std::string&) { Refresh(); });
}

std::optional<bool> CommunityCollectionButton::isEventOn() const
{
    if (!collection().isEnabled())
        return false;
    // Offline gives no answer at all, which is different from the plain no of a disabled
    // collection.
    if (collection().status() == Status::OFFLINE)
        return std::nullopt;
    // With any other status the button can still show, locked, if the manager asks for it.
    return IsVisibleByStatus(collection().status()) || collection().shouldShowButtonLocked();
}

int CommunityCollectionButton::unlockLevel() const
{
    return collection().unlockLevel();
}

std::optional<TimeSpan> CommunityCollectionButton::timeLeft() const
{
    // A locked button shows no time, and neither does a finished event.
    if (isLocked() || collection().status() != Status::ACTIVE)
        return std::nullopt;
    return collection().timeRemaining();
}

void CommunityCollectionButton::Update()
{
    EventButton::Update();
    if (collection().status() != m_displayedStatus)
        OnEventChanged();
}

void CommunityCollectionButton::Refresh()
{
    m_displayedStatus = collection().status();
    if (collection().status() == Status::DONE)
        SetLabel(StringManager::GetString("communityCollectionFinishedText"));
    RefreshGameObject();
}

void CommunityCollectionButton::Animate()
{
    // OVER is let in as well, so items from the last level can still fly in when the event ended
    // in the meantime.
    const Status status = collection().status();
    if (status == Status::ACTIVE || status == Status::OVER)
        PlayCollect(panel().collected(EARNINGS_KEY));
}

void CommunityCollectionButton::OnClicked()
{
    Open(panel());
}

void CommunityCollectionButton::Open(HomePanel& panel)
{
    if (!collection().HandleStartPopup())
        return TryMoveToCommunityScreen(panel);
    // The callback holds the panel by reference, so the panel must still exist when the popup
    // closes.
    PopupManager::instance().Show("communityCollectionStart", {&panel, [&panel](bool canceled, const Params&) {
                                                                   if (canceled)
                                                                       panel.Refresh();
                                                                   else
                                                                       TryMoveToCommunityScreen(panel);
                                                               }});
}

void CommunityCollectionButton::TryMoveToCommunityScreen(HomePanel& panel)
{
    // Checked here and not only at the tap, since the status may have changed while the start
    // popup was open.
    if (collection().status() == Status::OFFLINE)
        return;
    panel.MoveToScreen("communityCollection");
}

} // namespace rummage
