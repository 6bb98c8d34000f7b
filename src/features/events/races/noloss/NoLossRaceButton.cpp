/*
 * The button shows the player's place in the race and plays the arrival of newly won points.
 * m_shownRank is the place on display, which may lag behind the race's own: it is held back while
 * wins wait to be collected, so that Animate can compare old and new. UpdateRankPlacement alone
 * writes it, and then calls Refresh, which sets what is visible. A click leads through Open to the
 * start popup or the race's screen, depending on the status.
 */
#include "features/events/races/noloss/NoLossRaceButton.h"

#include "app/TimeUtils.h"
#include "app/windows/PopupManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/values/Checked.h"
#include "features/events/races/noloss/NoLossRaceManager.h"
#include "features/events/races/windows/RaceEntry.h"
#include "home/HomePanel.h"

#include <fmt/core.h>

namespace rummage {
namespace {

using Status = NoLossRaceStatus;

constexpr std::string_view EARNINGS_KEY = "noLossItem";
constexpr std::string_view COLLECT = "NoLossRaceIconCollect";
/// The collect, and then the rank-update clip, which shows the new place at its event.
constexpr std::string_view COLLECT_AND_RANK_UPDATE = "NoLossRaceIconCollectAndRankUpdate";
// Not played by name here, but animating has to know it, as it follows the collect.
constexpr std::string_view RANK_UPDATE = "NoLossRacePlayerRankUpdate";

NoLossRaceManager& Race()
{
    return NoLossRaceManager::instance();
}

bool HasPlace(Status status)
{
    return status == Status::ACTIVE || status == Status::OVER;
}

} // namespace

void NoLossRaceButton::Init()
{
    EventButton::Init();
    Race().OnUnlocked.Subscribe(this, &NoLossRaceButton::Refresh);
    // The place is brought up to date first, so that OnEventChanged meets the rank of the new
    // status.
    Race().OnStatusChanged.Subscribe(this, [this] {
        UpdateRankPlacement();
        OnEventChanged();
    });
    // The clip decides when the number changes: its "rank" event puts the new place on the label.
    mainAnimator()->OnStringEvent.Subscribe(this, [this](const std::string& event) {
        if (event == "rank")
            UpdateRankPlacement();
    });
}

std::optional<bool> NoLossRaceButton::isEventOn() const
{
    if (!Race().isEnabled())
        return false;
    const Status status = Race().status();
    // Offline gives no answer, which is not the same as false.
    if (status == Status::OFFLINE)
        return {};
    return status == Status::PENDING || HasPlace(status) || Race().shouldShowButtonLocked();
}

int NoLossRaceButton::unlockLevel() const
{
    return Race().unlockLevel();
}

void NoLossRaceButton::Update()
{
    EventButton::Update();
    const Status status = Race().status();
    if (status == Status::PENDING || status == Status::ACTIVE)
        Bind<Text>("NoLoseRaceTimerText")->setText(TimeUtils::FormatTimeSpanMedium(Race().timeLeft()));
}

bool NoLossRaceButton::forceHideNotification() const
{
    return Race().IsGoingToShowStartPopup() || Race().IsGoingToShowPopup();
}

int NoLossRaceButton::collected() const
{
    return panel().collected(EARNINGS_KEY);
}

void NoLossRaceButton::Refresh()
{
    const Status status = Race().status();
    const bool isShown = !isLocked() && status != Status::OFFLINE;
    Bind("JoinButton")->setActive(isShown && status == Status::PENDING);
    Bind("RaceTimer")->setActive(isShown && status == Status::ACTIVE);
    // Without a place there is no rank to show, so m_shownRank also decides whether the label is
    // visible.
    Bind("Rank")->setActive(isShown && m_shownRank.has_value());
    // Speed 0 freezes the icon while the button is locked or the race offline.
    if (mainAnimator())
        mainAnimator()->setSpeed(isShown ? 1 : 0);
    SetLabel({});
    RefreshGameObject();
}

void NoLossRaceButton::RefreshOnShow()
{
    Refresh();
    // The old place stays until the level's win has flown in.
    if (collected() == 0)
        UpdateRankPlacement();
}

void NoLossRaceButton::UpdateRankPlacement()
{
    // Emptied first, so that a status without a place leaves no old rank behind.
    m_shownRank.reset();
    // The race counts ranks from 0 and the label from 1. The sum is made in 64 bits and clamped,
    // so it cannot overflow.
    if (HasPlace(Race().status()))
        m_shownRank = ClampToInt(int64_t{Race().GetUserRank(true)} + 1);
    if (m_shownRank)
        Bind<Text>("RankText")->setText(std::to_string(*m_shownRank));
    Refresh();
}

void NoLossRaceButton::Animate()
{
    if (collected() <= 0 || !isLive() || !HasPlace(Race().status()))
        return;
    Bind<Text>("CounterText")->setText(fmt::format("+{}", collected()));
    // A smaller number is a better place: with 5 on the label and a race rank of 2, the new place
    // is 3 and the player has climbed. The label then keeps 5 until the clip's event. With no
    // place shown yet, the first one counts as a climb.
    const bool hasClimbed = !m_shownRank || Race().GetUserRank(true) + 1 < *m_shownRank;
    // The plain collect clip is not relied on for the event, so an equal or worse place is written
    // at once.
    if (!hasClimbed)
        UpdateRankPlacement();
    mainAnimator()->Play(hasClimbed ? COLLECT_AND_RANK_UPDATE : COLLECT);
}

bool NoLossRaceButton::animating() const
{
    if (!isLive())
        return false;
    const Animator& animator = *mainAnimator();
    // The rank clip has a name of its own; left out here, it could be cut off by
    // StartIdleAnimation.
    return animator.IsPlaying(COLLECT) || animator.IsPlaying(COLLECT_AND_RANK_UPDATE)
        || animator.IsPlaying(RANK_UPDATE);
}

void NoLossRaceButton::StartIdleAnimation()
{
    if (mainAnimator() && !animating())
        mainAnimator()->Play("NoLossRaceIconIdle");
}

void NoLossRaceButton::OnClicked()
{
    Open(true);
}

void NoLossRaceButton::Open(bool isButtonPressed)
{
    // Without a nickname nothing opens now. The callback comes back through Open with false, so
    // that pass is reported as "forcePopup" and not as a press.
    if (!RaceEntry::RequireNickname(*this, [this] { Open(false); }))
        return;
    switch (Race().status()) {
    case Status::PENDING:
        // The race is told of the start popup before it is shown.
        Race().HandleStartPopup();
        PopupManager::instance().Show("noLossRaceStart", {this, &NoLossRaceButton::OnStartPopupClosed});
        return;
    case Status::ACTIVE:
    case Status::OVER:
        panel().ReportInteraction(isButtonPressed ? "button" : "forcePopup", "noLossRace");
        panel().MoveToScreen("noLossRace");
        return;
    default: return;
    }
}

void NoLossRaceButton::OnStartPopupClosed()
{
    // The popup may have changed the race's status, so the panel's buttons are refreshed together.
    panel().RefreshButtons();
}

} // namespace rummage
