/*
 * Shows the juice bar's state on the home screen and turns a tap into the start popup or the
 * screen. The state belongs to the manager, whose status and unlock signals lead to
 * OnEventChanged. The fruits of the last level come from the home panel: RefreshCollected lists
 * them and Animate plays the collect clip if there are some. Open and ShowStartPopup are static,
 * so the same steps can be taken without a button.
 */
#include "features/events/orders/juicebar/JuiceBarButton.h"

#include "app/windows/PopupManager.h"
#include "base/Clock.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "features/events/orders/juicebar/JuiceBarManager.h"
#include "home/HomePanel.h"

#include <fmt/core.h>

namespace rummage {
namespace {

using Status = JuiceBarStatus;

JuiceBarManager& juiceBar()
{
    return JuiceBarManager::instance();
}

// Shared by the tap and by the start popup's answer. OVER is let in as well, so an event whose
// time has run out still opens its screen.
bool CanOpenScreen()
{
    const Status status = juiceBar().status();
    return status == Status::ACTIVE || status == Status::DONE || status == Status::OVER;
}

} // namespace

void JuiceBarButton::Init()
{
    EventButton::Init();
    juiceBar().OnStatusChanged.Subscribe(this, &JuiceBarButton::OnEventChanged);
    juiceBar().OnUnlocked.Subscribe(this, &JuiceBarButton::OnEventChanged);
}

// An empty answer means that it cannot be told yet, because the clock is not ready or the status
// is offline. A disabled feature is a plain false even then.
std::optional<bool> JuiceBarButton::isEventOn() const
{
    if (!juiceBar().isEnabled())
        return false;
    if (!Clock::isReady() || juiceBar().status() == Status::OFFLINE)
        return std::nullopt;
    return juiceBar().IsEventActive() || juiceBar().shouldShowButtonLocked();
}

int JuiceBarButton::unlockLevel() const
{
    return juiceBar().unlockLevel();
}

std::optional<TimeSpan> JuiceBarButton::timeLeft() const
{
    const Status status = juiceBar().status();
    if (isLocked() || (status != Status::ACTIVE && status != Status::DONE))
        return std::nullopt;
    return juiceBar().timeLeft();
}

bool JuiceBarButton::forceHideNotification() const
{
    return juiceBar().IsGoingToShowStartPopup() || juiceBar().IsGoingToMoveToScreen();
}

void JuiceBarButton::RefreshOnShow()
{
    // Forces the status up to date first, since Refresh reads it.
    juiceBar().RefreshStatus(true);
    Refresh();
}

void JuiceBarButton::Refresh()
{
    // News is more ready orders than the count last recorded, or a prize to claim. With 1
    // recorded, 1 ready order shows no badge and 2 do.
    const bool hasNews = juiceBar().CountCompleteOrders() > JuiceBarManager::entry().lastCountCompleteOrders
        || juiceBar().CanClaimPrizes();
    Bind("ClaimButton")->setActive(!isLocked() && juiceBar().IsEventActive() && hasNews);
    RefreshCollected();
    RefreshGameObject();
}

void JuiceBarButton::RefreshCollected()
{
    for (const JuiceBarFruit kind : JuiceBarManager::KINDS) {
        // Kinds count from 1 and the keys from 0: kind 2 reads EARNINGS_KEYS[1] and fills
        // Reward02.
        const auto index = static_cast<size_t>(kind) - 1;
        Object& slot = *Bind(fmt::format("RewardsContainer/Reward0{}", index + 1));
        const int count = panel().collected(EARNINGS_KEYS[index]);
        slot.setActive(count > 0);
        if (count <= 0)
            continue;
        if (const VisualItemProperties* fruit = juiceBar().fruit(kind))
            slot.Find("RewardIcon")->Get<Image>()->setPicture(fruit->screenIconPath);
        slot.Find("CounterText")->Get<Text>()->setText(fmt::format("+{}", count));
    }
}

void JuiceBarButton::Animate()
{
    int total = 0;
    for (const std::string_view key : EARNINGS_KEYS)
        total += panel().collected(key);
    if (total > 0 && isLive() && juiceBar().IsEventActive())
        mainAnimator()->Play(COLLECT_ANIM);
}

bool JuiceBarButton::animating() const
{
    return mainAnimator() && mainAnimator()->IsPlaying(COLLECT_ANIM);
}

void JuiceBarButton::StartIdleAnimation()
{
    if (mainAnimator())
        mainAnimator()->Play(IDLE_ANIM);
}

void JuiceBarButton::OnClicked()
{
    Open(panel());
}

void JuiceBarButton::Open(HomePanel& panel)
{
    if (juiceBar().HandleStartEventPopup())
        return ShowStartPopup(panel);
    // The answer is ignored, since a tap opens the screen without news too. The call still
    // matters: it records the ready orders, so that the home chain does not move to the screen for
    // them again.
    juiceBar().HandleMoveToScreen();
    if (CanOpenScreen())
        panel.MoveToScreen("juiceBar");
}

void JuiceBarButton::ShowStartPopup(HomePanel& panel)
{
    PopupManager::instance().Show("juiceBarStartPopup", {&panel, [&panel](bool canceled, const Params&) {
                                                             if (!canceled && CanOpenScreen())
                                                                 panel.MoveToScreen("juiceBar");
                                                             panel.Refresh();
                                                         }});
}

} // namespace rummage
