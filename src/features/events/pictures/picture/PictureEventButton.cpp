/*
 * Keeps the home screen's button in step with PictureEventManager: its status, unlock and load
 * signals are subscribed in Init, and a refresh reads the manager and the saved entry afresh.
 * Refresh dresses the button first, then picks the one action to show, then fills in the item
 * counts, which come from the home panel and also decide whether the collect animation plays. A
 * tap goes through the static Open, which either shows the start popup and comes back to itself
 * when the player goes on, or moves the panel to the picture's screen.
 */
#include "features/events/pictures/picture/PictureEventButton.h"

#include "app/windows/PopupManager.h"
#include "base/Clock.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"
#include "engine/values/Checked.h"
#include "features/events/pictures/picture/PictureEventManager.h"
#include "home/HomePanel.h"
#include "profile/pictures/ProfilePictureEvent.h"

#include <fmt/core.h>

namespace rummage {
namespace {

using Status = RevealEventStatus;

PictureEventManager& pictures()
{
    return PictureEventManager::instance();
}

// A finished event still counts as live, so its button, dress and time left stay until the status
// moves on.
bool IsLive(Status status)
{
    return status == Status::ACTIVE || status == Status::DONE;
}

} // namespace

void PictureEventButton::Init()
{
    EventButton::Init();
    pictures().OnStatusChanged.Subscribe(this, &PictureEventButton::OnEventChanged);
    pictures().OnUnlocked.Subscribe(this, &PictureEventButton::OnEventChanged);
    pictures().OnEventLoaded.Subscribe(this, &PictureEventButton::OnEventChanged);
}

// Gives three answers: false when the event is disabled, none while the clock is not ready or the
// status is offline, and otherwise whether a live event or a locked teaser is there to show.
std::optional<bool> PictureEventButton::isEventOn() const
{
    if (!pictures().isEnabled())
        return false;
    if (!Clock::isReady() || pictures().status() == Status::OFFLINE)
        return std::nullopt;
    return IsLive(pictures().status()) || pictures().shouldShowButtonLocked();
}

int PictureEventButton::unlockLevel() const
{
    return pictures().unlockLevel();
}

std::optional<TimeSpan> PictureEventButton::timeLeft() const
{
    // The locked teaser gives no time, even while the picture itself is running.
    if (isLocked() || !IsLive(pictures().status()))
        return std::nullopt;
    return pictures().timeRemaining();
}

bool PictureEventButton::forceHideNotification() const
{
    return pictures().IsGoingToShowStartPopup() || pictures().IsGoingToMoveToScreen();
}

void PictureEventButton::RefreshOnShow()
{
    // The status is renewed first, because Refresh chooses the dress and the action from it.
    pictures().RefreshStatus(true);
    Refresh();
}

void PictureEventButton::Refresh()
{
    const PictureEventProperties* properties = pictures().properties();
    // The event's own dress needs its properties, its loaded content and a live status. Failing
    // one of these, the teaser's dress is used, and without a teaser the button keeps what it
    // wears.
    if (properties && pictures().isCurrentEventLoad() && IsLive(pictures().status()))
        LoadVisual(properties->currentEventButtonPrefabPath);
    else if (const auto teaser = pictures().validEventButtonPath())
        LoadVisual(*teaser);
    ShowButtons(!isLocked() && IsLive(pictures().status()) ? Choose() : ShowButton::NONE);
    RefreshCollected();
    RefreshGameObject();
}

void PictureEventButton::LoadVisual(const std::string& path)
{
    // A template that does not exist leaves the old dress on and m_visualPath as it was, so a
    // later refresh with the same path tries again.
    if (path == m_visualPath || !Templates::Exists(path))
        return;
    m_visualPath = path;
    Object& container = *Bind("VisualContainer");
    for (Object* old : container.children())
        old->Destroy();
    Templates::Instantiate(path, container);
}

// The order is the priority: a shown completion overlay leaves only the visit, and a waiting
// reward goes before a step that can be bought. An event whose first step is not done yet also
// shows the claim button.
PictureEventButton::ShowButton PictureEventButton::Choose()
{
    const PictureEventManager& manager = pictures();
    const ProfilePictureEvent& saved = PictureEventManager::entry();
    if (saved.showedCompleteOverlay)
        return ShowButton::VISIT;
    if (manager.IsAnyProgressRewardReadyToAchieve() || manager.ClaimableRewardsCount() > 0
        || manager.GetCalculatedClaimableAmountLastProgressReward() > 0 || !saved.stepsDone[0])
        return ShowButton::CLAIM;
    // The call answers with a step's index, negative for none, so step 0 counts as ready too.
    return manager.IsAnyStepReadyToBuy() >= 0 ? ShowButton::BUILD : ShowButton::NONE;
}

void PictureEventButton::ShowButtons(ShowButton which)
{
    Bind("BuildButton")->setActive(which == ShowButton::BUILD);
    Bind("VisitButton")->setActive(which == ShowButton::VISIT);
    Bind("ClaimButton")->setActive(which == ShowButton::CLAIM);
}

void PictureEventButton::RefreshCollected()
{
    const PictureEventProperties* properties = pictures().properties();
    const int current = PictureEventManager::entry().currentMainStep;
    // After the last main step the saved number no longer names a set of steps, so the main step
    // that the manager has chosen supplies the icons.
    const int mainStep = current <= PictureEventManager::MAX_MAIN_STEPS ? current : pictures().choosedMainStep();
    const std::vector<int> steps = PictureEventManager::MainStepToStepNums(mainStep);
    for (size_t slot = 0; slot < std::size(EARNINGS_KEYS); ++slot) {
        Object& reward = *Bind(fmt::format("RewardsContainer/Reward{:02}", slot + 1));
        const int count = panel().collected(EARNINGS_KEYS[slot]);
        // A slot needs a count above zero and a main step of exactly three steps, as the icon is
        // looked up by the step in the same slot. With another number of steps all the slots stay
        // hidden.
        const bool shown = count > 0 && steps.size() == 3 && properties;
        reward.setActive(shown);
        if (!shown)
            continue;
        if (const std::string* icon = TryAt(properties->screenIconsPath, steps[slot]))
            reward.Find("RewardIcon")->Get<Image>()->setPicture(*icon);
        reward.Find("CounterText")->Get<Text>()->setText(fmt::format("+{}", count));
    }
}

void PictureEventButton::Animate()
{
    // One item of one currency is enough: counts of 0, 2 and 0 play the animation once, and three
    // zeros play nothing.
    int total = 0;
    for (const std::string_view key : EARNINGS_KEYS)
        total += panel().collected(key);
    if (total > 0 && isVisibleForAnimation() && mainAnimator())
        mainAnimator()->Play(COLLECT_ANIM);
}

bool PictureEventButton::animating() const
{
    return mainAnimator() && mainAnimator()->IsPlaying(COLLECT_ANIM);
}

void PictureEventButton::StartIdleAnimation()
{
    if (mainAnimator())
        mainAnimator()->Play(IDLE_ANIM);
}

void PictureEventButton::OnClicked()
{
    Open(panel(), "button");
}

void PictureEventButton::Open(HomePanel& panel, std::string_view uiType)
{
    // With the popup due, nothing else happens until it closes. Going on calls Open again, which
    // asks anew whether a popup is due, and then reports "forcePopup" in place of the first
    // uiType. Cancelling only refreshes the panel.
    if (pictures().HandleStartPopup()) {
        PopupManager::instance().Show("pictureEventStart", {&panel, [&panel](bool canceled, const Params&) {
                                                                if (!canceled)
                                                                    Open(panel, "forcePopup");
                                                                else
                                                                    panel.Refresh();
                                                            }});
        return;
    }
    // Comes before the offline check, so a pending move is handled even when the screen cannot
    // open.
    pictures().HandleMoveToScreen();
    if (pictures().status() == Status::OFFLINE)
        return;
    panel.ReportInteraction(uiType, "pictureEvent");
    panel.MoveToScreen("pictureEvent");
}

} // namespace rummage
