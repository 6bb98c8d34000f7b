// The home panel's states, refreshes, clicks, overlays and moves. The intro and the chain are in files of their own.
#include "home/HomePanel.h"

#include "analytics/AnalyticsManager.h"
#include "app/TimeScalerManager.h"
#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "app/windows/ScreenManager.h"
#include "app/windows/transitions/Fader.h"
#include "backend/OnlineTimeManager.h"
#include "base/Clock.h"
#include "config/Config.h"
#include "economy/overlays/FeedbackManager.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/values/Strings.h"
#include "gameflow/pregame/PreGamePopup.h"
#include "home/HomeAds.h"
#include "home/HomeHooks.h"
#include "home/HomePanelWidget.h"
#include "home/MainScreen.h"
#include "home/buttons/HomeButtonOrders.h"
#include "home/buttons/HomePanelButtonBase.h"
#include "home/itempacks/HomeItemPacks.h"
#include "home/itempacks/ItemsPacksScreen.h"
#include "home/play/BadgeController.h"
#include "home/play/MainScreenSeasonalEventHandler.h"
#include "home/play/PlayButtonElement.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"
#include "social/avatars/AvatarFrameRewardOverlay.h"

#include <algorithm>

namespace rummage {
namespace {

// Names the object that carries both the play element and the badge, and is also the name under
// which its click arrives in OnButtonClicked.
constexpr std::string_view PLAY_BUTTON = "ButtonPlay";

/// Lets every other listener of the clock settle first.
constexpr float REFRESH_DELAY_AFTER_SYNC = 0.1f;

void RefreshEach(const std::vector<HomePanelButtonBase*>& buttons)
{
    for (HomePanelButtonBase* button : buttons)
        button->Refresh();
}

void Report(std::string_view uiType, std::string_view uiName, std::string_view uiLocation)
{
    AnalyticsManager::ReportEvent(
        "uiInteraction", Json::Object({{"uiType", uiType}, {"uiLocation", uiLocation}, {"uiName", uiName}}));
}

} // namespace

void HomePanel::Init()
{
    m_mainScreen = object().GetInParents<MainScreen>();
    m_playButtonElement = Bind<PlayButtonElement>(PLAY_BUTTON);
    m_badgeController = Bind<BadgeController>(PLAY_BUTTON);
    m_seasonalEventHandler = Bind<MainScreenSeasonalEventHandler>("LevelPanel");
    // A saved level of 0 starts the flag as true. With any other level it starts false, and
    // MoveToScreen raises it on the way to "gameplay".
    m_enteredGameScreenOnce = Profile::instance().progress().savedLevel == 0;
    m_buttons.Create(object());
    for (const auto& widget : HomeHooks::widgets) {
        const Ref<HomePanelWidget> made
            = Templates::Instantiate<HomePanelWidget>(widget.value.templateName, *Bind("WidgetPlace"));
        // The two vectors grow in step, because GetWidget looks up an index in m_widgetSlots and
        // uses it in m_widgets. The slots are kept as views, so the names in HomeHooks::widgets
        // must outlive the panel. Both are pushed before Init, so a widget can already be found by
        // its slot while its own Init runs.
        m_widgets.push_back(made);
        m_widgetSlots.push_back(widget.name);
        made->Init();
    }
    RegisterButtons({this, &HomePanel::OnButtonClicked});
}

Object& HomePanel::widgetFrontLayer() const
{
    return *Bind("WidgetFrontLayer");
}

void HomePanel::Show(const Params& params)
{
    // Both copies are replaced before the hooks and RefreshOnShow run, so these already read the
    // values of the new visit.
    m_collected = m_requests = params;
    m_userScrolledToHomePanel = true;
    m_canShowAutoOutOfLivesPopup = true;
    HomeHooks::shown.CallAll(*this);
    for (HomePanelButtonBase* button : m_buttons.In(HomeButtonOrders::REFRESH_ON_SHOW))
        button->RefreshOnShow();

    // Ending the previous life first keeps a second Show without a Hide between them from leaving
    // two sets of subscriptions, and so two refreshes for each change.
    m_visit.EndLife();
    HomePanelButtonBase::OnChanged.Subscribe(m_visit, [this] { Refresh(); });
    // Only sets the timer. UpdateIdle counts it down, so a synchronization during the fade or the
    // intro refreshes the panel once it is idle.
    OnlineTimeManager::OnSynchronized.Subscribe(m_visit, [this] { m_timeLeftToRefresh = REFRESH_DELAY_AFTER_SYNC; });
    ReportHomePanelShown();
    SetState(State::INITIAL);
}

void HomePanel::Hide()
{
    // The state is left as it was; the next Show resets it to INITIAL.
    m_visit.EndLife();
}

void HomePanel::ReportHomePanelShown()
{
    AnalyticsManager::ReportEvent("mainScreenShown", Json::Object({{"popupsAboutToShow", CountAutoPopupsToShow()}}));
}

bool HomePanel::regularLevelCompleted() const
{
    return m_collected.Get<bool>("levelCompleted") && !m_collected.Get<bool>("isMiniGame");
}

bool HomePanel::TakeRequest(const std::string& key)
{
    if (!m_requests.Get<bool>(key))
        return false;
    // Lowering the flag makes a second call with the same key return false, so one request is not
    // acted on twice in a visit.
    m_requests.Set(key, false);
    return true;
}

// States

void HomePanel::SetState(State state)
{
    // Set before the entry work, since that work may read the state or change it again: on DONE,
    // OpenNextScreen compares m_state with DONE and may go back to INITIAL from inside this call.
    m_state = state;
    switch (state) {
    case State::INITIAL:
        m_canSkipHomeButtonsAnimations = false;
        m_introAnimationsQueue.clear();
        Refresh();
        break;
    case State::FADING_IN:
        m_needToSendScreenStatsEvent = true;
        if (Fader::instance().showing())
            Fader::instance().FadeIn();
        break;
    case State::INTRO_ANIMATION:
        // An overlay that is already up holds back StartIntro, while Update goes on calling
        // UpdateIntro for as long as this state lasts.
        if (!IsOverlayActive())
            StartIntro();
        break;
    case State::FEEDBACK_ANIMATION: AllowPlayIfNothingIsDue(); break;
    case State::IDLE:
        TimeScalerManager::instance().OnSpeedupSequenceEnded();
        m_idleTimers = {};
        m_buttons.ResetIdleAnimations();
        m_canSkipHomeButtonsAnimations = false;
        // FADING_IN raises the flag and the exchange clears it, so a return to IDLE without a new
        // fade does not report the stats again.
        if (std::exchange(m_needToSendScreenStatsEvent, false))
            m_buttons.ReportStats();
        break;
    case State::FADING_OUT:
        // Dereferencing the result of Find relies on MoveToScreen having turned away moves without
        // a slot. For a move that does not fade, the fader is not started, and Update can go on to
        // DONE as soon as it finds the fader at rest.
        if (HomeHooks::screenMoves.Find(m_nextScreen)->fades)
            Fader::instance().FadeOut();
        break;
    case State::DONE:
        FeedbackManager::instance().ClearCachedClaimedRewards();
        PopupManager::instance().Close();
        OpenNextScreen();
        break;
    }
}

void HomePanel::Update()
{
    switch (m_state) {
    case State::INITIAL: SetState(State::FADING_IN); break;
    case State::FADING_IN:
        if (Fader::instance().animating())
            break;
        // A feedback blocker short-circuits the test, so the main screen is not even asked and the
        // intro starts. Otherwise the intro starts only if the main screen returns false; on true,
        // no state is set here.
        if (HomeHooks::feedbackBlockers.First() || !m_mainScreen->TryToForceFeedbackSequence())
            SetState(State::INTRO_ANIMATION);
        break;
    case State::INTRO_ANIMATION: UpdateIntro(); break;
    case State::IDLE: UpdateIdle(); break;
    case State::FADING_OUT:
        if (!Fader::instance().animating())
            SetState(State::DONE);
        break;
    case State::FEEDBACK_ANIMATION:
    case State::DONE: break;
    }
}

void HomePanel::UpdateIdle()
{
    // IsInputEnabled already covers the IDLE state and the input blockers, so the chain waits for
    // the same conditions as an ordinary tap. It is checked anew on each idle frame.
    if (m_userScrolledToHomePanel && IsInputEnabled() && !IsOverlayActive() && !HomeHooks::chainBlockers.First())
        CheckAutoPopups();
    if (m_timeLeftToRefresh > 0) {
        // Unscaled time keeps a changed game speed from stretching or shortening the wait. At 0.04
        // seconds a frame, a delay of 0.1 goes to 0.06, 0.02 and -0.02, so the third idle frame
        // refreshes. The outer test then stays false until the clock synchronizes again.
        m_timeLeftToRefresh -= Time::unscaledDeltaTime();
        if (m_timeLeftToRefresh <= 0)
            Refresh();
    }
}

bool HomePanel::IsInputEnabled() const
{
    return Panel::IsInputEnabled() && m_state == State::IDLE && !HomeHooks::inputBlockers.First();
}

bool HomePanel::locksSwipe() const
{
    return m_state == State::INTRO_ANIMATION || m_state == State::FEEDBACK_ANIMATION || IsOverlayActive();
}

void HomePanel::UserScrolledToPanel(bool isHomePanel)
{
    m_userScrolledToHomePanel = isHomePanel;
    if (!isHomePanel)
        return;
    // Feedback that was put off until now takes the place of the swipedHome hooks for this
    // arrival. The exchange clears the flag, so the next arrival calls the hooks unless feedback
    // has been put off again.
    if (std::exchange(m_showFeedbackOnFocus, false))
        m_mainScreen->TryToForceFeedbackSequence();
    else
        HomeHooks::swipedHome.CallAll(*this);
}

// Buttons

void HomePanel::Refresh()
{
    // Sorting comes before the refreshes and LimitSides after them, so the limit is applied to
    // buttons that are in order and up to date.
    m_buttons.Sort();
    RefreshButtons();
    RefreshChestsButtons();
    RefreshEach(m_buttons.In(HomeButtonOrders::REFRESH_EVENTS));
    m_playButtonElement->Refresh();
    LimitSides();
    UpdateVisualHomeNotificationIcons();
    m_badgeController->Refresh();
    m_seasonalEventHandler->Refresh();
}

void HomePanel::RefreshButtons()
{
    RefreshEach(m_buttons.In(HomeButtonOrders::REFRESH_BUTTONS));
    for (const Ref<HomePanelWidget>& widget : m_widgets)
        widget->Refresh();
}

void HomePanel::RefreshChestsButtons()
{
    RefreshEach(m_buttons.In(HomeButtonOrders::REFRESH_CHESTS));
}

void HomePanel::LimitSides()
{
    m_buttons.LimitSides(HomeAds::isBannerShowing() ? HomeButtonList::MAX_BUTTONS_PER_SIDE_WITH_BANNER
                                                    : HomeButtonList::MAX_BUTTONS_PER_SIDE);
}

void HomePanel::BringLeftAndRightElementsToFront(bool value)
{
    for (const std::string_view stack : {"ButtonsStackLeft", "ButtonsStackRight"}) {
        auto& layer = Bind(stack)->GetOrAdd<Canvas>();
        // The Canvas is added on first use and stays. The order is written either way, and `value`
        // alone decides whether it overrides the normal sorting.
        layer.setSortOrder(32767);
        layer.setOverridesSorting(value);
    }
}

bool HomePanel::TakesTap(const std::string& button) const
{
    // Mirrors the two gates of OnButtonClicked, the prompt first and then AcceptsClick. Change
    // them together, or taps will be taken that do nothing.
    return PromptOf(m_buttons.Named(button)).has_value() || AcceptsClick(button);
}

std::optional<HomePanel::ErrorPromptType> HomePanel::PromptOf(const HomePanelButtonBase* button)
{
    // Tested before the lock, so a locked button that needs the clock shows the offline prompt
    // while there is none. A null button, for a name that is not in the list, has no prompt.
    if (button && !Clock::isReady() && !button->interactWhileOffline())
        return ErrorPromptType::OFFLINE;
    if (button && button->isLocked())
        return ErrorPromptType::LOCKED;
    return std::nullopt;
}

void HomePanel::OnButtonClicked(const std::string& name)
{
    HomePanelButtonBase* button = m_buttons.Named(name);
    // Answered before AcceptsClick, so a locked or offline button explains itself even while the
    // panel is not idle and its action would be refused. Only LOCKED fills in a text parameter,
    // the unlock level.
    if (const auto prompt = PromptOf(button))
        return ShowErrorPrompt(
            *prompt, *prompt == ErrorPromptType::LOCKED ? std::to_string(button->unlockLevel()) : "");
    if (!AcceptsClick(name))
        return;
    // A button from the list handles its own click. The names below are matched only when the list
    // has no such button, and any other name is ignored.
    if (button)
        button->OnClicked();
    else if (name == PLAY_BUTTON)
        ShowPreGamePopup();
    else if (name == HomeItemPacks::ITEMS_PACK_BUTTON)
        ScreenManager::instance().SetScreen(ItemsPacksScreen::NAME, {}, true);
}

bool HomePanel::LeadsSomewhere(std::string_view control) const
{
    const HomePanelButtonBase* button = m_buttons.Named(control);
    // Negates both conditions of PromptOf and adds the running feature, so a new reason for a
    // prompt has to be added here as well.
    return button && button->isFeatureActive() && !button->isLocked()
        && (Clock::isReady() || button->interactWhileOffline());
}

void HomePanel::Tap(const std::string& control)
{
    // A name without a button in the list stops here, although OnButtonClicked has branches of its
    // own for two such names.
    if (m_buttons.Named(control))
        OnButtonClicked(control);
}

bool HomePanel::AcceptsClick(const std::string& name) const
{
    if (HomeHooks::clickBlockers.First())
        return false;
    // With the flag down, the usual gate applies, which needs IDLE. With it up, only the play
    // button passes, and only during the intro or the feedback. The base class is asked in that
    // case because this class's IsInputEnabled would refuse every state but IDLE.
    if (!m_canSkipHomeButtonsAnimations)
        return IsInputEnabled();
    const bool isHurried = m_state == State::INTRO_ANIMATION || m_state == State::FEEDBACK_ANIMATION;
    return name == PLAY_BUTTON && isHurried && Panel::IsInputEnabled();
}

void HomePanel::ShowErrorPrompt(ErrorPromptType type, const std::string& textParam)
{
    // Indexed by the value of ErrorPromptType, so the order must follow the enum: LOCKED is 3 and
    // picks "mainScreenButtonLockedNotify".
    constexpr std::string_view TEXTS[] = {"mainScreenConnectionProblem", "mainScreenVideoProblem",
        "mainScreenVideoCooldown", "mainScreenButtonLockedNotify"};
    Bind<Text>("OfflineContainer/OfflineText")
        ->setText(StringManager::FormatString(TEXTS[static_cast<size_t>(type)], textParam));
    const auto prompt = Bind<Animator>("OfflineContainer");
    // The text changes at once, but a prompt that is still playing is not restarted by further
    // taps.
    if (!prompt->IsPlaying("Show"))
        prompt->Play("Show");
}

void HomePanel::ReportInteraction(std::string_view uiType, std::string_view uiName) const
{
    Report(uiType, uiName, name());
}

void HomePanel::ReportIcon(std::string_view uiName)
{
    Report("icon", uiName, ScreenManager::instance().currentScreenName());
}

// Overlays

Object& HomePanel::overlayParent() const
{
    return m_mainScreen->overlayParent();
}

bool HomePanel::IsOverlayActive() const
{
    // Looks at direct children only, and an inactive one does not count, so an overlay may stay
    // under the parent as long as it is switched off.
    return std::ranges::any_of(overlayParent().children(), &Object::isActive);
}

void HomePanel::PlayRewardOverlay(
    std::string_view templateName, std::vector<Reward> rewards, RewardOverlay::Options options)
{
    // Having no rewards and getting no overlay from Create end the same way: the callback runs at
    // once, so a caller waiting for it still goes on.
    const Ref<RewardOverlay> overlay = rewards.empty() ? nullptr : RewardOverlay::Create(overlayParent(), templateName);
    if (!overlay)
        return options.endCallback(options.rewardName);
    // The caller's callback is copied into the lambda before this assignment replaces it. The
    // overlay is told to go before onEnd runs, and the reference is tested first in case the
    // object is already gone.
    options.endCallback = {this, [overlay, onEnd = options.endCallback](std::string rewardName) {
                               if (overlay)
                                   overlay->object().Destroy();
                               onEnd(rewardName);
                           }};
    overlay->Animate(std::move(rewards), std::move(options));
}

void HomePanel::ShowAvatarFrameRewardOverlay(const Reward& reward, const std::string& rewardName,
    const std::string& source, Callback<const std::string&> callback)
{
    // On false no frame is played, and the callback has to be run below, or the caller would wait
    // for an end that never comes.
    if (AvatarFrameRewardOverlay::ShowFrameOf(
            m_avatarFrameRewardOverlay, overlayParent(), reward, rewardName, callback))
        return;
    Log::Warning("A frame reward of {} names no frame: '{}'", source, reward.metadata);
    callback(rewardName);
}

void HomePanel::OnClaimRewardsEnded(const std::string& rewardType)
{
    OnCollectReward.Raise(rewardType);
    // The loop does not stop at a match, so several slots may share a reward name. A name that
    // matches none is passed over silently.
    for (const auto& filled : HomeHooks::rewardsClaimed) {
        if (filled.value.rewardName == rewardType)
            filled.value.then(*this);
    }
    RefreshChestsButtons();
    // Saved last, so that whatever the listeners and the slots changed in the profile is stored
    // too.
    Profile::Save();
}

// Leaving

void HomePanel::ShowPreGamePopup()
{
    PreGamePopup::TryShow({this, &HomePanel::OnPreGamePopupClosed});
}

void HomePanel::OnPreGamePopupClosed(bool canceled)
{
    // A popup that opened it before the chain reached the request has met the request.
    TakeRequest("ShowPreGamePopup");
    if (!canceled)
        MoveToScreen("gameplay");
}

void HomePanel::MoveToScreen(std::string_view move, const Params& params, bool fromPreGame)
{
    // A move without a filled slot is dropped before anything changes, which is what lets SetState
    // and OpenNextScreen dereference their lookup of m_nextScreen.
    if (!HomeHooks::screenMoves.Find(move))
        return;
    // Only ever raised here, so a later move made outside the pre-game popup does not lose the
    // wish to reopen it.
    m_autoPreGamePopup = m_autoPreGamePopup || fromPreGame;
    for (HomePanelButtonBase* button : m_buttons.all())
        button->ResetButton();
    for (const Ref<HomePanelWidget>& widget : m_widgets)
        widget->ResetButton();
    if (move == "gameplay") {
        m_mainScreen->ForceHideFeedbacks();
        m_enteredGameScreenOnce = true;
    }
    // The name and parameters must be stored before SetState, which looks up m_nextScreen straight
    // away to decide whether to fade.
    m_nextScreen = move;
    m_nextScreenParams = params;
    SetState(State::FADING_OUT);
}

void HomePanel::OpenNextScreen()
{
    const ScreenMove& move = *HomeHooks::screenMoves.Find(m_nextScreen);
    // A move without this callback goes ahead. One whose callback returns false opens nothing and
    // leaves the banner and the stored parameters as they are.
    if (!move.beforeOpening || move.beforeOpening()) {
        if (move.hidesBanner)
            HomeAds::ShowBanner(false);
        // currentScreen, where given, is asked only now and wins over the fixed name. The exchange
        // on the next line empties the parameters, so they do not linger after the move.
        const std::string screen = move.currentScreen ? move.currentScreen() : move.screen;
        ScreenManager::instance().SetScreen(screen, std::exchange(m_nextScreenParams, {}), move.resetsNavigation);
    }
    // Nothing opened, and the player must not be left behind the fader.
    if (m_state == State::DONE && isLive())
        SetState(State::INITIAL);
}

} // namespace rummage
