/*
 * Serves several popups whose differences come from their template properties: ReadProperties
 * picks the clock to count and the text to show, OnShow fills in the prize and ties the countdown
 * to the manager's status, and OnUpdate checks that status each frame for the start button and for
 * closing.
 */
#include "features/events/races/firsttry/FirstTryChallengePopup.h"

#include "engine/graphics/Text.h"
#include "engine/templates/Properties.h"
#include "features/events/common/Countdown.h"
#include "features/events/races/firsttry/FirstTryChallengeManager.h"
#include "home/HomePanel.h"

namespace rummage {
namespace {

using Status = FirstTryChallengeStatus;

FirstTryChallengeManager& Challenge()
{
    return FirstTryChallengeManager::instance();
}

} // namespace

void FirstTryChallengePopup::ReadProperties(Properties& properties)
{
    std::string countdown;
    properties.Read("countdown", countdown);
    // Any other value makes the popup count the pending and active time.
    m_countsCooldown = countdown == "cooldown";
    properties.Read("info", m_info);
}

void FirstTryChallengePopup::OnInit()
{
    m_countdown = Bind<Countdown>("TimerText");
    m_startButton = Find("StartButton");
}

void FirstTryChallengePopup::OnShow(const Params& /*params*/)
{
    Bind<Text>("GrandPrizeAmountText")->setText(std::to_string(Challenge().GetFinalReward(false).amount));
    // Called by hand for the first fill of the text; the language id is not used.
    OnLanguageChanged({});
    // While the clock is lost, or outside what it counts, the countdown keeps what it last showed.
    m_countdown->Follow([this]() -> std::optional<TimeSpan> {
        const Status status = Challenge().status();
        if (m_countsCooldown)
            return status == Status::COOLDOWN ? std::optional(Challenge().cooldownTimeLeft()) : std::nullopt;
        if (status == Status::PENDING || status == Status::ACTIVE)
            return Challenge().timeLeftByStatus();
        return std::nullopt;
    });
    UpdateStartButton();
}

void FirstTryChallengePopup::OnLanguageChanged(const std::string& /*languageID*/)
{
    // A popup without an info id never looks for "InfoText".
    if (!m_info.empty())
        Bind<Text>("InfoText")->setText(StringManager::FormatString(m_info, FirstTryChallengeManager::TIER_TARGET));
}

void FirstTryChallengePopup::UpdateStartButton()
{
    // The button is optional, as not every popup has one.
    if (m_startButton)
        m_startButton->setActive(Challenge().status() == Status::PENDING);
}

void FirstTryChallengePopup::OnUpdate()
{
    ClickOnBackKey("CloseButton");
    UpdateStartButton();
    const Status status = Challenge().status();
    // OFFLINE does not tell that the cooldown has ended, so the popup stays open through it.
    if (m_countsCooldown && status != Status::COOLDOWN && status != Status::OFFLINE)
        Close(true);
}

void FirstTryChallengePopup::OnButtonClicked(const std::string& name)
{
    // The status is asked again, since it can have changed after the button was last updated.
    if (name == "CloseButton" || name == "ContinueButton")
        Close(true);
    else if (name == "StartButton" && Challenge().status() == Status::PENDING)
        Start();
}

// The popup closes whether or not a run began; the way to the challenge screen is taken only if
// the refreshed status is ACTIVE and the home panel exists.
void FirstTryChallengePopup::Start()
{
    Challenge().TryStartNewChallenge();
    Challenge().RefreshStatus();
    Close(false);
    if (Challenge().status() == Status::ACTIVE && HomePanel::IsAlive())
        HomePanel::instance().MoveToScreen(FirstTryChallengeManager::SCREEN_NAME);
}

} // namespace rummage
