/*
 * Draws the player's lives from the profile and the lives manager: a number or the unlimited
 * symbol, a line with the timer, and the bank. Refresh works everything out anew and remembers
 * nothing, but needs the parts that OnCreate binds. While automatic updating is on it runs on each
 * update, which keeps the countdown moving.
 */
#include "economy/counters/LivesCounter.h"

#include "app/TimeUtils.h"
#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "base/Clock.h"
#include "economy/lives/LivesManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Properties.h"
#include "engine/ui/RectTransform.h"
#include "profile/Profile.h"
#include "profile/economy/ProfileLives.h"

namespace rummage {
namespace {

std::string Countdown(TimeSpan left)
{
    return TimeUtils::FormatTimeSpanMedium(left, false, true, true);
}

} // namespace

void LivesCounter::setAutoUpdate(bool autoUpdate)
{
    m_autoUpdate = autoUpdate;
    // Draws at once, so that hearts which have just landed show without waiting for the next
    // update.
    if (autoUpdate)
        Refresh();
}

void LivesCounter::Refresh()
{
    const LivesManager& manager = LivesManager::instance();
    const ProfileLives& lives = Profile::instance().lives();
    const bool isUnlimited = manager.hasUnlimitedLives();
    const bool isFull = lives.count >= manager.maxLivesRechargeCap();

    m_livesText->setText(std::to_string(lives.count.value()));
    m_livesText->setActive(!isUnlimited);
    m_unlimitedLivesSymbol->setActive(isUnlimited);
    // The unlimited period is tested first because the lives may be full at the same time: with 5
    // of 5 lives, the line still shows how much of the period is left.
    if (isUnlimited)
        m_livesCounterText->setText(Countdown(lives.unlimitedEndTime - Clock::now()));
    else if (isFull)
        m_livesCounterText->setText(StringManager::GetString("livesCounterFullText"));
    else
        m_livesCounterText->setText(Countdown(manager.timeToNextRecharge()));
    if (m_livesButton)
        m_livesButton->setActive(!isFull);

    // The plus and the amount exclude each other: an empty bank shows the plus, and 1 or more
    // lives show the amount.
    const int bank = manager.livesBankBalance();
    m_plusButton->setActive(bank < 1);
    m_amountContainer->setActive(bank >= 1);
    m_amountText->setText(std::to_string(bank));
}

void LivesCounter::PlayFeedback()
{
    if (auto* animator = object().Get<Animator>())
        animator->Play("TopBarLivesWalletPurchaseFeedback");
}

void LivesCounter::OnIncome()
{
    PlayFeedback();
    SoundEffectManager::Play("sequenceHeartReachToBar");
}

Rect LivesCounter::locationToFly() const
{
    return m_livesText->rectTransform().worldRect();
}

void LivesCounter::ReadProperties(Properties& properties)
{
    properties.Read("autoUpdate", m_autoUpdate);
}

void LivesCounter::OnCreate()
{
    m_livesCounterText = Bind<Text>("LivesCounterText");
    m_livesText = Bind<Text>("LivesText");
    m_unlimitedLivesSymbol = Bind("UnlimitedLivesSymbol");
    // Optional, unlike the parts taken with Bind: Refresh tests it for null.
    m_livesButton = Find("LivesButton");
    m_plusButton = Bind("PlusButton");
    m_amountContainer = Bind("AmountContainer");
    m_amountText = Bind<Text>("AmountContainer/AmountText");
}

void LivesCounter::Update()
{
    if (m_autoUpdate)
        Refresh();
}

} // namespace rummage
