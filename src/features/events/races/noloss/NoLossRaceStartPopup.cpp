/*
 * Shows the start popup in one of two modes, chosen in OnShow: an invitation while the race is
 * PENDING, an explanation otherwise. A press on a start button goes to StartButtonClicked, which
 * starts the race through RaceEntry and then moves to the race screen, at once or after the lives
 * have been claimed in the overlay. While that overlay is showing, both OnUpdate and
 * OnButtonClicked return early, so neither the back key nor the timer can close the popup.
 */
#include "features/events/races/noloss/NoLossRaceStartPopup.h"

#include "economy/overlays/RewardOverlay.h"
#include "engine/graphics/Text.h"
#include "features/events/common/Countdown.h"
#include "features/events/races/noloss/NoLossRaceManager.h"
#include "features/events/races/windows/RaceEntry.h"
#include "home/HomePanel.h"
#include "profile/events/ProfileRaces.h"

namespace rummage {
namespace {

using Status = NoLossRaceStatus;

NoLossRaceManager& Race()
{
    return NoLossRaceManager::instance();
}

} // namespace

void NoLossRaceStartPopup::OnShow(const Params& /*params*/)
{
    // Fixed for this showing, so the button keeps the meaning its text promised even if the status
    // changes later.
    m_isInfoPopupState = Race().status() != Status::PENDING;
    const int64_t tier = int64_t{NoLossRaceManager::entry().tieridx} + 1;
    Bind<Text>("RaceLevelText")->setText(StringManager::FormatString("noLossRaceStartPopupLevel", tier));
    Bind<Text>("StartText")
        ->setText(StringManager::GetString(
            m_isInfoPopupState ? "noLossRaceStartPopupContinueButton" : "noLossRaceStartPopupStartButton"));
    const bool isIntro = Race().IsIntroPopupState() || m_isInfoPopupState;
    Bind<Text>("InfoText")
        ->setText(isIntro ? StringManager::GetString("noLossRaceStartFirstRacePopupBody")
                          : StringManager::FormatString("noLossRaceStartPopupBody", tier));
    const bool withLives = !m_isInfoPopupState && Race().unlimitedLivesForRace() >= 1;
    Bind("StartButton")->setActive(!withLives);
    Bind("StartLivesButton")->setActive(withLives);
    if (withLives) {
        Bind<Text>("LivesText")
            ->setText(StringManager::FormatString("noLossRaceStartPopupLives", Race().unlimitedLivesForRace()));
    }
    m_countdown = Bind<Countdown>("TimerText");
    m_countdown->Follow(
        [] { return Race().status() == Status::OFFLINE ? std::nullopt : std::optional(Race().timeLeft()); });
}

void NoLossRaceStartPopup::OnUpdate()
{
    // Once the lives are on view the race has begun: they wait for the claim.
    if (m_rewardOverlay && m_rewardOverlay->IsShowing())
        return;
    ClickOnBackKey();
    // The countdown runs out when timeLeft reaches zero, which it also answers once the race is
    // over; the popup then closes as if by its button.
    if (m_countdown->hasRunOut())
        OnClick("CloseButton");
}

void NoLossRaceStartPopup::OnButtonClicked(const std::string& name)
{
    if (m_rewardOverlay && m_rewardOverlay->IsShowing())
        return;
    if (name == "StartLivesButton")
        StartButtonClicked(Race().unlimitedLivesForRace());
    else if (name == "StartButton")
        StartButtonClicked(0);
    else if (name == "CloseButton")
        Close(true);
}

void NoLossRaceStartPopup::StartButtonClicked(int unlimitedLives)
{
    // The status is asked again because the window may have closed while the popup was open.
    if (m_isInfoPopupState || Race().status() != Status::PENDING)
        return Close(false);
    if (!RaceEntry::Start(Race(), &NoLossRaceManager::TryStartNewRace))
        return;
    if (unlimitedLives < 1)
        return MoveToNoLossScreen();
    if (!m_rewardOverlay)
        m_rewardOverlay = RewardOverlay::Create(*Bind("RewardOverlayContainer"), REWARD_OVERLAY_PATH);
    // The move to the race screen hangs on the claim, so the player sees the lives before leaving.
    m_rewardOverlay->Animate({Reward(Reward::Type::UNLIMITED_LIFE, unlimitedLives)},
        {.rewardName = "noLossRaceStart", .afterClaimCallback = {this, &NoLossRaceStartPopup::MoveToNoLossScreen}});
}

void NoLossRaceStartPopup::MoveToNoLossScreen()
{
    if (HomePanel::IsAlive())
        HomePanel::instance().MoveToScreen("noLossRace");
}

} // namespace rummage
