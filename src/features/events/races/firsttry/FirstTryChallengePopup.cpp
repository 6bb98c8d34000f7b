#include "features/events/races/firsttry/FirstTryChallengePopup.h"

#include "app/TimeUtils.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Properties.h"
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
    m_countsCooldown = countdown == "cooldown";
    properties.Read("info", m_info);
}

void FirstTryChallengePopup::OnInit()
{
    m_timerText = Bind<Text>("TimerText");
    m_startButton = Find("StartButton");
}

void FirstTryChallengePopup::OnShow(const Params& /*params*/)
{
    Bind<Text>("GrandPrizeAmountText")->setText(std::to_string(Challenge().GetFinalReward(false).amount));
    OnLanguageChanged({});
    UpdateTimer();
}

void FirstTryChallengePopup::OnLanguageChanged(const std::string& /*languageID*/)
{
    if (!m_info.empty())
        Bind<Text>("InfoText")->setText(StringManager::FormatString(m_info, FirstTryChallengeManager::TIER_TARGET));
}

void FirstTryChallengePopup::UpdateTimer()
{
    const Status status = Challenge().status();
    if (m_countsCooldown && status == Status::COOLDOWN)
        m_timerText->setText(TimeUtils::FormatTimeSpanMedium(Challenge().cooldownTimeLeft()));
    else if (!m_countsCooldown && (status == Status::PENDING || status == Status::ACTIVE))
        m_timerText->setText(TimeUtils::FormatTimeSpanMedium(Challenge().timeLeftByStatus()));
    if (m_startButton)
        m_startButton->setActive(status == Status::PENDING);
}

void FirstTryChallengePopup::OnUpdate()
{
    ClickOnBackKey("CloseButton");
    UpdateTimer();
    const Status status = Challenge().status();
    if (m_countsCooldown && status != Status::COOLDOWN && status != Status::OFFLINE)
        Close(true);
}

void FirstTryChallengePopup::OnButtonClicked(const std::string& name)
{
    if (name == "CloseButton" || name == "ContinueButton")
        Close(true);
    else if (name == "StartButton" && Challenge().status() == Status::PENDING)
        Start();
}

void FirstTryChallengePopup::Start()
{
    Challenge().TryStartNewChallenge();
    Challenge().RefreshStatus();
    Close(false);
    if (Challenge().status() == Status::ACTIVE && HomePanel::IsAlive())
        HomePanel::instance().MoveToScreen(FirstTryChallengeManager::SCREEN_NAME);
}

} // namespace rummage
