/*
 * Runs the juice bar screen as a state machine in which SetState starts each step and
 * RunStateFrame ends the timed ones. From IDLE a chosen card becomes m_currentOrder and goes
 * through the transition, the blend and the mix. The landing coins then start the bar fill, which
 * leads to a reward or back to EnterIdle, where the finished order is replaced. Order, prize and
 * tutorial progress live in the manager and the saved profile entry, so the screen rereads them at
 * each step instead of keeping its own copy.
 */
#include "features/events/orders/juicebar/JuiceBarScreen.h"

#include "app/TimeScalerManager.h"
#include "app/audio/HapticsManager.h"
#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "base/Clock.h"
#include "economy/rewards/TooltipRewards.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/pointer/Input.h"
#include "engine/values/Checked.h"
#include "features/events/common/Countdown.h"
#include "features/events/orders/juicebar/JuiceBarFlyingCoinsOverlay.h"
#include "features/events/orders/juicebar/JuiceBarManager.h"
#include "features/events/orders/juicebar/JuiceBarObjectiveCounterElement.h"
#include "features/events/orders/juicebar/JuiceBarObjectivesWalletElement.h"
#include "features/events/orders/juicebar/JuiceBarOrderElement.h"
#include "features/events/orders/juicebar/JuiceBarProgressBarFeedback.h"
#include "level/tutorials/TutorialOverlay.h"
#include "profile/Profile.h"

#include <fmt/core.h>

#include <cmath>

namespace rummage {
namespace {

using Status = JuiceBarStatus;
using Tutorial = JuiceBarTutorialState;

// These four clips also time their states: OnInit measures their lengths, and RunStateFrame moves
// on when the length has passed.
constexpr std::string_view TRANSITION_IN = "JuiceBarScreenTransitionIn";
constexpr std::string_view BLENDING_IN = "JuiceBarScreenBlendingIn";
constexpr std::string_view BLENDING_IDLE = "JuiceBarScreenBlendingIdle";
constexpr std::string_view BLENDING_MIX = "JuiceBarScreenBlendingMix";

// Object names that RefreshBlender looks up inside each of LIQUID_PLACES. A name that a place does
// not contain is skipped there.
constexpr std::string_view BASE_LIQUIDS[]
    = {"LiquidTopBase", "LiquidBodyBase", "LiquidBodyBase01", "LiquidBodyBase02", "LiquidStrawBase",
        "LiquidStrawFadeBase01", "LiquidStrawFadeBase02", "LiquidStrawFadeBase03", "LiquidStrawFadeBase04"};
constexpr std::string_view SHADOW_LIQUIDS[] = {"LiquidTopShadow", "LiquidBodyShadow"};
constexpr std::string_view SECONDARY_LIQUIDS[] = {"LiquidTopHighlight", "LiquidBodyHighlight"};
constexpr std::string_view LIQUID_PLACES[] = {"LiquidContainer", "Straw", "CupContainer"};

JuiceBarManager& juiceBar()
{
    return JuiceBarManager::instance();
}

ProfileJuiceBar& saved()
{
    return JuiceBarManager::entry();
}

// The position of an object with a rectangle is its pivot, which need not be in the middle, so the
// rectangle's centre is preferred.
float CenterX(const Object& object)
{
    const RectTransform* rect = object.Get<RectTransform>();
    return rect ? rect->worldRect().center().x : object.position().x;
}

} // namespace

// Opening

void JuiceBarScreen::OnInit()
{
    EventScreen::OnInit();
    m_animator = object().Get<Animator>();
    m_animator->OnStringEvent.Subscribe(this, &JuiceBarScreen::OnClipEvent);
    // The clip's integer is cast straight to the haptic type, so the numbers set in the clips must
    // match that enum's values.
    m_animator->OnIntEvent.Subscribe(this, [](int type) { HapticsManager::Play(static_cast<EHapticType>(type)); });
    m_progressFill = Bind<Graphic>("ProgressBarContainer/ProgressFill");
    m_tooltip = Bind("TooltipProgress");
    m_tooltipText = Bind<Text>("TooltipProgressText");
    m_currencyIcon = Bind("ProgressBarContainer/ObjectiveIcon");
    m_barFeedback = Bind<JuiceBarProgressBarFeedback>("ObjectiveIconContainer");
    m_flyingCoins = Bind<JuiceBarFlyingCoinsOverlay>("CoinsContainer");
    m_flyingCoins->Init();
    m_tutorialA = Bind<TutorialOverlay>("JuiceBarTutorialOverlayA");
    m_tutorialB = Bind<TutorialOverlay>("JuiceBarTutorialOverlayB");
    m_tutorialB->Init();

    // Presents and GetRewards count from 1, the array from 0: "Present01" is m_presents[0]. A
    // present without rewards gets no tooltip contents.
    for (int n = 1; n <= PRESENTS_AMOUNT; ++n) {
        m_presents[n - 1] = Bind(fmt::format("Present{:02}", n));
        std::vector<Reward> rewards = juiceBar().GetRewards(n);
        if (!rewards.empty())
            m_presents[n - 1]->Find("TooltipRewards")->Get<TooltipRewards>()->Init(rewards);
    }
    RefreshPresents();
    for (const JuiceBarFruit kind : JuiceBarManager::KINDS) {
        // The kinds' values are taken to start at 1, so FRUIT_1 lands at index 0 and belongs to
        // "ObjectiveWallet01".
        const auto index = static_cast<size_t>(kind) - 1;
        Object& wallet = *Bind(fmt::format("ObjectiveWallet0{}", index + 1));
        m_walletUIs[index] = wallet.Get<JuiceBarObjectivesWalletElement>();
        m_walletUIs[index]->Init(kind);
        m_walletCountersUIs[index] = wallet.Find("ObjectiveCounterContainer")->Get<JuiceBarObjectiveCounterElement>();
        m_walletCountersUIs[index]->Init(kind);
    }
    // Runs before the cards are initialised, so that an empty slot has had its chance of an order
    // by the time its card is set up.
    RefillSlots();
    for (int slot = 0; slot < JuiceBarManager::ORDERS_AMOUNT; ++slot) {
        m_orderUIs[slot] = Bind<JuiceBarOrderElement>(fmt::format("MissionCard0{}", slot + 1));
        m_orderUIs[slot]->Init({this, &JuiceBarScreen::OnCardChosen}, slot);
    }
    const auto lengthOf = [this](State state, std::string_view clip) {
        m_stateDuration[static_cast<size_t>(state)] = m_animator->LengthOf(clip);
    };
    lengthOf(State::SCREEN_TRANSITION_IN, TRANSITION_IN);
    lengthOf(State::SCREEN_BLENDING_IN, BLENDING_IN);
    lengthOf(State::SCREEN_BLENDING_IDLE, BLENDING_IDLE);
    lengthOf(State::SCREEN_BLENDING_MIX, BLENDING_MIX);
    // The moment within the mix clip at which the coins take off. OnTouch jumps to it when the
    // player skips the mix.
    m_flyCoinsTriggerTime = m_animator->EventTimeOf(BLENDING_MIX, "OnCoinsFly");
    m_stateDuration[static_cast<size_t>(State::COINS_FLY_DELAY)]
        = m_flyingCoins->animationDuration() - m_flyingCoins->triggerTime();
    RefreshBlender();
    PrepareTooltip();
}

void JuiceBarScreen::OnLanguageChanged(const std::string&)
{
    if (isActive())
        Refresh();
}

void JuiceBarScreen::RefreshVisual()
{
    saved().startPopupShown = true;
    Profile::Save();
    AdvanceTutorial(Tutorial::GENERATE_TUTORIAL_ORDER);
    // AdvanceTutorial refreshes the cards only when it leaves the first step. This call covers a
    // screen reopened further into the tutorial.
    RefreshTutorialCard();
    UpdateFill();
    Refresh();
    // Until the clock is ready there is no time left to report, so the countdown is given no
    // value.
    Bind<Countdown>("TimerText")->Follow([]() -> std::optional<TimeSpan> {
        if (!Clock::isReady())
            return std::nullopt;
        return juiceBar().timeLeft();
    });
    if (juiceBar().status() == Status::DONE)
        Bind<Countdown>("TimerText")->Finish(StringManager::GetString("juiceBarEventFinishedText"));
    SetState(State::FADING_IN);
}

void JuiceBarScreen::OnArrived()
{
    SetState(State::INTRO_ANIMATION);
    for (const Ref<JuiceBarObjectivesWalletElement>& wallet : m_walletUIs)
        wallet->PlayFalling(true);
    // A prize may already be waiting when the screen opens. It is shown first, and the bar fill
    // that follows it leads on to EnterIdle.
    if (juiceBar().CanClaimPrizes())
        ShowReward();
    else
        EnterIdle();
}

void JuiceBarScreen::Refresh()
{
    for (const Ref<JuiceBarOrderElement>& card : m_orderUIs)
        card->RefreshUI();
    for (size_t kind = 0; kind < m_walletUIs.size(); ++kind) {
        m_walletUIs[kind]->Refresh();
        m_walletCountersUIs[kind]->Refresh();
    }
}

// States

void JuiceBarScreen::SetState(State state)
{
    m_state = state;
    // Durations are measured from a state's start, so each entry restarts the timer, even when the
    // state is entered again.
    m_timer = 0;
    TimeScalerManager& scaler = TimeScalerManager::instance();
    switch (state) {
    case State::SCREEN_TRANSITION_IN:
        m_animator->Play(TRANSITION_IN);
        SoundEffectManager::Play("juiceBarInTransition");
        break;
    case State::SCREEN_TRANSITION_OUT:
        m_animator->Play("JuiceBarScreenTransitionOut");
        SoundEffectManager::Stop();
        SoundEffectManager::Play("juiceBarOutTransition");
        break;
    case State::SCREEN_BLENDING_IN:
        // Paired with OnSpeedupSequenceEnded, which is called by EnterIdle and on entering
        // FADING_OUT or DONE.
        scaler.OnSpeedupSequenceStarted();
        AdvanceTutorial(Tutorial::BLEND_ANIMATION);
        m_animator->Play(BLENDING_IN);
        SoundEffectManager::Play("juiceBarBlendIn");
        break;
    case State::SCREEN_BLENDING_IDLE:
        m_animator->Play(BLENDING_IDLE);
        AdvanceTutorial(Tutorial::TAP_BLEND_BUTTON);
        RefreshTutorialCard();
        // The order is completed before the mix plays, and with the time of the tap, so the
        // animation's length does not count against the speed bonus.
        juiceBar().CompleteOrder(m_currentOrder->slot, m_currentOrder->completeTime);
        HapticsManager::Play(EHapticType::SELECTION);
        // This state lasts no frame. The nested call has already updated the cards for the mix, so
        // returning here avoids running the rest for a state that is over.
        return SetState(State::SCREEN_BLENDING_MIX);
    case State::SCREEN_BLENDING_MIX:
        // Armed once per blend and consumed by UpdateAfterBlending, which two different paths may
        // reach.
        m_needUpdateUIAfterBlending = true;
        m_animator->Play(BLENDING_MIX);
        SoundEffectManager::Stop();
        SoundEffectManager::Play("juiceBarBlendMix");
        break;
    // Catches up if the clip's coin event has not yet refreshed the wallets. Otherwise the flag is
    // already down and nothing happens.
    case State::COINS_FLY_DELAY: UpdateAfterBlending(); break;
    case State::BAR_FILLS: StartBarFill(); break;
    case State::FADING_OUT:
    case State::DONE: scaler.OnSpeedupSequenceEnded(); break;
    default: break;
    }
    // Reached after every state change, so cards can be pressed only while the screen is idle.
    for (const Ref<JuiceBarOrderElement>& card : m_orderUIs)
        card->setInteractable(state == State::IDLE);
}

void JuiceBarScreen::EnterIdle()
{
    // Common end of arrival, bar fill and the first tutorial overlay. It swaps the finished order
    // for a new one only here, after all animations that still refer to m_currentOrder.
    SetState(State::IDLE);
    TimeScalerManager::instance().OnSpeedupSequenceEnded();
    m_animator->Rebind();
    if (saved().currentTutorialState == Tutorial::SHOW_ORDER_TUTORIAL_OVERLAY) {
        SetState(State::SHOW_TUTORIAL_A_OVERLAY);
        // When the overlay ends, the saved step moves on before EnterIdle runs again, so the
        // second pass skips this branch and reaches the order replacement that this pass leaves
        // undone.
        m_tutorialA->Animate({this, [this] {
                                  AdvanceTutorial(Tutorial::SHOW_ORDER_TUTORIAL_OVERLAY);
                                  EnterIdle();
                              }});
        return;
    }
    if (m_currentOrder) {
        // The slot is copied because m_currentOrder is cleared below. The slot is refilled before
        // its card is told to replace the order, and the blender is refreshed after the clearing
        // so that it shows no fruits.
        const int slot = m_currentOrder->slot;
        RefillSlots();
        m_orderUIs[slot]->ReplaceOrder();
        m_currentOrder.reset();
        RefreshBlender();
    }
    // The step is spent even if no card holds the tutorial order. Otherwise only the first
    // matching card shows its tooltip.
    if (saved().currentTutorialState == Tutorial::SHOW_SPEED_BONUS_TUTORIAL) {
        AdvanceTutorial(Tutorial::SHOW_SPEED_BONUS_TUTORIAL);
        for (const Ref<JuiceBarOrderElement>& card : m_orderUIs) {
            if (const OrderData* order = card->order(); order && order->isSpeedBonusTutorial()) {
                card->TryShowSpeedBonusTooltip();
                break;
            }
        }
    }
    BecomeIdle();
}

void JuiceBarScreen::Update()
{
    EventScreen::Update();
    // Touches are handled before the timer moves, so a skipped mix continues from the coin moment
    // in the same frame.
    if (Input::hasTouchBegun())
        OnTouch();
    m_timer += Time::deltaTime();
    RunStateFrame();
}

void JuiceBarScreen::RunStateFrame()
{
    // Reads m_state when called, so it compares the timer with the duration of whichever state is
    // current.
    const auto isDue = [this] { return m_timer >= m_stateDuration[static_cast<size_t>(m_state)]; };
    switch (m_state) {
    case State::IDLE:
        // The end of the event is acted on only when idle, so a running blend, bar fill or reward
        // finishes first.
        if (juiceBar().status() == Status::DONE || juiceBar().status() == Status::OVER) {
            SetState(State::FADING_OUT);
            LeaveHome();
        }
        break;
    case State::SCREEN_TRANSITION_IN:
        if (isDue())
            SetState(State::SCREEN_BLENDING_IN);
        break;
    case State::SCREEN_BLENDING_IN:
        if (isDue())
            SetState(State::SCREEN_BLENDING_IDLE);
        break;
    // The coins may land before the clip ends. OnCoinsArrived has then already moved on to
    // BAR_FILLS, and this case is not reached. COINS_FLY_DELAY itself has no timer here and waits
    // for that callback.
    case State::SCREEN_BLENDING_MIX:
        if (isDue())
            SetState(State::COINS_FLY_DELAY);
        break;
    case State::BAR_FILLS: RunBarFill(); break;
    default: break;
    }
}

bool JuiceBarScreen::IsInputEnabled() const
{
    // The second tutorial overlay opens without changing the state, so it has to be checked
    // separately.
    return EventScreen::IsInputEnabled() && m_state == State::IDLE && !m_tutorialB->isActive();
}

void JuiceBarScreen::OnLeaving()
{
    SetState(State::FADING_OUT);
    SoundEffectManager::Stop();
    // The end popup is marked as shown only when the player leaves a finished event, not on every
    // exit.
    if (juiceBar().status() == Status::DONE) {
        saved().endPopupShown = true;
        Profile::Save();
    }
}

// Blending an order

void JuiceBarScreen::OnCardChosen(int slot)
{
    // The manager's check comes before the lookup because the order is dereferenced without a null
    // test.
    if (!IsInputEnabled() || !juiceBar().CanCompleteOrder(slot))
        return;
    const OrderData& order = *juiceBar().GetOrder(slot);
    // The bonus end is copied because the order will be completed long before the clip's ring
    // event needs it. The time of the tap decides whether the bonus still applies.
    m_currentOrder = CurrentOrder{slot, Clock::utcNow(), order.speedBonusEndTime};
    AdvanceTutorial(Tutorial::TAP_ADD_BUTTON);
    // Has to run while the slot still holds the order, since the fruits shown in the blender are
    // read from it.
    RefreshBlender();
    SetState(State::SCREEN_TRANSITION_IN);
}

void JuiceBarScreen::OnClipEvent(const std::string& name)
{
    // The names must match the events placed in the clips. A name not listed here is ignored.
    if (name == "OnCoinsFly") {
        UpdateAfterBlending();
        m_flyingCoins->Animate(m_currencyIcon->position(), {this, &JuiceBarScreen::OnCoinsArrived});
    } else if (name == "OnX2RingAppeared") {
        if (m_currentOrder && m_currentOrder->completeTime < m_currentOrder->speedBonusEndTime)
            SoundEffectManager::Play("juiceBarBlenderRingIn");
    } else if (name == "OnFruitLanded") {
        HapticsManager::Play(EHapticType::LIGHT_IMPACT);
    } else if (name == "OnLidClosed") {
        HapticsManager::Play(EHapticType::SOFT_IMPACT);
    }
}

void JuiceBarScreen::UpdateAfterBlending()
{
    // Lowers the flag as it tests it, so the clip event and the COINS_FLY_DELAY state together
    // cause one refresh per blend.
    if (!std::exchange(m_needUpdateUIAfterBlending, false))
        return;
    for (size_t kind = 0; kind < m_walletUIs.size(); ++kind) {
        m_walletCountersUIs[kind]->Refresh();
        m_walletUIs[kind]->PlayFalling(false);
    }
    for (const Ref<JuiceBarOrderElement>& card : m_orderUIs) {
        // The blended card is left alone, because EnterIdle replaces its order later.
        if (!m_currentOrder || card->slot() != m_currentOrder->slot)
            card->RefreshUI();
    }
}

void JuiceBarScreen::OnCoinsArrived()
{
    m_barFeedback->Animate({});
    // Coins can land during the mix or after it. In any other state the arrival only pulses the
    // icon, so a bar fill that is already running is not restarted.
    if (m_state == State::COINS_FLY_DELAY || m_state == State::SCREEN_BLENDING_MIX)
        SetState(State::BAR_FILLS);
}

void JuiceBarScreen::OnTouch()
{
    for (const Touch& touch : Input::touches()) {
        // Touches that began on a control belong to that control. Only the first other new touch
        // is handled in a frame.
        if (touch.phase != Touch::Phase::BEGAN || touch.beganOnControl)
            continue;
        for (const Ref<JuiceBarOrderElement>& card : m_orderUIs)
            card->HideSpeedBonusTooltip();
        const float length = m_stateDuration[static_cast<size_t>(State::SCREEN_BLENDING_MIX)];
        // A tap skips the mix only until the coins take off. Setting the timer to that moment
        // makes this test fail for the next tap, and the length check guards the division below.
        if (m_state == State::SCREEN_BLENDING_MIX && m_timer < m_flyCoinsTriggerTime && length > 0) {
            m_timer = m_flyCoinsTriggerTime;
            // The start is given as a share of the clip: an event at 3 seconds of a 4-second clip
            // gives 0.75.
            m_animator->Play(BLENDING_MIX, m_flyCoinsTriggerTime / length);
            OnClipEvent("OnCoinsFly");
        }
        return;
    }
}

void JuiceBarScreen::RefillSlots()
{
    // Without a ready clock the slots are updated with the earliest date. Slots that hold an order
    // are not touched.
    const DateTime now = Clock::isReady() ? Clock::utcNow() : DateTime::MIN;
    for (int slot = 0; slot < JuiceBarManager::ORDERS_AMOUNT; ++slot) {
        if (!juiceBar().GetOrder(slot))
            juiceBar().UpdateOrder(slot, now);
    }
}

// The bar

float JuiceBarScreen::VisualFill(float progress) const
{
    // Stretches progress so that the fill reaches a present exactly when its goal is met, with
    // straight lines between presents. On a bar from 0 to 100 with two tiers, a present at 50 and
    // its goal at 0.2 of the final one, progress 0.1 fills 0.25, 0.2 fills 0.5 and 0.6 fills 0.75.
    const Rect bar = m_progressFill->object().Get<RectTransform>()->worldRect();
    const float left = bar.min.x;
    const float right = bar.max.x;
    const int final = saved().finalGoal();
    const int tiers = std::min(juiceBar().tiersCount(), PRESENTS_AMOUNT);
    if (final < 1 || right <= left || tiers < 1)
        return 0;
    float lastX = left;
    float lastGoal = 0;
    for (int tier = 0; tier < tiers; ++tier) {
        // The last tier is pinned to full progress and the bar's right edge, wherever its present
        // stands.
        const float goal = tier == tiers - 1 ? 1.0f : static_cast<float>(juiceBar().GetGoal(tier)) / final;
        const float x = tier == tiers - 1 ? right : CenterX(*m_presents[tier]);
        if (progress <= goal) {
            // A goal that does not rise above the previous one would divide by zero, so it counts
            // as fully reached.
            const float share = goal > lastGoal ? (progress - lastGoal) / (goal - lastGoal) : 1.0f;
            return std::clamp((lastX + (x - lastX) * share - left) / (right - left), 0.0f, 1.0f);
        }
        lastX = x;
        lastGoal = goal;
    }
    return 1;
}

void JuiceBarScreen::UpdateFill()
{
    const int final = saved().finalGoal();
    m_progressFill->setFillAmount(
        final < 1 ? 0 : VisualFill(static_cast<float>(saved().currentProgress()) / static_cast<float>(final)));
    PrepareTooltip();
}

void JuiceBarScreen::PrepareTooltip()
{
    int next = 0;
    // Looks for the first tier whose prize is available. If there is none, the goal of the first
    // tier is shown.
    while (next < PRESENTS_AMOUNT && !juiceBar().IsPrizeAvailable(next) && next < juiceBar().tiersCount())
        ++next;
    m_tooltipNeed = juiceBar().GetGoal(juiceBar().IsPrizeAvailable(next) ? next : 0);
    // Both values start level, so the text stays still until a bar fill moves it.
    m_tooltipValue = m_tooltipValueInitial = static_cast<float>(saved().currentProgress());
    ShowTooltipText();
}

void JuiceBarScreen::ShowTooltipText()
{
    // Rounded up while counting, so 12.3 of 50 reads "13/50".
    m_tooltipText->setText(fmt::format("{}/{}", CeilToInt(m_tooltipValue), m_tooltipNeed));
}

void JuiceBarScreen::StartBarFill()
{
    // Drops callbacks still pending from the coins and the pulse, so that neither reports into a
    // fill that has begun.
    m_flyingCoins->ClearFinishCallback();
    m_barFeedback->ClearFinishCallback();
    const int final = std::max(saved().finalGoal(), 1);
    const int claimable = saved().prizesClaimed;
    // Stops at the next claimable goal instead of running past it. With goals of 100 and 250 and
    // progress of 300, the bar halts at 100 for a prize, at 250 for the next, and then goes on to
    // 300.
    const int target = juiceBar().CanClaimPrize(claimable) ? juiceBar().GetGoal(claimable) : saved().currentProgress();
    m_startFillAmount = m_progressFill->fillAmount();
    m_endFillAmount = VisualFill(std::clamp(static_cast<float>(target) / final, 0.0f, 1.0f));
    // Despite its name the constant is the time for a whole bar: at 2, a rise of 0.25 takes half a
    // second. A target behind the current fill gives 0, not a negative duration.
    m_stateDuration[static_cast<size_t>(State::BAR_FILLS)]
        = std::max(m_endFillAmount - m_startFillAmount, 0.0f) * FILL_PROGRESS_SPEED;
    m_tooltipValueInitial = m_tooltipValue;
    SoundEffectManager::Play("juiceBarBarFill");
}

void JuiceBarScreen::RunBarFill()
{
    const float duration = m_stateDuration[static_cast<size_t>(State::BAR_FILLS)];
    // A fill with no distance to cover finishes in its first frame, without dividing by zero.
    const float t = duration > 0 ? std::min(m_timer / duration, 1.0f) : 1.0f;
    m_progressFill->setFillAmount(std::lerp(m_startFillAmount, m_endFillAmount, t));
    m_tooltipValue = std::lerp(m_tooltipValueInitial, static_cast<float>(saved().currentProgress()), t);
    ShowTooltipText();
    if (t < 1)
        return;
    PrepareTooltip();
    // ShowReward returns to BAR_FILLS when it ends, so several waiting prizes are worked through
    // in turn before the screen goes idle.
    if (juiceBar().CanClaimPrizes())
        return ShowReward();
    UpdateFill();
    EnterIdle();
}

void JuiceBarScreen::RefreshPresents()
{
    for (int index = 0; index < PRESENTS_AMOUNT; ++index)
        m_presents[index]->Find("Gift")->setActive(juiceBar().IsPrizeAvailable(index));
}

void JuiceBarScreen::ShowReward()
{
    SetState(State::SHOW_REWARD_OVERLAY);
    int number = 1;
    // Numbers count from 1 here, while CanClaimPrize counts from 0. The search stops at the last
    // present even if that one was not confirmed.
    while (number < PRESENTS_AMOUNT && !juiceBar().CanClaimPrize(number - 1))
        ++number;
    // The first callback claims the prize and updates the gifts. The second resumes the bar fill,
    // which picks its new target from the number of prizes claimed.
    PlayReward(
        REWARD_OVERLAY, fmt::format("JuiceBarGift{}", number), juiceBar().GetRewards(number),
        [this](const std::vector<Reward>& rewards) {
            juiceBar().ClaimPrize(rewards);
            RefreshPresents();
        },
        [this] { SetState(State::BAR_FILLS); });
}

// Buttons

void JuiceBarScreen::OnEventButtonClicked(const std::string& name)
{
    // Nine characters are "Present" and two digits, as in "Present01". Stopping the other tooltips
    // leaves one open at a time.
    if (name.starts_with("Present") && name.size() == 9) {
        for (int index = 0; index < PRESENTS_AMOUNT; ++index) {
            TooltipRewards& tooltip = *m_presents[index]->Find("TooltipRewards")->Get<TooltipRewards>();
            if (m_presents[index]->name() == name)
                tooltip.Animate();
            else
                tooltip.Stop();
        }
    } else if (name == "MissionsInfoButton") {
        ShowTutorialB();
    } else if (name == "ProgressBar") {
        // Brings the text up to the saved progress before the tooltip appears.
        PrepareTooltip();
        m_tooltip->setActive(true);
    }
}

void JuiceBarScreen::ShowTutorialB()
{
    m_tutorialB->Animate();
}

// The blender

void JuiceBarScreen::RefreshBlender()
{
    JuiceBarColorGroup colors;
    // There is no order when nothing is being blended. The items are then hidden, the colours stay
    // at their white default and the single cup is shown.
    const OrderData* order = m_currentOrder ? juiceBar().GetOrder(m_currentOrder->slot) : nullptr;
    const std::vector<FruitAmount> none;
    const std::vector<FruitAmount>& fruits = order ? order->properties.items : none;
    // Shares the places evenly among the kinds and ignores the amounts asked for. With 9 places
    // and 2 kinds each gets 4, and the ninth finds no fruit and is hidden. More kinds than places
    // give 0, which is tested before dividing by it.
    const int perKind = fruits.empty() ? 0 : BLENDER_MAX_ITEMS_COUNT / Count(fruits);
    std::optional<int> group;
    for (int slot = 0; slot < BLENDER_MAX_ITEMS_COUNT; ++slot) {
        Object& item = *Bind(fmt::format("BlendingContainer/JuiceBarWalletObjectiveItem{:02}", slot + 1));
        const FruitAmount* fruit = perKind > 0 ? TryAt(fruits, slot / perKind) : nullptr;
        const VisualItemProperties* look = fruit ? juiceBar().fruit(fruit->type) : nullptr;
        item.setActive(look != nullptr);
        if (!look)
            continue;
        // The juice takes its colours from the lowest group index among the fruits shown: groups 2
        // and 0 give 0.
        group = std::min(group.value_or(look->colorGroup), look->colorGroup);
        for (int icon = 1; icon <= BLENDER_MAX_ICONS_COUNT; ++icon) {
            item.Find(fmt::format("ObjectiveItemCube{:02}", icon))
                ->Get<Image>()
                ->setPicture(fmt::format("{}/{}", look->tumbleIconPath, icon));
        }
    }
    if (group)
        colors = juiceBar().properties()->ColorGroup(*group);

    // Compares the time of the tap, not the present time, so the doubled look cannot change while
    // the animation runs.
    const bool isDoubled = m_currentOrder && m_currentOrder->completeTime < m_currentOrder->speedBonusEndTime;
    Bind("MultiplierIcon")->setActive(isDoubled);
    Bind("CupContainer/MultiplierContainer")->setActive(isDoubled);
    Bind("CupContainer/SingleContainer")->setActive(!isDoubled);

    const auto paint = [this](std::span<const std::string_view> names, Color32 color) {
        for (const std::string_view place : LIQUID_PLACES) {
            const Ref<Object> container = Find(place);
            if (!container)
                continue;
            for (const std::string_view name : names) {
                if (Object* found = container->Find(name)) {
                    Graphic& graphic = *found->Get<Graphic>();
                    // Only the hue is replaced. The transparency set in the scene is kept, so that
                    // faded parts of the liquid stay faded.
                    const float alpha = graphic.color().a;
                    graphic.setColor(Color(color.r / 255.f, color.g / 255.f, color.b / 255.f, alpha));
                }
            }
        }
    };
    paint(BASE_LIQUIDS, colors.base);
    paint(SHADOW_LIQUIDS, colors.shadow);
    paint(SECONDARY_LIQUIDS, colors.secondary);
}

// The tutorial

void JuiceBarScreen::AdvanceTutorial(JuiceBarTutorialState from)
{
    // Moves on only from the step the caller names, so the blending code can report its steps
    // every time without disturbing a tutorial that is elsewhere or done. The next step is the
    // next enum value, so the order of that enum is the order of the tutorial.
    JuiceBarTutorialState& state = saved().currentTutorialState;
    if (state != from)
        return;
    if (state != Tutorial::DONE)
        state = static_cast<Tutorial>(static_cast<int>(state) + 1);
    Profile::Save();
    if (from == Tutorial::GENERATE_TUTORIAL_ORDER)
        RefreshTutorialCard();
}

void JuiceBarScreen::RefreshTutorialCard()
{
    // Relies on the enum's order too: every step before the first overlay counts as running.
    const bool isRunning = saved().currentTutorialState < Tutorial::SHOW_ORDER_TUTORIAL_OVERLAY;
    for (const Ref<JuiceBarOrderElement>& card : m_orderUIs) {
        // The cards are bound late in OnInit, so an entry may still be empty.
        if (!card)
            continue;
        const OrderData* order = card->order();
        const bool isTutorial = isRunning && order && order->isOrderTutorial();
        // Only a card whose tutorial mark changes is redrawn.
        if (card->isOrderTutorial() != isTutorial) {
            card->setOrderTutorial(isTutorial);
            card->RefreshUI();
        }
    }
}

} // namespace rummage
