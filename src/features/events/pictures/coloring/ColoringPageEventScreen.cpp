/*
 * Runs the screen where the player buys colours, paints the page, watches the tiers fill and
 * shares the picture. It is a small state machine: SetState does the work of entering a state,
 * RunState is called each frame and uses the timer to leave it, and clicks count only in IDLE. A
 * purchase begins in the choose-colour overlay, whose closing calls BoughtColor, starts the
 * progress bar and fills the next palette slot. A full bar calls back into ProgressBarFull, which
 * grants the tier before anything about it is shown. Without a loaded page m_live is false and
 * only the frame works.
 */
#include "features/events/pictures/coloring/ColoringPageEventScreen.h"

#include "analytics/AnalyticsManager.h"
#include "app/audio/MusicManager.h"
#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "app/widgets/ScrollViewHelper.h"
#include "app/windows/PopupManager.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "base/Clock.h"
#include "economy/overlays/FeedbackManager.h"
#include "economy/overlays/RewardReceiveFeedback.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layout.h"
#include "features/events/common/Countdown.h"
#include "features/events/pictures/RevealShare.h"
#include "features/events/pictures/coloring/ColoringManager.h"
#include "features/events/pictures/coloring/ColoringPageChallengeProgress.h"
#include "features/events/pictures/coloring/ColoringPageChooseColorOverlay.h"
#include "features/events/pictures/coloring/ColoringPageColorElement.h"
#include "features/events/pictures/coloring/ColoringPageEventManager.h"
#include "features/events/pictures/coloring/ColoringPageRewardTracker.h"
#include "level/tutorials/TutorialOverlay.h"
#include "profile/Profile.h"
#include "profile/pictures/ProfileColoringPageEvent.h"

#include <fmt/core.h>

namespace rummage {
namespace {

using Manager = ColoringPageEventManager;
using State = ColoringPageEventScreen::State;
using Status = RevealEventStatus;

Manager& coloring()
{
    return Manager::instance();
}

ProfileColoringPageEvent& saved()
{
    return Manager::entry();
}

constexpr std::string_view TOOLTIP_ANIM = "Tooltip";

void PlayTooltip(Object& tooltip)
{
    tooltip.setActive(true);
    tooltip.Get<Animator>()->Play(TOOLTIP_ANIM);
}

} // namespace

void ColoringPageEventScreen::OnInit()
{
    EventScreen::OnInit();
    m_state = State::INITIAL;
    m_timer = 0;
    // Without the event's manager or a page there is nothing to show beyond the frame, which leads home.
    const Manager* manager = Manager::existing();
    // Settled once for the life of the screen. When it is false the members bound after the early
    // return stay unset, so code that uses them has to check m_live first.
    m_live = manager && manager->properties() && manager->isCurrentEventLoad();
    m_freeButton = Bind("NewColorFreeButton");
    m_newColorButton = Bind("NewColorButton");
    m_disabledColorButton = Bind("NewColorDisabledButton");
    m_tutorialHand = Bind("TutorialHand");
    m_colorsScrollRect = Bind<ScrollView>("BottomBarPanel/ScrollView");
    m_topPanel = Bind("TopBarPanel");
    m_bottomPanel = Bind("BottomBarPanel");
    m_watermark = Bind("ShareWatermark");
    m_topUIContainer = Bind("TopUIContainer");
    m_timerText = Bind<Text>("TimerText");
    // The callback yields no time once the page's name has been cleared or while the clock is not
    // ready.
    Bind<Countdown>("TimerText")->Follow([] {
        return saved().eventName.empty() || !Clock::isReady() ? std::nullopt
                                                              : std::optional(coloring().timeRemaining());
    });
    m_currencyText = Bind<Text>("CurrencyAmountText");
    m_unlockedColorsText = Bind<Text>("ColorsUnlockedTextContainer");
    m_chooseColorOverlayContainer = Bind("ChooseColorOverlayContainer");
    m_collectMoreTooltip = Bind("CollectTooltip");
    m_finishedTooltip = Bind("FinishedTooltip");
    m_rewardReceiveFeedback = RewardReceiveFeedback::Create(*Bind("RewardReceiveFeedback"));
    if (!m_live)
        return;
    // Remembered so that Update can tell when the saved entry has passed to another page.
    m_pageStart = saved().startTime;
    m_coloringManager = Bind<ColoringManager>("CanvasContainer");
    m_rewardTracker = Bind<ColoringPageRewardTracker>("RewardsTrackerContainer");
    m_rewardTracker->OnInit();
    m_coloringPageChallengeProgress = Bind<ColoringPageChallengeProgress>("ProgressBar");
    // The bar hands over a done callback when a tier fills. ProgressBarFull must see that it gets
    // called on each of its paths.
    m_coloringPageChallengeProgress->Init([this](std::function<void()> done) { ProgressBarFull(std::move(done)); });
    InstantiateChooseColorOverlay();
    // The price shown is the price charged: the base price with the configured multiple, rounded.
    const std::string price
        = StringManager::FormatString("coloringPageEventNewColor", coloring().GetCurrencyPriceForColor());
    // Both paid buttons carry the same text, so the price stays readable when the player cannot
    // afford it. The free button gets none.
    for (const std::string_view button : {"NewColorButton", "NewColorDisabledButton"})
        Bind<Text>(fmt::format("{}/TextContainer", button))->setText(price);
    // Event ids count from 0 and the title strings from 01: id 0 reads "coloringPageEvent01Title".
    Bind<Text>("Title/Label")
        ->setText(StringManager::GetString(fmt::format("coloringPageEvent{:02}Title", saved().currentEventId + 1)));
    UpdateTexts();
    UpdateNewColorButtons();
    InitPalette();
    StringManager::OnLanguageChanged.Subscribe(this, [this](const std::string&) { UpdateTexts(); });
}

// Returns a reference so that the flag can be written as well as read. With a live page it is part
// of the saved entry; otherwise it lasts only as long as this screen.
bool& ColoringPageEventScreen::showedTutorial()
{
    return m_live ? saved().showedTutorialOverlay : m_noEventTutorialShown;
}

void ColoringPageEventScreen::RefreshVisual()
{
    // Hidden before the m_live check, because the watermark belongs only in a shared picture and
    // must not show on the bare frame either.
    m_watermark->setActive(false);
    if (!m_live)
        return;
    ScrollPaletteTo(1);
    MusicManager::CrossFade("coloringPageLoop", 0);
    SetState(State::FADING_IN);
}

void ColoringPageEventScreen::OnArrived()
{
    BecomeIdle();
    if (m_live)
        SetState(showedTutorial() ? State::IDLE : State::TUTORIAL);
}

void ColoringPageEventScreen::OnLeaving()
{
    SoundEffectManager::Stop();
    MusicManager::CrossFade("loop", 0.5f);
    // The selected colour lives in the manager, which outlasts this screen. Left set, it would
    // still count as chosen on the next visit, with no swatch animating for it.
    if (m_live)
        coloring().setHasSelectedColor(false);
    // Leaving IDLE here makes IsInputEnabled false, so taps during the fade do nothing.
    m_state = State::FADING_OUT;
}

bool ColoringPageEventScreen::IsInputEnabled() const
{
    // All three must agree: this screen's own state, the base screen, and no busy overlay on
    // display. IsAlive is asked first so that instance() is reached only when an overlay exists.
    return m_state == State::IDLE && EventScreen::IsInputEnabled()
        && !(BusyOverlay::IsAlive() && BusyOverlay::instance().showing());
}

// The states

void ColoringPageEventScreen::SetState(State state)
{
    // State and timer are set before the entry work, because that work may call SetState again, as
    // TUTORIAL does to reach IDLE. Set afterwards, they would overwrite the newer state.
    m_state = state;
    m_timer = 0;
    switch (state) {
    case State::FADING_IN:
        m_coloringPageChallengeProgress->Refresh();
        if (coloring().ReachedFinalTier())
            m_coloringPageChallengeProgress->Completed();
        break;
    case State::TUTORIAL:
        // The base shows the help once the screen is idle, and keeps that it did.
        SetState(State::IDLE);
        break;
    case State::IDLE:
        // IDLE is entered again after each share or reward, so the flag keeps this to one time. It
        // is set even when no colours are left and the tooltip is skipped.
        if (coloring().ReachedFinalTier() && !m_showedFinishedTooltip) {
            if (coloring().AreColorsLeftToBuy())
                PlayTooltip(*m_finishedTooltip);
            m_showedFinishedTooltip = true;
        }
        // A tier left full by an earlier visit, as by a kill during its fill, is paid now.
        if (m_coloringPageChallengeProgress->HasAnimation() && !m_coloringPageChallengeProgress->isAnimating())
            m_coloringPageChallengeProgress->Animate();
        break;
    case State::SHOW_REWARD: ShowFinalReward(); break;
    case State::SHARE_IMAGE_START: ShowPanels(false); break;
    case State::SHARE_IMAGE: ShareImage(); break;
    default: break;
    }
}

void ColoringPageEventScreen::Update()
{
    EventScreen::Update();
    if (!m_live)
        return;
    UpdateTimerText();
    UpdateTutorialHandVisibility();
    m_timer += Time::unscaledDeltaTime();
    RunState();
    // A page that ends under the screen takes the screen with it: nothing painted or bought here may reach the next,
    // which may have started in the same look at the schedule.
    const Status status = coloring().status();
    // The status alone would miss a new page that is already ACTIVE; its different start time
    // gives it away.
    const bool ended = status == Status::OVER || status == Status::LOCKED || saved().startTime != m_pageStart;
    // Only IDLE leaves. A reward overlay or a share in progress finishes first, and as the test
    // runs each frame, the screen goes home once IDLE returns.
    if (m_state == State::IDLE && ended)
        LeaveHome();
}

void ColoringPageEventScreen::RunState()
{
    switch (m_state) {
    case State::IDLE:
        // m_timer was zeroed on entering IDLE, the moment the tooltip began to play, so it can be
        // measured against the length of the clip.
        if (m_showedFinishedTooltip && m_finishedTooltip->isActive()
            && m_timer >= m_finishedTooltip->Get<Animator>()->LengthOf(TOOLTIP_ANIM))
            m_finishedTooltip->setActive(false);
        break;
    case State::SHARE_IMAGE_START:
        // The panels were switched off on entering this state. The capture waits for
        // START_DURATION, so that it is taken with them gone.
        if (m_timer >= RevealShare::START_DURATION)
            SetState(State::SHARE_IMAGE);
        break;
    case State::SHARE_IMAGE:
        if (m_shareBusy.Step(m_timer)) {
            // ShowPanels also brings back the reward tracker that OnClickedShareButton hid; only
            // then is its drawer closed and input allowed again through IDLE.
            ShowPanels(true);
            m_rewardTracker->CloseRewardDrawer();
            SetState(State::IDLE);
        }
        break;
    default: break;
    }
}

void ColoringPageEventScreen::UpdateTimerText()
{
    // An ended page has no name left, and no time to count.
    if (saved().eventName.empty())
        m_timerText->setActive(false);
}

void ColoringPageEventScreen::UpdateTexts()
{
    m_currencyText->setText(fmt::format("{}", saved().currency.value()));
    const int colors = coloring().properties()->maxAmountOfColors();
    // The starting colour is not counted as unlocked: 5 saved ids with a palette of 20 show as 4
    // of 20.
    m_unlockedColorsText->setText(StringManager::FormatString(
        "coloringPageEventAmountUnlocked", static_cast<int>(saved().unlockedColorsId.size()) - 1, colors));
}

void ColoringPageEventScreen::UpdateNewColorButtons()
{
    // Exactly one of the three buttons is active. Fewer than 2 ids means nothing has been bought,
    // so the free one shows whatever the balance. Later the paid one needs both a colour left and
    // enough buckets, and in all other cases the disabled one stands in.
    const bool onlyStart = saved().unlockedColorsId.size() < 2;
    const bool canBuy = coloring().AreColorsLeftToBuy() && coloring().CanBuyColor();
    m_freeButton->setActive(onlyStart);
    m_newColorButton->setActive(!onlyStart && canBuy);
    m_disabledColorButton->setActive(!onlyStart && !canBuy);
}

void ColoringPageEventScreen::UpdateTutorialHandVisibility()
{
    // Checked each frame, so the hand appears once the help has been seen and goes away as soon as
    // the first colour replaces the free button.
    m_tutorialHand->setActive(m_freeButton->isActive() && saved().showedTutorialOverlay);
}

// The palette

void ColoringPageEventScreen::InitPalette()
{
    const std::vector<ColorsDetails>& palette = coloring().properties()->colorsDetails;
    m_colorElements.clear();
    // The number of slots is not fixed in code: the loop counts up from ColoringPageColorElement01
    // until a name is missing. The template's names therefore have to run without a gap, or the
    // slots after it are never set up.
    for (int slot = 1;; ++slot) {
        Object* child = m_colorsScrollRect->object().Find(fmt::format("ColoringPageColorElement{:02}", slot));
        if (!child)
            break;
        // The template holds room for the largest palette; a smaller one leaves its last slots away.
        const bool used = slot <= static_cast<int>(palette.size());
        child->setActive(used);
        if (!used || palette.empty())
            continue;
        const Ref<ColoringPageColorElement> swatch = child->Get<ColoringPageColorElement>();
        // The first palette colour is only a placeholder. Each slot starts locked and deaf to
        // taps, and UpdateAvailableColorsForUser then gives the unlocked ones their real colour.
        swatch->Init(
            palette.front(), [this](ColoringPageColorElement& tapped) { OnColorSelected(tapped); }, true, true);
        swatch->UpdateUnlockState(false);
        swatch->UpdateRegisterClick(false);
        m_colorElements.push_back(swatch);
    }
    UpdateAvailableColorsForUser();
}

void ColoringPageEventScreen::UpdateAvailableColorsForUser()
{
    const std::vector<int>& unlocked = saved().unlockedColorsId;
    // Slots follow the order of unlocking, not that of the palette: slot 0 holds the starting
    // colour and each purchase takes the next one. Ids beyond the last slot are not shown.
    for (size_t slot = 0; slot < unlocked.size() && slot < m_colorElements.size(); ++slot) {
        // A saved colour that the palette lacks keeps its slot locked.
        const ColorsDetails* color = coloring().properties()->FindColor(unlocked[slot]);
        if (!color)
            continue;
        m_colorElements[slot]->UpdateColor(*color);
        m_colorElements[slot]->UpdateUnlockState(true);
        m_colorElements[slot]->UpdateRegisterClick(true);
    }
}

void ColoringPageEventScreen::AddNewColorForUser(const ColorsDetails& color)
{
    // Relies on BoughtColor having added the colour already, so that the size is the new colour's
    // slot counted from 1: with 5 ids it is slot 5, element 4. Without such a slot the colour
    // stays bought but nothing is drawn.
    const size_t slot = saved().unlockedColorsId.size();
    if (slot < 1 || slot > m_colorElements.size())
        return;
    // Scrolled first, so that the slot is brought into view for its unlock animation.
    ScrollPaletteTo(static_cast<int>(slot));
    ColoringPageColorElement& swatch = *m_colorElements[slot - 1];
    swatch.UpdateColor(color);
    swatch.UpdateUnlockState(true);
    swatch.UpdateRegisterClick(true);
    swatch.PlayUnlockAnimation();
}

void ColoringPageEventScreen::ScrollPaletteTo(int slot)
{
    if (slot < 1 || slot > static_cast<int>(m_colorElements.size()))
        return;
    // Slots may just have been switched on or off. The layout is brought up to date so that the
    // scroll works from current positions.
    Layout::Update();
    if (const RectTransform* child = m_colorElements[static_cast<size_t>(slot - 1)]->object().Get<RectTransform>())
        ScrollViewHelper::ScrollToChildHorizontal(*m_colorsScrollRect, *child, ScrollViewHelper::CENTER);
}

void ColoringPageEventScreen::OnColorSelected(ColoringPageColorElement& tapped)
{
    if (!IsInputEnabled())
        return;
    // At most one swatch stays animated: the others are stopped on each tap, and the tapped one
    // toggles.
    for (const Ref<ColoringPageColorElement>& swatch : m_colorElements) {
        if (swatch.get() != &tapped) {
            swatch->StopIdleAnimation();
            continue;
        }
        // A tap on the colour already in use deselects it. The flag has to be checked too, since
        // the manager keeps the last colour after a deselection and its id would still match.
        if (coloring().hasSelectedColor() && coloring().currentSelectedColor().id == tapped.colorDetails().id) {
            tapped.StopIdleAnimation();
            coloring().setHasSelectedColor(false);
        } else {
            tapped.PlayIdleAnimation();
            coloring().SetCurrentColor(tapped.colorDetails());
        }
    }
}

// Buttons

bool ColoringPageEventScreen::ownsButton(std::string_view name) const
{
    return name == "InfoButton" || name == "ClaimButton";
}

bool ColoringPageEventScreen::IsLeaving(const std::string& /*name*/)
{
    if (m_live)
        m_rewardTracker->CloseRewardDrawer();
    return true;
}

void ColoringPageEventScreen::OnEventButtonClicked(const std::string& name)
{
    if (!m_live || !IsInputEnabled())
        return;
    if (name == "InfoButton") {
        OnInfoButtonClicked();
    } else if (name == "RefreshButton") {
        OnResetButtonClicked();
    } else if (name == "NewColorFreeButton" || name == "NewColorButton") {
        OnNewColorButtonClicked();
    } else if (name == "NewColorDisabledButton") {
        OnDisabledButtonClicked();
    } else if (name == "ShareButton") {
        OnClickedShareButton();
    } else if (name == "ClaimButton") {
        LeaveHome(true);
    }
}

void ColoringPageEventScreen::OnInfoButtonClicked()
{
    m_rewardTracker->CloseRewardDrawer();
    if (TutorialOverlay* overlay = object().GetInChildren<TutorialOverlay>())
        overlay->Animate();
}

void ColoringPageEventScreen::OnResetButtonClicked()
{
    m_rewardTracker->CloseRewardDrawer();
    // The painting is reset only when the popup closes without being cancelled.
    PopupManager::instance().Show(CLEAR_POPUP, {this, [this](bool canceled, const Params&) {
                                                    if (!canceled)
                                                        m_coloringManager->ResetColoring();
                                                }});
}

void ColoringPageEventScreen::OnNewColorButtonClicked()
{
    m_rewardTracker->CloseRewardDrawer();
    // The selection is dropped in the manager and on the swatches together, so that no swatch
    // looks chosen while taps on the page have no colour.
    coloring().setHasSelectedColor(false);
    for (const Ref<ColoringPageColorElement>& swatch : m_colorElements)
        swatch->StopIdleAnimation();
    // A new overlay is built for each opening and then given the colours that are still locked at
    // this moment.
    InstantiateChooseColorOverlay();
    m_chooseColorOverlay->Restart(coloring().GetAvailableColors());
}

void ColoringPageEventScreen::OnDisabledButtonClicked()
{
    m_rewardTracker->CloseRewardDrawer();
    // The tooltip asks for more buckets, which makes no sense when the balance suffices or the
    // palette is complete.
    if (coloring().CanBuyColor() || !coloring().AreColorsLeftToBuy())
        return;
    PlayTooltip(*m_collectMoreTooltip);
    const Ref<Object> tooltip = m_collectMoreTooltip;
    // The tooltip is switched off half a second before its clip ends: a 2 second clip hides after
    // 1.5. A clip shorter than half a second gives 0 instead of a negative delay.
    After(std::max(0.f, tooltip->Get<Animator>()->LengthOf(TOOLTIP_ANIM) - 0.5f),
        [tooltip] { tooltip->setActive(false); });
}

void ColoringPageEventScreen::OnClickedShareButton()
{
    m_rewardTracker->object().setActive(false);
    if (m_state == State::SHARE_IMAGE_START)
        return;
    AnalyticsManager::ReportEvent("uiInteraction",
        Json::Object({{"uiType", "button"}, {"uiName", "ColoringPageShare"}, {"uiLocation", object().name()}}));
    SetState(State::SHARE_IMAGE_START);
}

void ColoringPageEventScreen::InstantiateChooseColorOverlay()
{
    if (m_chooseColorOverlay) {
        // Unsubscribed before it is destroyed, so that the old overlay can no longer report a
        // colour and cause a purchase.
        m_chooseColorOverlay->OnOverlayClosing.Unsubscribe(this);
        m_chooseColorOverlay->object().Destroy();
    }
    m_chooseColorOverlay
        = Templates::Instantiate<ColoringPageChooseColorOverlay>(ROULETTE, *m_chooseColorOverlayContainer);
    m_chooseColorOverlay->Init();
    m_chooseColorOverlay->OnOverlayClosing.Subscribe(
        this, [this](const ColorsDetails& color) { OnClosedColorSelectionOverlay(color); });
    m_chooseColorOverlay->object().setActive(false);
}

void ColoringPageEventScreen::OnClosedColorSelectionOverlay(const ColorsDetails& color)
{
    // The roulette may close after its page has ended; what it picked then goes nowhere.
    if (!coloring().IsEventActive() || !coloring().AreColorsLeftToBuy())
        return;
    // The purchase comes first because everything after it reads the result: the buttons look at
    // the balance, the bar at the pending count, AddNewColorForUser at the number of ids and the
    // texts at both.
    coloring().BoughtColor(color);
    UpdateNewColorButtons();
    m_coloringPageChallengeProgress->Animate();
    AddNewColorForUser(color);
    SoundEffectManager::Play("coloringPageColorAppearOnPalette");
    UpdateTexts();
}

// Tiers and sharing

void ColoringPageEventScreen::ProgressBarFull(std::function<void()> done)
{
    // currentTier counts from 0 and the reward tables from 1. The table is rolled once and this
    // same list is granted and shown, so the player sees exactly what was given.
    const std::vector<Reward> rewards = coloring().GetRewards(saved().currentTier + 1);
    if (!coloring().CompleteTier(rewards)) {
        // Nothing was completed, so the bar is released at once; otherwise it would wait for a
        // callback that nobody makes.
        done();
        return;
    }
    m_rewardTracker->UpdateRewardStatus();
    // From here the feedback animation holds done, so this method does not call it itself.
    m_rewardReceiveFeedback->Animate(rewards, {this, [done] { done(); }}, {}, 0.5f, 1, std::string(TRANSACTION_NAME));
    // CompleteTier has already advanced the tier, so this is true for the completion of the last
    // one. That case goes to the reward overlay and skips the swap, as there is no next reward to
    // swap in.
    if (coloring().ReachedFinalTier()) {
        // Stored before SetState, which runs ShowFinalReward at once and takes the list from this
        // member.
        m_finalRewards = rewards;
        SetState(State::SHOW_REWARD);
        return;
    }
    FeedbackManager::instance().AddToFeedbackList(rewards);
    m_coloringPageChallengeProgress->PlayRewardSwap();
}

void ColoringPageEventScreen::ShowFinalReward()
{
    m_coloringPageChallengeProgress->Completed();
    // The tier and its rewards were granted in one save as it completed: the overlay only shows them.
    PlayReward(
        REWARD_OVERLAY, "", std::exchange(m_finalRewards, {}), [](const std::vector<Reward>&) {},
        [this] { SetState(State::IDLE); });
}

void ColoringPageEventScreen::ShowPanels(bool shown)
{
    m_topPanel->setActive(shown);
    m_topUIContainer->setActive(shown);
    m_bottomPanel->setActive(shown);
    // The watermark is the reverse of the panels: it is visible only while they are hidden for the
    // picture.
    m_watermark->setActive(!shown);
    if (shown)
        m_rewardTracker->object().setActive(true);
}

void ColoringPageEventScreen::ShareImage()
{
    // The layout is settled before the capture, so that the picture reflects the panels and
    // watermark switched since.
    Layout::Update();
    RevealShare::Share(Renderer::CaptureScreen(), "coloringPageEventShareImage", "coloringEvent.shareLink", this);
}

} // namespace rummage
