/*
 * Runs one break as a state machine: Show builds the hits and enters IN, Update moves the state on
 * by clips and timers, and taps or a skip lead it to BROKEN. The counter runs beside the states:
 * PlayHit queues an amount, the flying candy's clip event takes it off the queue, and a coroutine
 * counts the text up. BROKEN lasts until the launched candy objects are gone, and EXIT then
 * reports m_walletAmount to the callback. Init must run before Show, since it binds the wallet
 * text and the buttons.
 */
#include "features/events/orders/pinata/PinataBreakOverlay.h"

#include "analytics/AnalyticsManager.h"
#include "app/TimeScalerManager.h"
#include "app/audio/MusicManager.h"
#include "app/audio/SoundEffect.h"
#include "app/audio/SoundEffectManager.h"
#include "app/windows/PopupManager.h"
#include "engine/Application.h"
#include "engine/Settings.h"
#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/pointer/Input.h"
#include "engine/values/Checked.h"
#include "engine/values/Random.h"
#include "features/events/orders/pinata/PinataPartyManager.h"
#include "profile/Profile.h"
#include "profile/events/ProfilePinataParty.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {
namespace {

constexpr int CRACKS_SHOWN = 3;
constexpr float MUSIC_FADE = 0.5f;
constexpr std::string_view SKIP_CLIP = "PinataPartyPinataSkip";
constexpr std::string_view TOOLTIP_CLIP = "In";
/// A tip is put away this long before its clip ends, once it has faded.
constexpr float TOOLTIP_HIDE_EARLIER = 0.5f;

ProfilePinataParty& saved()
{
    return PinataPartyManager::entry();
}

std::string PinataName(int pinataNum)
{
    return fmt::format("Pinata{:02}", pinataNum);
}

// The explosion has no size of its own here and falls through to the last sound.
std::string_view CandySound(std::string_view size)
{
    if (size == "Small")
        return "PinataCandy1";
    if (size == "Medium")
        return "PinataCandy3";
    if (size == "Large")
        return "PinataCandy8";
    if (size == "ExtraLarge")
        return "PinataCandy15";
    return "PinataOut";
}

} // namespace

void PinataBreakOverlay::Init()
{
    m_walletText = Bind<Text>("WalletAmountText");
    Bind<Button>("WalletContainer")->OnClick.Subscribe(this, [this] { PopTooltip("TooltipTap"); });
    // The text must take raycasts, or OpenHelpLinkIfPressed would not find it under the finger.
    Bind<Text>("TooltipInfo/TooltipText")->setRaycastTarget(true);
    Bind<Button>("SkipButton")->OnClick.Subscribe(this, &PinataBreakOverlay::OnSkipClicked);
    for (int n = 1; n <= PinataPartyManager::PINATAS_AMOUNT; ++n) {
        // The handlers of all pinatas stay subscribed across breaks, so each one checks that its
        // pinata is the one in play.
        Bind<Button>(PinataName(n) + "/TouchArea")->OnClick.Subscribe(this, [this, n] {
            if (n == m_activePinataNum)
                OnTap();
        });
        Bind<Animator>(PinataName(n))->OnStringEvent.Subscribe(this, [this](const std::string& event) {
            if (event == "skipWalletTriggered" && m_state == State::SKIPPED)
                skipWalletTriggered();
        });
    }
    SetState(State::INITED);
}

Animator& PinataBreakOverlay::pinata() const
{
    return *Bind<Animator>(PinataName(m_activePinataNum));
}

// A break

void PinataBreakOverlay::Show(int pinataNum, int rewardAmount, ClosedCallback onClosed)
{
    // Leftovers of an earlier break go first: an amount still queued would be credited to the
    // first candy of this one.
    m_walletAmountToRegister.clear();
    for (const Ref<Animator>& candy : m_activeCandyAnimator) {
        if (candy)
            candy->object().Destroy();
    }
    m_activeCandyAnimator.clear();
    m_timer = 0;
    m_lastHitWasXL = false;
    m_currentHitIndex = 0;
    m_cracksAmountFilled = 0;
    m_activePinataNum = std::clamp(pinataNum, 1, PinataPartyManager::PINATAS_AMOUNT);
    m_onClosed = std::move(onClosed);
    m_totalRewardAmount = rewardAmount;
    m_hits = PinataHits::Build(rewardAmount, m_activePinataNum, Random::shared());
    m_walletAmount = 0;
    // A stopped coroutine does not reach its own EndCountUp, so the speed-up it began is ended
    // here.
    if (m_countUp) {
        StopCoroutine(m_countUp);
        EndCountUp();
    }

    Bind<Button>("SkipButton")->setInteractable(true);
    for (int n = 1; n <= PinataPartyManager::PINATAS_AMOUNT; ++n)
        Bind(PinataName(n))->setActive(n == m_activePinataNum);
    for (int crack = 1; crack <= CRACKS_SHOWN; ++crack) {
        if (Object* group = pinata().object().Find(fmt::format("CrackContainer{:02}", crack)))
            group->setActive(false);
        Bind<Graphic>(fmt::format("ProgressBarContainer/ProgressBar{:02}/ProgressFill", crack))->setFillAmount(0);
    }
    Bind("TutorialContainer")->setActive(false);
    m_walletText->setText("0");
    MusicManager::CrossFade("PinataBreakOverlayLoop", MUSIC_FADE);
    SetState(State::IN);
}

void PinataBreakOverlay::SetState(State state)
{
    m_state = state;
    m_timer = 0;
    switch (state) {
    case State::INITED:
        object().setActive(false);
        Bind("ProgressBarContainer")->setActive(true);
        break;
    case State::IN: {
        object().setActive(true);
        ProfilePinataParty& party = saved();
        // Read before the flag is set below, so the very first break offers no skip button even if
        // the event allows one.
        Bind("SkipButton")->setActive(party.cachedSkipButtonActive && party.ftueBreakPinataEntered);
        bool changed = false;
        // Entering the scene with pinata 1 is what uses up the free pinata, not breaking it.
        if (m_activePinataNum == 1 && !party.freePinataUsed)
            changed = party.freePinataUsed = true;
        if (!party.ftueBreakPinataEntered)
            changed = party.ftueBreakPinataEntered = true;
        if (changed)
            Profile::Save();
        pinata().Play("In");
        SoundEffectManager::Play("PinataIn");
        break;
    }
    case State::IDLE:
        Bind("TutorialContainer")->setActive(true);
        pinata().Play("Idle");
        // IDLE is entered again after taps, so a loop that is still playing is kept rather than
        // doubled.
        if (!m_idleLoop)
            m_idleLoop = SoundEffectManager::Play("PinataIdle", {.loop = true});
        break;
    // Nothing is played here; Update waits for the animator to finish its "Out" state.
    case State::EXIT: break;
    case State::SKIPPED:
        Bind("SkipButton")->setActive(false);
        Bind("ProgressBarContainer")->setActive(false);
        pinata().Play("Skip");
        StopIdleLoop();
        SoundEffectManager::Play("PinataSkip");
        Bind("TutorialContainer")->setActive(false);
        break;
    default: break;
    }
}

void PinataBreakOverlay::Update()
{
    // Unscaled, so a hurried game does not shorten these waits. SetState resets m_timer but not
    // m_sinceXL, which has to run on across states.
    const float delta = Time::unscaledDeltaTime();
    m_timer += delta;
    m_sinceXL += delta;
    // A destroyed candy leaves an empty reference. Dropping those lets BROKEN take an empty list
    // to mean that all candies have gone.
    std::erase_if(m_activeCandyAnimator, [](const Ref<Animator>& candy) { return !candy; });
    OpenHelpLinkIfPressed();
    switch (m_state) {
    case State::IN:
        // Taps are accepted from 60% of the entrance clip on, without waiting for its end.
        if (!pinata().IsIn("In") || pinata().normalizedTime() > 0.6f)
            SetState(State::IDLE);
        break;
    case State::TAPPED:
        if (m_timer >= pinata().LengthOf(m_lastTapAnimName))
            SetState(State::IDLE);
        break;
    case State::BROKEN:
        if (m_activeCandyAnimator.empty())
            SetState(State::EXIT);
        break;
    case State::EXIT:
        if (pinata().IsIn("Out") && pinata().isDone()) {
            // Both are copied before the state changes: INITED deactivates the overlay, and a
            // callback that calls Show again would replace m_onClosed while it was still running.
            const ClosedCallback closed = m_onClosed;
            const int candies = m_walletAmount;
            SetState(State::INITED);
            MusicManager::CrossFade("loop", MUSIC_FADE);
            closed(candies, m_activePinataNum);
        }
        break;
    case State::SKIPPED:
        // The skip joins the normal ending here, and BROKEN then waits for the burst launched
        // during the clip.
        if (m_timer >= pinata().LengthOf(SKIP_CLIP))
            SetState(State::BROKEN);
        break;
    default: break;
    }
}

// Tapping on during a tap's clip plays the next hit at once. A tap within half a second of an
// extra large hit plays nothing, but still restarts the timer that leads back to IDLE.
void PinataBreakOverlay::OnTap()
{
    if (m_state != State::IDLE && m_state != State::TAPPED)
        return;
    m_state = State::TAPPED;
    m_timer = 0;
    // An index equal to the count is the breaking tap, so only a greater one means that all is
    // played: with 7 hits, 0 to 6 are hits, 7 breaks and 8 is past the end.
    const bool allPlayed = m_currentHitIndex > Count(m_hits.hits);
    const bool waitingAfterXL = m_lastHitWasXL && m_sinceXL < DELAY_TIME_AFTER_XL_HIT;
    if (!allPlayed && !waitingAfterXL)
        PlayHit();
}

// Plays the hit at m_currentHitIndex, or the breaking tap once the hits are used up. The amount is
// queued before its candy is launched, so that the arrival finds it.
void PinataBreakOverlay::PlayHit()
{
    Bind("TutorialContainer")->setActive(false);
    const int tap = Random::shared().Range(1, 4);
    const bool isBreaking = m_currentHitIndex >= Count(m_hits.hits);
    int candies = isBreaking ? m_hits.lastCrack : AtClamped(m_hits.hits, m_currentHitIndex);
    std::string size(PinataHits::SizeOf(candies));
    // Judged by the candies, before a breaking tap replaces the size with "Explosion".
    m_lastHitWasXL = size == "ExtraLarge";
    if (m_lastHitWasXL)
        m_sinceXL = 0;
    std::string animState = fmt::format("Tap{:02}", tap);
    if (isBreaking) {
        Crack();
        m_state = State::BROKEN;
        // One name serves as both the animator state and the candy template, so the breaking tap
        // launches a burst even when lastCrack is 0.
        size = animState = "Explosion";
    } else if (candies == 0) {
        Crack();
    }
    // This is the clip's name, used by Update to look up its length; animState is the animator's
    // state name for the same tap.
    m_lastTapAnimName = fmt::format("PinataPartyPinataTap{:02}", tap);
    if (candies > 0)
        m_walletAmountToRegister.push_back(candies);
    pinata().Play(animState);
    StopIdleLoop();
    SoundEffectManager::Play(isBreaking ? "PinataOut" : fmt::format("PinataTap{}", tap));
    // A cracking hit has an empty size and launches no candy.
    if (!size.empty())
        LaunchCandy(size);
    ++m_currentHitIndex;
}

// Called for the two cracking hits and again for the breaking tap. That third call fills the third
// bar but does not flash, as it is past CRACKS_AMOUNT.
void PinataBreakOverlay::Crack()
{
    ++m_cracksAmountFilled;
    if (m_cracksAmountFilled <= PinataHits::CRACKS_AMOUNT)
        Bind<Animator>("PinataCracksOverlay")->Play("Flash");
    if (Graphic* fill
        = Find<Graphic>(fmt::format("ProgressBarContainer/ProgressBar{:02}/ProgressFill", m_cracksAmountFilled)).get())
        fill->setFillAmount(1);
    if (Object* group = pinata().object().Find(fmt::format("CrackContainer{:02}", m_cracksAmountFilled)))
        group->setActive(true);
}

void PinataBreakOverlay::LaunchCandy(std::string_view size)
{
    const std::string name = fmt::format("PinataPartyObjective{}", size);
    const Ref<Object> candy = Templates::Instantiate(name, *Bind("ObjectivesContainer"));
    StopIdleLoop();
    SoundEffectManager::Play(CandySound(size));
    if (size == "Explosion")
        MusicManager::CrossFade("loop", MUSIC_FADE);
    if (size == "ExtraLarge" && (m_state == State::BROKEN || m_state == State::SKIPPED))
        m_lastHitWasXL = false;
    // Without an animator there is no flight to wait for, so the candy is not put on the list that
    // holds up BROKEN.
    Animator* animator = candy ? candy->Get<Animator>() : nullptr;
    if (!animator)
        return;
    animator->OnStringEvent.Subscribe(this, [this](const std::string& event) {
        if (event == "OnCoinReached")
            OnCandyArrived();
    });
    const std::string flight = fmt::format("Fly{}", size);
    animator->Play(flight);
    m_activeCandyAnimator.emplace_back(animator);
    // On the clock of its clip, which a hurried game does not speed up: it must land before it goes.
    AfterUnscaled(animator->LengthOf(flight), [candy] {
        if (candy)
            candy->Destroy();
    });
}

// Amounts are credited in the order of the taps, whichever candy lands first. The queue is empty
// for a burst of 0 candies and for candies that land after a skip has counted the whole.
void PinataBreakOverlay::OnCandyArrived()
{
    if (m_walletAmountToRegister.empty())
        return;
    const int amount = m_walletAmountToRegister.front();
    m_walletAmountToRegister.pop_front();
    // CountUpTo starts from m_walletAmount, so the field is raised only afterwards: with 12 in the
    // wallet and 5 landing, the text runs from 12 to 17.
    CountUpTo(m_walletAmount + amount);
    m_walletAmount += amount;
    Bind<Animator>("WalletContainer")->Play("Feedback");
}

void PinataBreakOverlay::CountUpTo(int amount)
{
    StopCoroutine(m_countUp);
    m_countUp = StartCoroutine(CountUp(m_walletAmount, amount));
}

Coroutine PinataBreakOverlay::CountUp(int from, int to)
{
    // A tap hurries the count, as it does every long reward animation.
    TimeScalerManager& scaler = TimeScalerManager::instance();
    scaler.OnSpeedupSequenceStarted();
    // Waits are in real time, but elapsed grows by the time scale, so a scale of 2 takes about
    // half the steps. Going from 10 to 20, the text shows 15 at 0.25 seconds. The cap on t makes
    // the last step land exactly on the target.
    for (float elapsed = 0; elapsed < COUNT_UP_DURATION;) {
        co_await WaitUnscaledSeconds(COUNT_UP_STEP);
        elapsed += COUNT_UP_STEP * scaler.timeScale();
        const float t = std::min(elapsed / COUNT_UP_DURATION, 1.0f);
        m_walletText->setText(
            std::to_string(TruncateToInt(static_cast<float>(from) + static_cast<float>(to - from) * t)));
    }
    EndCountUp();
}

void PinataBreakOverlay::EndCountUp()
{
    // An empty m_countUp means that no count is running; OnDisable and Show rely on it to avoid
    // ending the speed-up twice.
    m_countUp = {};
    TimeScalerManager::instance().OnSpeedupSequenceEnded();
}

void PinataBreakOverlay::OnDisable()
{
    // A count cut short by the overlay's closing must not leave the game hurried.
    if (m_countUp) {
        m_walletText->setText(std::to_string(m_walletAmount));
        EndCountUp();
    }
}

// Tips

void PinataBreakOverlay::PopTooltip(std::string_view path)
{
    Object& tooltip = *Bind(path);
    tooltip.setActive(true);
    Animator* animator = tooltip.Get<Animator>();
    if (!animator)
        return;
    animator->Play(TOOLTIP_CLIP);
    const float shown = std::max(animator->LengthOf(TOOLTIP_CLIP) - TOOLTIP_HIDE_EARLIER, 0.0f);
    // The path is copied into a string because the view may not outlive the delay.
    AfterUnscaled(shown, [this, path = std::string(path)] { Bind(path)->setActive(false); });
}

void PinataBreakOverlay::ShowInfoTooltip()
{
    PopTooltip("TooltipInfo");
}

void PinataBreakOverlay::OpenHelpLinkIfPressed()
{
    const auto touches = Input::touches();
    // Only the frame in which the first touch begins counts, so holding a finger down does not
    // open the page again.
    if (touches.empty() || touches[0].phase != Touch::Phase::BEGAN)
        return;
    const Ref<Text> text = Bind<Text>("TooltipInfo/TooltipText");
    if (!text->object().isActiveInHierarchy() || Input::ObjectAt(touches[0].position) != &text->object())
        return;
    if (text->LinkAt(touches[0].position))
        Application::OpenUrl(Settings::PINATA_PARTY_HELP_URL);
}

// Skipping

void PinataBreakOverlay::OnSkipClicked()
{
    if (m_state != State::IDLE && m_state != State::TAPPED)
        return;
    // Disabled before the question is asked, so a second press cannot open a second popup;
    // canceling enables it again.
    Bind<Button>("SkipButton")->setInteractable(false);
    if (saved().skipBreakPopupShowed)
        return Skip();
    PopupManager::instance().Show("pinataPartyBreakPopup", {this, [this](bool canceled, const Params&) {
                                                                if (canceled)
                                                                    Bind<Button>("SkipButton")->setInteractable(true);
                                                                else
                                                                    Skip();
                                                            }});
}

void PinataBreakOverlay::Skip()
{
    AnalyticsManager::ReportEvent("uiInteraction",
        Json::Object({{"uiType", "button"}, {"uiLocation", "pinataParty"},
            {"uiName", fmt::format("PinataPartySkip{}", m_activePinataNum)}}));
    SetState(State::SKIPPED);
}

// Replaces the wallet amount instead of adding to it: with 18 counted, 7 in flight and a total of
// 50, the text runs from 18 to 50 and the 7 add nothing when they land. The burst goes on the
// candy list, so BROKEN waits for it too.
void PinataBreakOverlay::skipWalletTriggered()
{
    // What was still on its way is counted in the whole.
    m_walletAmountToRegister.clear();
    LaunchCandy("Explosion");
    CountUpTo(m_totalRewardAmount);
    m_walletAmount = m_totalRewardAmount;
}

void PinataBreakOverlay::StopIdleLoop()
{
    SoundEffect::Clear(m_idleLoop);
}

} // namespace rummage
