/*
 * Gives a home button its shared behaviour: when it shows, when it is locked, its countdown tag,
 * its notification dot and its animations. Describe has to come before Init, which finds the parts
 * by name; many are optional and are checked before use. RefreshGameObject settles what depends on
 * the level, the feature and ForceHide, while Update follows the time left and whether the clock
 * is ready. The dot hangs on a click flag in the profile, which MarkClicked and
 * UpdateVisualNotificationIcon share.
 */
#include "home/buttons/HomePanelButtonBase.h"

#include "app/TimeUtils.h"
#include "app/strings/StringManager.h"
#include "backend/FeatureManagerBase.h"
#include "base/Clock.h"
#include "config/Config.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Greyscale.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "engine/values/Checked.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "profile/Profile.h"
#include "profile/core/ProfileHomeButtons.h"

#include <fmt/core.h>

namespace rummage {
namespace {

constexpr float LOCKED_GREYSCALE = 0.7f;

void Show(const Ref<Object>& part, bool isShown)
{
    if (part)
        part->setActive(isShown);
}

// Returns a reference into the profile, so a write changes the data at once but is stored only by
// Profile::Save. NO_BUTTON_PRIORITY is no index; both callers turn it away first.
bool& ClickedFlag(int priority)
{
    return Profile::instance().homeButtons().didClickedArray.at(static_cast<size_t>(priority));
}

} // namespace

void HomePanelButtonBase::Describe(const HomeButton& description)
{
    m_priority = description.priority;
    m_placement = description.placement;
}

void HomePanelButtonBase::Init()
{
    if (const Ref<Object> container = Find("AnimationContainer")) {
        m_mainAnimator = container->Get<Animator>();
        m_greyscale = container->GetOrAdd<Greyscale>();
        m_greyscale->setAmount(LOCKED_GREYSCALE);
        m_greyscale->setComponentEnabled(false);
    }
    if (const Ref<Object> lane = Find("TokenLane"); lane && m_placement == PLACEMENT::RIGHT) {
        // The token comes from the middle of the screen: mirror its path, and itself back again.
        lane->setLocalScale({-1, 1, 1});
        Bind("Token")->setLocalScale({-1, 1, 1});
    }
    m_notificationIcon = Find("NotificationIcon");
    m_availablePanel = Find("AvailablePanel");
    m_lockedPanel = Find("UnlockContainer");
    m_lockedAtLevelText = Find<Text>("UnlockText");
    m_offlineContainer = Find("OfflineConatiner");
    m_tag = Find(tagName());
    m_label = Find<Text>(fmt::format("{}/Label", tagName()));
    // The template's own text goes through SetLabel too, so that an empty label hides its tag from
    // the start.
    if (m_label)
        SetLabel(m_label->text());
    Show(m_offlineContainer, !interactWhileOffline());
    object().GetOrAdd<Button>().OnClick.Subscribe(this, &HomePanelButtonBase::MarkClicked);
}

HomePanel& HomePanelButtonBase::panel() const
{
    return HomePanel::instance();
}

bool HomePanelButtonBase::isLocked() const
{
    return !FeatureManagerBase::HasReachedLevel(unlockLevel());
}

// With unlockLevel() at 20 and a look-ahead of 5, the button shows, locked, from level 15 and
// unlocks at 20. With the locked state disabled the look-ahead is 0, so it first shows at 20,
// already unlocked. ForceHide has no say here, so HomeButtonList::LimitSides can still count a
// button that it has hidden.
bool HomePanelButtonBase::isVisible() const
{
    const Config& config = Config::instance();
    const int64_t lookAhead = config.GetValue("general.homeButtons.lockedStateEnabled", false)
        ? config.GetValue("general.homeButtons.levelsBeforeUnlocked", 0)
        : 0;
    return isFeatureActive() && FeatureManagerBase::HasReachedLevel(ClampToInt(unlockLevel() - lookAhead));
}

void HomePanelButtonBase::ForceHide(bool hide)
{
    m_isForceHide = hide;
    RefreshGameObject();
}

void HomePanelButtonBase::RefreshGameObject()
{
    setActive(!m_isForceHide && isVisible());
    if (m_greyscale)
        m_greyscale->setComponentEnabled(isLocked());
    Show(m_lockedPanel, isLocked());
    if (m_lockedAtLevelText) {
        m_lockedAtLevelText->setActive(Clock::isReady());
        m_lockedAtLevelText->setText(StringManager::FormatString("mainScreenButtonLocked", unlockLevel()));
    }
    // Asked after the setActive above, so a button that has just come into view gets its countdown
    // at once.
    if (isActive())
        RefreshLabel();
}

void HomePanelButtonBase::Update()
{
    RefreshLabel();
    if (m_lastIsOnline == Clock::isReady())
        return;
    m_lastIsOnline = Clock::isReady();
    Show(m_offlineContainer, !m_lastIsOnline && !interactWhileOffline());
    // When the clock is ready again, the dot returns in the state worked out last, without another
    // look at the profile.
    Show(m_notificationIcon, m_lastIsOnline && m_lastNotificationIconState);
}

void HomePanelButtonBase::RefreshLabel()
{
    if (const auto left = timeLeft())
        SetLabel(TimeUtils::FormatTimeSpanMedium(*left, false, false, true));
}

void HomePanelButtonBase::SetLabel(const std::string& text)
{
    if (m_label)
        m_label->setText(text);
    Show(m_tag, !text.empty());
}

void HomePanelButtonBase::SetAvailable(bool available)
{
    Show(m_availablePanel, available);
}

bool HomePanelButtonBase::UpdateVisualNotificationIcon()
{
    if (!m_notificationIcon || priority() == NO_BUTTON_PRIORITY)
        return false;
    bool& wasClicked = ClickedFlag(priority());
    // A forced hide counts as a click. The first time, it sets the flag and the method returns
    // true so that the caller saves; after that the flag is already set and it returns false,
    // until the flags are reset.
    const bool changesFlag = forceHideNotification() && !wasClicked;
    wasClicked = wasClicked || changesFlag;
    const bool isAvailable = m_availablePanel && m_availablePanel->isActive();
    m_lastNotificationIconState = !isAvailable && isFeatureActive() && !wasClicked && !isLocked();
    m_notificationIcon->setActive(m_lastNotificationIconState);
    return changesFlag;
}

void HomePanelButtonBase::MarkClicked()
{
    // A tap while the button is locked, or offline when it needs the clock, does not use up the
    // day's dot.
    if ((!Clock::isReady() && !interactWhileOffline()) || isLocked() || priority() == NO_BUTTON_PRIORITY)
        return;
    ClickedFlag(priority()) = true;
    Profile::Save();
    m_lastNotificationIconState = false;
    Show(m_notificationIcon, false);
}

void HomePanelButtonBase::PlayCollect(int amount)
{
    if (amount <= 0 || !isLive() || !m_mainAnimator)
        return;
    Bind<Text>("CounterText")->setText(fmt::format("+{}", amount));
    m_mainAnimator->Play(collectClip());
}

bool HomePanelButtonBase::animating() const
{
    return isLive() && m_mainAnimator && m_mainAnimator->IsPlaying(collectClip());
}

void HomePanelButtonBase::StartIdleAnimation()
{
    // A collect clip that is still running is not cut short by the idle one.
    if (m_mainAnimator && !animating())
        m_mainAnimator->Play(idleClip());
}

void HomePanelButtonBase::ResetButton()
{
    if (m_mainAnimator && isLive())
        m_mainAnimator->Rebind();
}

} // namespace rummage
