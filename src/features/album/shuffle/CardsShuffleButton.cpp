/*
 * Keeps the home button in step with the shuffle manager's status. Manager signals and a
 * comparison made on each update lead to a refresh, which loads the event's template when it is
 * missing and switches its timer, lock and play parts. An empty `m_visual` makes the button count
 * as off, so loading or dropping the template has to be followed by a refresh of the game object.
 * Taps take a separate static path that needs only the panel.
 */
#include "features/album/shuffle/CardsShuffleButton.h"

#include "app/TimeUtils.h"
#include "app/strings/TextLocalization.h"
#include "app/windows/PopupManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/templates/Templates.h"
#include "home/HomePanel.h"
#include "profile/album/ProfileCardsShuffle.h"

namespace rummage {
namespace {

using Status = CardsShuffleStatus;

CardsShuffleManager& shuffle()
{
    return CardsShuffleManager::instance();
}

} // namespace

void CardsShuffleButton::Init()
{
    // The manager may have found its event before this subscription, in which case its signal went
    // unheard; the check at the end of Init covers that order.
    EventButton::Init();
    shuffle().OnEventLoaded.Subscribe(this, &CardsShuffleButton::OnEventLoaded);
    shuffle().OnUnlocked.Subscribe(this, &CardsShuffleButton::OnEventChanged);
    shuffle().OnStatusChanged.Subscribe(this, &CardsShuffleButton::OnEventChanged);
    if (shuffle().isCurrentEventLoad())
        LoadVisual(CardsShuffleManager::entry().eventButtonPath);
}

void CardsShuffleButton::OnEventLoaded()
{
    if (shuffle().isCurrentEventLoad())
        LoadVisual(CardsShuffleManager::entry().eventButtonPath);
    OnEventChanged();
}

// Has three answers: OFFLINE gives no value, which is kept apart from a definite false. A missing
// visual is tested first and gives false even while offline.
std::optional<bool> CardsShuffleButton::isEventOn() const
{
    if (!shuffle().isEnabled() || !m_visual)
        return false;
    if (shuffle().status() == Status::OFFLINE)
        return std::nullopt;
    const Status status = shuffle().status();
    return status == Status::ACTIVE || status == Status::COOLDOWN || shuffle().shouldShowButtonLocked();
}

int CardsShuffleButton::unlockLevel() const
{
    return m_visual ? shuffle().unlockLevel() : NO_EVENT_UNLOCK_LEVEL;
}

bool CardsShuffleButton::forceHideNotification() const
{
    return shuffle().IsGoingToShowPopup();
}

bool CardsShuffleButton::isVisibleForAnimation() const
{
    return isActive() && m_visual && shuffle().status() != Status::OFFLINE;
}

void CardsShuffleButton::StartIdleAnimation()
{
    if (mainAnimator())
        mainAnimator()->Play(IDLE_ANIM);
}

// The visual

void CardsShuffleButton::LoadVisual(const std::string& path)
{
    // The same path is skipped only when its visual exists or there is nothing to load. A path
    // that gave no visual is therefore tried again at the next call.
    if (path == m_visualPath && (m_visual || path.empty()))
        return;
    if (m_visual)
        m_visual->Destroy();
    // Cleared before the early returns below, so that a path without a template leaves an empty
    // reference and not a destroyed object.
    m_visual = {};
    m_visualPath = path;
    if (path.empty() || !Templates::Exists(path))
        return;
    m_visual = Templates::Instantiate(path, *Bind("VisualPlace"));
    if (!m_visual)
        return;
    m_visual->setSiblingIndex(0);
    if (Object* play = visualChild("PlayBadge")) {
        for (TextLocalization* label : play->GetAllInChildren<TextLocalization>())
            label->setStringID("mainScreenCardsShufflePlay");
    }
}

Object* CardsShuffleButton::visualChild(std::string_view name) const
{
    return m_visual ? m_visual->Find(name) : nullptr;
}

// Refreshing

void CardsShuffleButton::Refresh()
{
    // An event that is over keeps its path in the save until it ends, and would only be made to be dropped again.
    if (shuffle().isCurrentEventLoad() && !m_visual && shuffle().status() != Status::OVER)
        LoadVisual(CardsShuffleManager::entry().eventButtonPath);
    RefreshButton();
}

void CardsShuffleButton::RefreshButton()
{
    // Update compares against this value, so it must be stored on each refresh, before the return
    // for a missing visual; otherwise the same change would be found again at every update.
    m_displayedStatus = shuffle().status();
    RefreshGameObject();
    Object* timer = visualChild("TimerText");
    Object* lock = visualChild("UnlockContainer");
    Object* play = visualChild("PlayBadge");
    // Without a visual the three lookups above give null. Past this point they are used untested,
    // so an event's template has to contain all three parts.
    if (!m_visual)
        return;
    if (isLocked() || m_displayedStatus == Status::OFFLINE) {
        timer->setActive(false);
        lock->setActive(true);
        play->setActive(false);
        return;
    }
    timer->setActive(m_displayedStatus == Status::COOLDOWN);
    lock->setActive(false);
    play->setActive(m_displayedStatus == Status::ACTIVE);
    if (m_displayedStatus == Status::COOLDOWN)
        timer->GetInChildren<Text>()->setText(
            TimeUtils::FormatTimeSpanMedium(shuffle().timeRemainingForNextAvailability()));
    // Comes last because the pointers fetched above belong to the visual. `isEventOn` and
    // `unlockLevel` depend on `m_visual`, so the game object is refreshed a second time once it is
    // gone.
    if (m_displayedStatus == Status::OVER) {
        // The next event brings its own visual.
        m_visual->Destroy();
        m_visual = {};
        m_visualPath.clear();
        RefreshGameObject();
    }
}

void CardsShuffleButton::Update()
{
    EventButton::Update();
    const Status status = shuffle().status();
    if (status != m_displayedStatus) {
        // Must be tested before Refresh, which overwrites `m_displayedStatus` and with it the
        // knowledge that a cooldown has just ended.
        if (m_displayedStatus == Status::COOLDOWN && status == Status::ACTIVE && m_visual && mainAnimator())
            mainAnimator()->Play(PLAY_ANIM);
        Refresh();
    } else if (status == Status::COOLDOWN && m_visual) {
        visualChild("TimerText")
            ->GetInChildren<Text>()
            ->setText(TimeUtils::FormatTimeSpanMedium(shuffle().timeRemainingForNextAvailability()));
    }
}

// Taps

void CardsShuffleButton::OnClicked()
{
    Open(panel());
}

void CardsShuffleButton::Open(HomePanel& panel)
{
    // This call also records the popup as shown, so it is made once per opening; a second call
    // would answer false and lead straight to the screen.
    if (!shuffle().HandleStartPopup())
        return TryMoveToScreen(panel);
    // The callback keeps a reference to the panel, which must outlive the popup.
    PopupManager::instance().Show("cardsShuffleStart", {&panel, [&panel](bool canceled, const Params&) {
                                                            if (!canceled)
                                                                TryMoveToScreen(panel);
                                                        }});
}

void CardsShuffleButton::TryMoveToScreen(HomePanel& panel)
{
    if (shuffle().status() != Status::OFFLINE)
        panel.MoveToScreen("cardsShuffle");
}

} // namespace rummage
