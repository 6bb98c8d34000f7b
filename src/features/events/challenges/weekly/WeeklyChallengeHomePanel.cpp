/*
 * Drives the challenge's place on the home screen: it picks the locked or the unlocked face and
 * plays the coroutines that bring the bar up to a total already saved. Won items reach the profile
 * before anything is animated, so the bar rests at the saved total less the level's count, and the
 * fill closes that gap. Animate() starts with a flying label or with the bar itself, and both ways
 * lead into AnimateBar(), which repeats fills and claims until nothing is pending. Meanwhile
 * m_animating holds off clicks and expiry. The first unlock runs apart from this, under a per-run
 * flag that makes Refresh() stand back.
 */
#include "features/events/challenges/weekly/WeeklyChallengeHomePanel.h"

#include "app/audio/SoundEffectManager.h"
#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "base/Clock.h"
#include "config/Config.h"
#include "economy/overlays/FeedbackManager.h"
#include "economy/overlays/RewardReceiveFeedback.h"
#include "economy/rewards/RewardManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Ease.h"
#include "engine/core/PerRun.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "features/events/challenges/weekly/WeeklyChallengeManager.h"
#include "features/events/challenges/weekly/WeeklyChallengeProgress.h"
#include "home/HomePanel.h"
#include "home/play/PlayButtonElement.h"
#include "profile/events/ProfileChallenges.h"

#include <fmt/core.h>

namespace rummage {
namespace {

constexpr float FILL_SECONDS = 1;
constexpr float FLIGHT_SECONDS = 0.6f;
constexpr std::string_view LABEL_TEMPLATE = "WeeklyChallengeCollect1";
/// Where the panel plays its first unlock, over the home panel's buttons.
constexpr std::string_view FRONT_PANEL = "WeeklyChallengeFrontPanel";

// Separate from the profile's showedFTUE: this one says only that the unlock is playing now, and
// static functions read and write it without a panel at hand.
PerRun<bool> s_showingFTUEStarted;

WeeklyChallengeManager& weekly()
{
    return WeeklyChallengeManager::instance();
}

ProfileWeeklyChallenge& saved()
{
    return WeeklyChallengeManager::entry();
}

} // namespace

bool WeeklyChallengeHomePanel::isShowingFTUE()
{
    return *s_showingFTUEStarted;
}

void WeeklyChallengeHomePanel::setShowingFTUEStarted(bool started)
{
    *s_showingFTUEStarted = started;
}

void WeeklyChallengeHomePanel::Init()
{
    m_progress = object().Get<WeeklyChallengeProgress>();
    m_progress->Init();
    // The saved total already includes the won level's items, so they are taken off until the bar
    // has counted them: 13 saved with 5 from the level rests at 8. During a level the count can
    // exceed the saved total, hence the floor of 0.
    m_progress->restingAmount = [] { return std::max(saved().tierItemsCollected - weekly().levelItemsCollected, 0); };
    m_unlockedContainer = Bind("WeeklyChallengeButton");
    m_lockedContainer = Bind("WeeklyChallengeLockedButton");
    m_offlineContainer = Bind("WeeklyChallengeOfflineContainer");
    m_rewardFeedback = RewardReceiveFeedback::Create(*Bind("RewardsFeedbackContainer"));
    m_unlockedContainer->Get<Button>()->OnClick.Subscribe(this, &WeeklyChallengeHomePanel::OnClicked);
    m_lockedContainer->Get<Button>()->OnClick.Subscribe(this, &WeeklyChallengeHomePanel::OnClicked);
    // The animation itself says when the old prize is out of sight. ClaimTier() waits for this
    // flag, so the clip must raise "swap" or the claim never finishes. After the last tier there
    // is no next prize to show.
    Bind<Animator>("WeeklyChallengeButton")->OnStringEvent.Subscribe(this, [this](const std::string& event) {
        if (event != "swap")
            return;
        m_isSwapping = false;
        if (saved().currentTier < weekly().tierCount())
            m_progress->ShowReward();
    });
    Refresh();
}

bool WeeklyChallengeHomePanel::IsFeatureActive() const
{
    // The last two conditions keep the panel in view while a prize is swapped or shown, even if
    // the claim has just ended the ladder.
    return m_progress->IsFeatureActive() || m_isSwapping || m_rewardDuration > 0;
}

void WeeklyChallengeHomePanel::Refresh()
{
    // PlayFTUE() sets the two containers itself, and a refresh in the middle would undo what it
    // shows.
    if (isShowingFTUE())
        return;
    const bool isOn = Config::instance().GetValue("weeklyChallenge.enabled", false) && IsFeatureActive();
    m_unlockedContainer->setActive(isOn);
    m_lockedContainer->setActive(isOn);
    if (!isOn)
        return;
    // Both faces were switched on above; from here exactly one stays. A player who has the level
    // but has not seen the introduction still gets the locked face.
    const bool looksLocked = weekly().locked() || weekly().shouldShowFTUE();
    m_lockedContainer->setActive(looksLocked);
    m_unlockedContainer->setActive(!looksLocked);
    // Unlocked but not yet introduced, the panel only looks locked: naming the unlock level would tell the player
    // they are short of a level they have passed.
    Bind<Text>("LockedText")
        ->setText(weekly().locked() ? StringManager::FormatString("weeklyChallengeLocked", weekly().minLevel())
                                    : StringManager::GetString("weeklyChallengeHomeTitle"));
    if (!looksLocked)
        m_progress->Refresh();
}

void WeeklyChallengeHomePanel::Update()
{
    m_offlineContainer->setActive(
        !Clock::isReady() && !m_lockedContainer->isActive() && m_unlockedContainer->isActive());
    // Expiry is noticed here while the home screen is open. It waits for a running animation,
    // which ends the challenge itself once its fills and claims are through. Without a ready clock
    // the end date cannot be judged.
    if (!m_animating && !saved().currentChallengeId.empty() && Clock::isReady() && Clock::utcNow() > saved().endDate) {
        if (weekly().TryEndCurrentEvent())
            Refresh();
    }
    // Unscaled time, so a change of the game's time scale does not lengthen or shorten the
    // showing.
    if (m_rewardDuration > 0)
        m_rewardDuration -= Time::unscaledDeltaTime();
    if (Find("RewardElement"))
        Bind("RewardElement")->setActive(saved().currentTier < weekly().tierCount());
}

bool WeeklyChallengeHomePanel::isGoingToShowPopupOrScreen() const
{
    return weekly().IsTierFull();
}

void WeeklyChallengeHomePanel::OnClicked()
{
    HomePanel& home = panel();
    if (!home.IsInputEnabled() || m_animating)
        return;
    home.ReportInteraction("button", "WeeklyChallengeButton");
    // Both conditions matter: a panel that only looks locked before its introduction opens the
    // tiers popup, not the one for locked players.
    const bool isLocked = m_lockedContainer->isActive() && weekly().locked();
    PopupManager::instance().Show(isLocked ? "weeklyChallenge" : "weeklyChallengeTiers",
        {this, [this](bool, const Params&) { panel().Refresh(); }});
}

void WeeklyChallengeHomePanel::ResetButton()
{
    if (m_label)
        m_label->Destroy();
    // FlyLabel() tests this pointer on each frame, so clearing it also ends a flight in progress.
    m_label = nullptr;
}

// After a level

bool WeeklyChallengeHomePanel::HasAnimation() const
{
    return weekly().levelItemsCollected >= 1 || weekly().IsTierFull();
}

void WeeklyChallengeHomePanel::Animate()
{
    // Leaves before m_animating is set, since no coroutine would follow to clear it again.
    if (!weekly().IsChallengeActive()) {
        weekly().TryEndCurrentEvent();
        return;
    }
    m_animating = true;
    if (weekly().levelItemsCollected >= 1)
        StartCoroutine(FlyLabel(weekly().levelItemsCollected));
    else
        StartCoroutine(AnimateBar());
}

Coroutine WeeklyChallengeHomePanel::FlyLabel(int amount)
{
    m_label = Templates::Instantiate(LABEL_TEMPLATE, panel().widgetFrontLayer());
    m_label->Find("AmountText")->Get<Text>()->setText(fmt::format("+{}", amount));
    SoundEffectManager::Play("weeklyMapFillIn");
    const Vec3 from = panel().playButton().object().position();
    const Vec3 to = Bind("ItemIcon")->position();
    // The loop also ends when ResetButton() has removed the label. The coroutine then goes on to
    // the bar at once, so the items are still counted in.
    for (float elapsed = 0; elapsed < FLIGHT_SECONDS && m_label; elapsed += Time::deltaTime()) {
        m_label->setPosition(glm::mix(from, to, Eased(Ease::IN_OUT_CUBIC, elapsed / FLIGHT_SECONDS)));
        co_await NextFrame();
    }
    ResetButton();
    Bind<Animator>("WeeklyChallengeButton")->Play("Collect");
    SoundEffectManager::Play("weeklyMapFillLand");
    co_await AnimateBar();
}

// Each claim can leave a surplus that needs another fill, hence the loop. With goals of 10 and 20,
// 8 items before the level and 5 from it, the bar fills from 8 to 10, the tier is claimed, 3
// remain as the new count, and the second pass fills from 0 to 3.
Coroutine WeeklyChallengeHomePanel::AnimateBar()
{
    while (HasAnimation()) {
        if (weekly().levelItemsCollected >= 1)
            co_await FillBar();
        if (weekly().IsTierFull())
            co_await ClaimTier();
    }
    // A full tier holds the challenge open past its end date, so the end is tried again once all
    // claims are done.
    weekly().TryEndCurrentEvent();
    m_animating = false;
    Refresh();
}

Coroutine WeeklyChallengeHomePanel::FillBar()
{
    const WeeklyChallengeTierProperties* tier = weekly().GetCurrentTierProperties();
    const int goal = tier ? tier->goalSize : 0;
    const float from = static_cast<float>(std::max(saved().tierItemsCollected - weekly().levelItemsCollected, 0));
    // The bar stops at the goal even if more was collected; the surplus is shown after the claim.
    // The inner maximum keeps the upper bound from falling below the lower one, which std::clamp
    // requires.
    const float to = static_cast<float>(std::clamp(saved().tierItemsCollected, 0, std::max(goal, 0)));
    for (float elapsed = 0; elapsed < FILL_SECONDS; elapsed += Time::deltaTime()) {
        m_progress->SetAmount(std::lerp(from, to, Eased(Ease::IN_CUBIC, elapsed / FILL_SECONDS)));
        co_await NextFrame();
    }
    // The loop leaves off just short of the full second, so the exact end value is set here.
    m_progress->SetAmount(to);
    // Clears the level's count. Without this HasAnimation() would stay true and the same items
    // would fill the bar again.
    weekly().OnLevelItemsCollectedAnimComplete();
}

Coroutine WeeklyChallengeHomePanel::ClaimTier()
{
    // The prizes to show are read before the claim, because the claim moves the current tier on
    // and the same call would then return the next tier's.
    const WeeklyChallengeTierProperties* tier = weekly().GetCurrentTierProperties();
    const std::vector<Reward> shown = tier ? RewardManager::instance().GetRewards(tier->reward) : std::vector<Reward>();
    weekly().OnTierRewardCollected();
    // Set before the animation starts, so that its "swap" event cannot be overtaken by this line
    // and leave the wait below without an end.
    m_isSwapping = true;
    Bind<Animator>("WeeklyChallengeButton")->Play("Reward");
    m_rewardDuration = REWARD_DURATION;
    m_rewardFeedback->Animate(shown, {}, {this, [this] {
                                              FeedbackManager::instance().TryGiveMissingUnlimitedTime();
                                              panel().Refresh();
                                          }});
    // Waits for both the prize swap and the reward feedback, whichever takes longer, before the
    // bar is emptied for the next tier.
    co_await WaitUntil([this] { return !m_isSwapping && !m_rewardFeedback->isAnimating(); });
    m_progress->SetAmount(0);
}

// The first time

Object& WeeklyChallengeHomePanel::FrontPanel() const
{
    Object& layer = panel().widgetFrontLayer();
    if (Object* front = layer.Find(FRONT_PANEL))
        return *front;
    return layer.AddChild(std::string(FRONT_PANEL));
}

bool WeeklyChallengeHomePanel::isGoingToShowFTUE() const
{
    return !weekly().locked() && weekly().shouldShowFTUE() && !isShowingFTUE();
}

// The flag is raised before the coroutine starts, so a refresh from the first frame on already
// leaves the containers alone.
void WeeklyChallengeHomePanel::ShowFTUE()
{
    *s_showingFTUEStarted = true;
    StartCoroutine(PlayFTUE());
}

Coroutine WeeklyChallengeHomePanel::PlayFTUE()
{
    m_lockedContainer->setActive(true);
    m_unlockedContainer->setActive(false);
    m_progress->LoadGoalItemIcon();
    m_progress->SetAmount(0);
    SoundEffectManager::Play("weeklyChallangeSwitch");
    // The old parent is noted before the move. It also marks a showing in progress, which
    // OnDisable() relies on.
    m_placeBeforeFTUE = object().parent();
    object().SetParent(FrontPanel(), true);
    // The waits are the animator's own, so a showing stopped halfway leaves it nothing to call back into.
    Animator& animator = *object().Get<Animator>();
    animator.Play("WeeklyChallengeUnlock");
    co_await animator.UntilEvent();
    m_unlockedContainer->setActive(true);
    m_progress->ShowReward();
    co_await animator.UntilEvent();
    animator.Play("WeeklyChallengeIdle");
    // Has to precede the click: it hides the locked container, so OnClicked() chooses the tiers
    // popup.
    EndFTUE();
    OnClicked();
}

void WeeklyChallengeHomePanel::EndFTUE()
{
    // The `true` is passed both when lifting the panel and when putting it back, so the two moves
    // mirror each other.
    if (m_placeBeforeFTUE)
        object().SetParent(*m_placeBeforeFTUE, true);
    m_placeBeforeFTUE = nullptr;
    m_lockedContainer->setActive(false);
    *s_showingFTUEStarted = false;
}

void WeeklyChallengeHomePanel::OnDisable()
{
    // Leaving the home screen stops the showing; the player has yet to see it through, so it is due again.
    if (m_placeBeforeFTUE)
        EndFTUE();
}

} // namespace rummage
