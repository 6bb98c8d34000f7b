/*
 * Runs a tournament's home button, from its visibility and rank badge to the way into the screen.
 * The rank on show is remembered in m_shownRank, so that Animate can compare it with the present
 * one and choose a clip. When the player has climbed, the badge changes on the animator's event;
 * otherwise it changes at once. Open may pass through the started popup and the nickname popup
 * before the screen, each continuing in its own callback.
 */
#include "features/events/tournaments/windows/TournamentButton.h"

#include "app/NamedManager.h"
#include "app/windows/PopupManager.h"
#include "backend/server/ServerManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "features/events/tournaments/TournamentManager.h"
#include "home/HomePanel.h"
#include "profile/Profile.h"
#include "profile/account/ProfileServer.h"
#include "profile/core/ProfileProgress.h"
#include "profile/events/ProfileTournaments.h"

#include <fmt/core.h>

namespace rummage {
namespace {

using Status = TournamentManager::Status;

bool HasNickname()
{
    return !ServerManager::IsNullEmptyOrNullText(Profile::instance().server().nickname);
}

} // namespace

void TournamentButton::ReadProperties(Properties& properties)
{
    m_tournament = ReadManager<TournamentManager>(properties);
}

void TournamentButton::Init()
{
    EventButton::Init();
    m_tournament->OnUnlocked.Subscribe(this, &TournamentButton::Refresh);
    m_tournament->OnStatusChanged.Subscribe(this, &TournamentButton::OnStatusChanged);
    // With this the badge follows the clip: the event sets the new rank while the animation runs.
    mainAnimator()->OnEvent.Subscribe(this, &TournamentButton::UpdateRankPlacement);
}

std::optional<bool> TournamentButton::isEventOn() const
{
    if (!m_tournament->isEnabled())
        return false;
    // Empty means neither on nor off: the standings are not consulted until the tournament is
    // online.
    if (m_tournament->status() == Status::OFFLINE || !m_tournament->isOnline())
        return {};
    return m_tournament->hasStandings() || m_tournament->shouldShowButtonLocked();
}

int TournamentButton::unlockLevel() const
{
    return m_tournament->unlockLevel();
}

std::optional<TimeSpan> TournamentButton::timeLeft() const
{
    return m_tournament->timeLeft();
}

bool TournamentButton::forceHideNotification() const
{
    // The popup is about to call the player by itself, so the notification would be a second call
    // for the same score.
    return m_tournament->IsGoingToShowPopup(collected());
}

int TournamentButton::collected() const
{
    return panel().collected(m_tournament->rules().earningsKey);
}

void TournamentButton::Refresh()
{
    SetLabel({});
    RefreshGameObject();
}

void TournamentButton::RefreshOnShow()
{
    Refresh();
    // The old rank stays until the level's score has flown in. Only now does the panel know of that score.
    if (collected() == 0)
        UpdateRankPlacement();
}

void TournamentButton::OnStatusChanged()
{
    UpdateRankPlacement();
    OnEventChanged();
}

void TournamentButton::UpdateRankPlacement()
{
    // Cleared first, so that a player without standings or score is left with no rank and a hidden
    // badge.
    m_shownRank.reset();
    if (m_tournament->hasStandings() && m_tournament->entry().score > 0) {
        m_shownRank = m_tournament->GetUserRank(true);
        // Ranks count from 0, places from 1. The sum is made in 64 bits so that even the largest
        // int cannot overflow.
        Bind<Text>("RankText")->setText(std::to_string(int64_t{*m_shownRank} + 1));
    }
    Bind("Rank")->setActive(m_shownRank.has_value());
}

void TournamentButton::Animate()
{
    // With an unlock level of 20, a saved level of 19 still counts as just unlocked, and 20 does
    // not.
    const bool wasJustUnlocked = int64_t{Profile::instance().progress().savedLevel} + 1 <= m_tournament->unlockLevel();
    if (collected() <= 0 || !isLive() || m_tournament->status() != Status::ACTIVE || wasJustUnlocked)
        return UpdateRankPlacement();
    Bind<Text>("CounterText")->setText(fmt::format("+{}", collected()));
    // A lower rank is better: from 4 to 2 is a climb, from 2 to 4 is not. A player with no rank on
    // show has climbed by getting one.
    const bool hasClimbed = !m_shownRank || m_tournament->GetUserRank(true) < *m_shownRank;
    if (!hasClimbed)
        UpdateRankPlacement();
    // A better rank appears as the score lands.
    mainAnimator()->Play(std::string(collectClip()) + (hasClimbed ? "AndRankUpdate" : ""));
}

bool TournamentButton::animating() const
{
    // Goes by the prefix alone, so a clip named by collectClip has to begin with it to count as
    // running.
    return isLive() && mainAnimator()->state().starts_with("Collect");
}

void TournamentButton::Open(bool isAutoPopup)
{
    const std::string winKey(m_tournament->rules().winKey);
    // The amount is marked and then cleared from the requests, so that the same win does not bring
    // up the popup twice.
    if (const int amount = panel().requests().Get<int>(winKey); m_tournament->IsGoingToShowPopup(amount)) {
        m_tournament->MarkAutoPopupShown(amount);
        panel().requests().Set(winKey, 0);
    }
    // Only an automatic opening takes this way; a click with a score of 0 goes on to the screen if
    // there are standings.
    if (isAutoPopup && m_tournament->status() == Status::ACTIVE && m_tournament->entry().score == 0)
        PopupManager::instance().Show(
            m_tournament->rules().startedPopup, {this, &TournamentButton::OnStartedPopupClosed});
    else if (m_tournament->hasStandings())
        MoveToScreen();
}

void TournamentButton::OnStartedPopupClosed(bool canceled)
{
    if (canceled)
        return;
    if (HasNickname())
        MoveToScreen();
    else
        PopupManager::instance().Show("nickname", {this, &TournamentButton::OnNicknamePopupClosed});
}

void TournamentButton::OnNicknamePopupClosed(bool canceled)
{
    // Closing the popup does not prove that a name was entered, and the standings may have gone
    // while it was open, so both are checked again.
    if (!canceled && HasNickname() && m_tournament->hasStandings())
        MoveToScreen();
}

void TournamentButton::MoveToScreen()
{
    panel().MoveToScreen(m_tournament->rules().id);
}

} // namespace rummage
