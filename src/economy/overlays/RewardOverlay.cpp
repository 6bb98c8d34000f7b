/*
 * Steps a prize through a state machine: it drops in, waits for a tap, opens, and on a further tap
 * is claimed and fades out. Animate filters and sorts the rewards and queues units for the
 * features that show their own overlay. Taps, clip events and Update then move the state on
 * through SetState, which does the work of entering it. Queued feature units play one at a time
 * before ClaimAndEnd grants the rewards within a single save. End hides the overlay, then hands
 * over to the end callback and the flight to the wallet. Init has to run before Animate.
 */
#include "economy/overlays/RewardOverlay.h"

#include "app/TimeScalerManager.h"
#include "app/audio/HapticsManager.h"
#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "app/strings/TextGroup.h"
#include "base/Easing.h"
#include "economy/EconomyHooks.h"
#include "economy/counters/IWalletScreen.h"
#include "economy/counters/LivesCoinsCounterBridge.h"
#include "economy/overlays/FeatureRewardOverlay.h"
#include "economy/overlays/FeedbackManager.h"
#include "economy/rewards/RewardElement.h"
#include "economy/rewards/RewardManager.h"
#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/templates/Properties.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/pointer/Input.h"
#include "engine/values/Checked.h"
#include "engine/values/Format.h"
#include "profile/SaveAsOne.h"

#include <algorithm>

namespace rummage {
namespace {

constexpr float OUT_ANIMATION_TIME = 0.5f;
/// The overlay's own parts make way for a feature's overlay this long.
constexpr float FEATURE_PRE_IN_TIME = 0.05f;

struct Sounds {
    std::string_view in, idleLoop, open;
};

/// By RewardOverlay::Kind.
constexpr Sounds SOUNDS[] = {
    {"rewardChestIn", "", "rewardChestOpen"},
    {"rewardBoxIn", "", "rewardBoxOpen"},
    {"rewardTrophyIn", "", "rewardTrophyOpen"},
    {"pictureEventProgressChestIn", "pictureEventProgressChestIdle", "pictureEventProgressChestOpen"},
    {"rewardShortRecieve", "", ""},
};

/// Ordinary rewards first, then card packs from the smallest, then wild cards from the commonest.
std::pair<int, Reward::Type> SortKeyOf(const Reward& reward)
{
    // Ordinary rewards share one key, so the stable sort leaves them in the order they were given.
    if (!reward.IsCollectiblesReward())
        return {0, Reward::Type::NONE};
    return {reward.type >= Reward::Type::CARD_PACK_X2 ? 1 : 2, reward.type};
}

void SetActiveByName(Object& parent, const std::string& name, bool active)
{
    for (Object* child : parent.children()) {
        if (child->name() == name)
            child->setActive(active);
        SetActiveByName(*child, name, active);
    }
}

/// Whether the overlay leaves it out: a feature's kind that cannot be granted, or not shown, now.
bool IsWithheld(const Reward& reward)
{
    if (reward.IsCollectiblesReward() && !RewardManager::IsAvailable(reward.type))
        return true;
    const RewardHandler* handler = RewardManager::FindHandler(reward.type);
    return handler && handler->canShow && !handler->canShow();
}

/// Runs the end callback and the flight to the wallet in the order asked for. Either may destroy the overlay.
void Conclude(const RewardOverlayOptions& options)
{
    // Holds copies of the callback and the name, so it still works when it runs after the flight,
    // when options has gone.
    const auto callBack = [callback = options.endCallback, name = options.rewardName] { callback(name); };
    if (!options.showFeedback || !LivesCoinsCounterBridge::mainScreen())
        return callBack();

    // Bound to the feedback manager and not to the overlay, because the overlay may be destroyed
    // before the flight ends.
    Callback<> afterFeedback;
    if (options.executeCBBeforeFeedback)
        callBack();
    else
        afterFeedback = {FeedbackManager::instance(), callBack};
    // Asked for again, since the end callback may just have changed the screen.
    if (IWalletScreen* screen = LivesCoinsCounterBridge::mainScreen())
        screen->TryToForceFeedbackSequence(afterFeedback);
}

} // namespace

Ref<RewardOverlay> RewardOverlay::Create(Object& parent, std::string_view templateName)
{
    const auto overlay = Templates::Instantiate<RewardOverlay>(templateName, parent);
    if (overlay)
        overlay->Init();
    return overlay;
}

void RewardOverlay::Init()
{
    m_mainAnimator = object().Get<Animator>();
    // May be empty: the code that uses it checks first, and a tap on a waiting prize then goes
    // straight to DONE.
    m_rewardsAnimator = Find<Animator>("RewardOverlayPrizes");
    m_canvasGroup = object().GetOrAdd<CanvasGroup>();
    m_mainAnimator->OnStringEvent.Subscribe(this, &RewardOverlay::OnClipEvent);
    for (Button* button : object().GetAllInChildren<Button>())
        button->OnClick.Subscribe(this, &RewardOverlay::OnButtonClicked);
    Application::OnPause.Subscribe(this, &RewardOverlay::OnApplicationPause);
    SetState(State::HIDDEN);
}

void RewardOverlay::Animate(std::vector<Reward> rewards, Options options)
{
    std::erase_if(rewards, IsWithheld);
    if (rewards.empty())
        return options.endCallback(options.rewardName);
    std::ranges::stable_sort(rewards, {}, SortKeyOf);

    m_featureUnits.clear();
    for (const Reward& reward : rewards) {
        const RewardHandler* handler = RewardManager::FindHandler(reward.type);
        if (!handler || !handler->makeOverlay)
            continue;
        // One entry for each unit: an amount of 3 queues three overlays, and an amount of 0 still
        // queues one.
        for (int unit = 0; unit < std::max(reward.amount, 1); ++unit)
            m_featureUnits.push_back({handler, reward.type});
    }

    // Must come before m_options is replaced, as it hides the parts named by the last showing.
    ShowParts(false);
    m_currRewards = std::move(rewards);
    m_options = std::move(options);
    m_readyToSkip = false;
    m_readyToClaim = false;
    ShowRewards();
    SetState(State::BEFORE_IN_DELAY);
}

void RewardOverlay::SetTitleText(const std::string& title)
{
    if (const auto group = Find<TextGroup>("TitleTextContainer"))
        group->setText(title.empty() ? StringManager::GetString("rewardOverlayDefaultTitle") : title);
}

void RewardOverlay::SetSubtitleText(const std::string& subtitle)
{
    if (const auto group = Find<TextGroup>("SubTitleTextContainer")) {
        group->setActive(!subtitle.empty());
        group->setText(subtitle);
    }
}

void RewardOverlay::ClaimAndEnd(bool forceNoAnimation)
{
    if (m_state == State::HIDDEN || m_state == State::ANIMATING_OUT)
        return;
    // Entered before anything is granted, so a tap or pause that comes during the callbacks finds
    // the claim already under way and does nothing.
    SetState(State::ANIMATING_OUT);

    RewardManager& manager = RewardManager::instance();
    // With onlyVisual neither claim runs, but claimedWith and afterClaimCallback still do.
    SaveAsOne([this, &manager] {
        if (!m_options.onlyVisual && m_options.claimWithoutEvent)
            manager.ClaimWithoutEvent(m_currRewards, m_options.rewardName);
        else if (!m_options.onlyVisual)
            manager.Claim(m_currRewards, m_options.rewardName, m_options.addedParameters);
        m_options.claimedWith();
    });
    m_options.afterClaimCallback();

    // The callbacks may have moved the overlay to another state, for instance by calling Animate;
    // End would then cut the new showing short.
    if (forceNoAnimation && m_state == State::ANIMATING_OUT)
        End();
}

void RewardOverlay::ReadProperties(Properties& properties)
{
    properties.ReadChoice("kind", m_kind, {"chest", "gift", "trophy", "progressChest", "short"});
}

void RewardOverlay::Update()
{
    if (Input::hasTouchBegun())
        OnButtonClicked();
    // Also undoes the zero speed set in BEFORE_IN_DELAY, before the state moves on below.
    for (const Ref<Animator>& animator : {m_mainAnimator, m_rewardsAnimator}) {
        if (animator)
            animator->setSpeed(TimeScalerManager::instance().timeScale());
    }

    // At most one step is taken here per update. With frames of 0.02 seconds FEATURE_PRE_IN lasts
    // three updates: the timer reads 0.02, 0.04, then 0.06, which passes 0.05.
    if (m_state == State::BEFORE_IN_DELAY)
        SetState(State::ANIMATING_IN);
    else if (m_state == State::ANIMATING_IN && !m_mainAnimator->IsPlaying("In"))
        SetState(State::ANIMATING_IDLE);
    else if (m_state == State::ANIMATING_REWARDS && !m_mainAnimator->IsPlaying("Open"))
        SetState(State::DONE);
    else if (m_state == State::FEATURE_PRE_IN && (m_timer += Time::unscaledDeltaTime()) >= FEATURE_PRE_IN_TIME)
        SetState(State::FEATURE_IN);
    else if (m_state == State::ANIMATING_OUT)
        UpdateFadeOut();
}

void RewardOverlay::UpdateFadeOut()
{
    m_timer += Time::unscaledDeltaTime();
    m_canvasGroup->setOpacity(Easing::Apply(1.f, 0.f, m_timer, OUT_ANIMATION_TIME, Easing::OUT_CUBIC));
    if (m_timer >= OUT_ANIMATION_TIME)
        End();
}

void RewardOverlay::OnDestroy()
{
    SoundEffect::Clear(m_currentLoopSound);
    // The manager may already be gone, hence the null check. A hidden overlay has ended its
    // speed-up on the way there.
    if (auto* scaler = TimeScalerManager::existing(); scaler && m_state != State::HIDDEN)
        scaler->OnSpeedupSequenceEnded();
}

void RewardOverlay::SetState(State state)
{
    m_state = state;
    // Reset on every entry, so FEATURE_PRE_IN and ANIMATING_OUT count from zero.
    m_timer = 0;
    SoundEffect::Clear(m_currentLoopSound);
    setActive(state != State::HIDDEN);

    const Sounds& sounds = At(SOUNDS, static_cast<int>(m_kind));
    switch (state) {
    case State::BEFORE_IN_DELAY:
        ShowOwnParts(true);
        m_canvasGroup->setOpacity(1);
        // Speed 0 holds the clip at its start until the next update.
        m_mainAnimator->setSpeed(0);
        m_mainAnimator->Play("In");
        break;
    case State::ANIMATING_IN:
        TimeScalerManager::instance().OnSpeedupSequenceStarted();
        m_mainAnimator->Play("In");
        SoundEffectManager::Play(sounds.in);
        // SHORT has no opening, so its prizes appear along with the entrance.
        if (m_kind == Kind::SHORT)
            RunRewardsAnimation();
        break;
    case State::ANIMATING_IDLE: m_currentLoopSound = SoundEffectManager::Play(sounds.idleLoop, {.loop = true}); break;
    case State::ANIMATING_REWARDS:
        m_mainAnimator->Play("Open");
        SoundEffectManager::Play(sounds.open);
        break;
    case State::FEATURE_PRE_IN:
        TimeScalerManager::instance().OnSpeedupSequenceEnded();
        ShowOwnParts(false);
        break;
    case State::FEATURE_IN:
        if (m_featureOverlay)
            m_featureOverlay->AnimateIn(false);
        break;
    // DONE, ANIMATING_OUT and HIDDEN come here, so the speed-up is over however the showing ends.
    default: TimeScalerManager::instance().OnSpeedupSequenceEnded();
    }
}

void RewardOverlay::ShowRewards()
{
    SetTitleText(m_options.titleText);
    SetSubtitleText(m_options.subtitleText);
    ShowParts(true);
    if (const auto participation = Find<Text>("ParticipationText"))
        participation->setText(m_options.titleText);
    // Listed before the claim, so the counters hold still while the profile already has the
    // rewards.
    if (m_options.showFeedback)
        FeedbackManager::instance().AddToFeedbackList(m_currRewards);
    RewardElement::FillAll(object(), "Gift_{0:D2}", MAX_REWARDS, m_currRewards);
    if (m_rewardsAnimator)
        m_rewardsAnimator->setActive(false);
}

void RewardOverlay::ShowParts(bool show)
{
    if (!m_options.partsName.empty())
        SetActiveByName(object(), m_options.partsName, show);
}

void RewardOverlay::RunRewardsAnimation()
{
    HapticsManager::Play(EHapticType::HEAVY_IMPACT);
    if (!m_rewardsAnimator)
        return;
    m_rewardsAnimator->setActive(true);
    // Twelve rewards play Reward_Prize_animation_09, the clip for the most that can be shown.
    m_rewardsAnimator->Play(Format("Reward_Prize_animation_{0:D2}", std::min(Count(m_currRewards), MAX_REWARDS)));
}

void RewardOverlay::OnClipEvent(const std::string& event)
{
    if (event == "readyToSkip")
        m_readyToSkip = true;
    else if (event == "readyToClaim")
        m_readyToClaim = true;
    else if (event == "showRewards")
        RunRewardsAnimation();
}

void RewardOverlay::OnButtonClicked()
{
    // A tap during the entrance counts only after the clip's readyToClaim event, and one during
    // the opening only after readyToSkip; earlier taps are ignored.
    const bool isWaiting = m_state == State::ANIMATING_IDLE || (m_state == State::ANIMATING_IN && m_readyToClaim);
    const bool isOpen = m_state == State::DONE || (m_state == State::ANIMATING_REWARDS && m_readyToSkip);
    if (isOpen || (isWaiting && m_kind == Kind::SHORT))
        TryToClaimCollectibles();
    else if (isWaiting)
        SetState(m_rewardsAnimator ? State::ANIMATING_REWARDS : State::DONE);
}

void RewardOverlay::TryToClaimCollectibles()
{
    if (m_featureUnits.empty())
        return ClaimAndEnd(false);
    PlayFeatureOverlay();
}

void RewardOverlay::PlayFeatureOverlay()
{
    // The unit stays at the front of the queue while its overlay plays. OnFeatureOverlayDone takes
    // it off, and GrantFeatureUnitsNow relies on finding it there.
    const FeatureUnit unit = m_featureUnits.front();
    m_featureOverlay = unit.handler->makeOverlay(
        object(), unit.type, m_options.rewardName, {this, &RewardOverlay::OnFeatureOverlayDone});
    // A feature that makes no overlay is passed over, so the queue still moves on to the claim.
    if (!m_featureOverlay)
        return OnFeatureOverlayDone();
    SetState(State::FEATURE_PRE_IN);
}

void RewardOverlay::OnFeatureOverlayDone()
{
    if (m_featureOverlay)
        m_featureOverlay->object().Destroy();
    m_featureOverlay = {};
    if (!m_featureUnits.empty())
        m_featureUnits.pop_front();
    TryToClaimCollectibles();
}

/// Everything but the background makes way for a feature's overlay, and comes back with the next showing.
void RewardOverlay::ShowOwnParts(bool show)
{
    if (show) {
        for (const Ref<Object>& part : std::exchange(m_hiddenParts, {})) {
            if (part)
                part->setActive(true);
        }
        return;
    }
    for (Object* child : object().children()) {
        // Only children active now are noted, so those that were off stay off when the rest come
        // back. A later unit finds the hidden ones inactive and adds nothing twice.
        if (child->isActive() && child->name() != "Background" && !child->Get<FeatureRewardOverlay>()) {
            child->setActive(false);
            m_hiddenParts.emplace_back(*child);
        }
    }
}

/// What was still to be shown is granted without its overlay, and the one playing too unless it has granted its own.
void RewardOverlay::GrantFeatureUnitsNow()
{
    // The playing unit is still at the front. Of three units, with the second playing and already
    // granted, the queue holds the second and third: the second is dropped and only the third is
    // granted below.
    if (m_featureOverlay && m_featureOverlay->hasGranted() && !m_featureUnits.empty())
        m_featureUnits.pop_front();
    if (m_featureOverlay)
        m_featureOverlay->object().Destroy();
    m_featureOverlay = {};
    for (const FeatureUnit& unit : std::exchange(m_featureUnits, {})) {
        if (unit.handler->grantNow)
            unit.handler->grantNow(unit.type, m_options.rewardName);
    }
}

void RewardOverlay::OnApplicationPause(bool paused)
{
    if (!paused || m_state == State::DONE || m_state == State::HIDDEN || m_state == State::ANIMATING_OUT)
        return;
    // Comes first because ClaimAndEnd can reach End, which empties m_options and with it the
    // reward name that grantNow is given.
    GrantFeatureUnitsNow();
    ClaimAndEnd(true);
}

void RewardOverlay::End()
{
    ShowParts(false);
    SetState(State::HIDDEN);
    // The options leave the member before Conclude runs, because a callback may call Animate again
    // or destroy the overlay while they are still in use.
    Conclude(std::exchange(m_options, {}));
}

} // namespace rummage
