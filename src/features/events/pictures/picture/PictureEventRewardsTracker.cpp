// The picture screen's other half: the rewards tracker with a card for each progress tier and the final chest, their
// claims, the completed overlay and tooltip at the very end, and the help and first-visit overlays.
#include "ads/AdvertisingManager.h"
#include "app/strings/StringManager.h"
#include "app/strings/TextLocalization.h"
#include "app/tweens/Tweener.h"
#include "app/windows/transitions/BusyOverlay.h"
#include "economy/rewards/RewardElement.h"
#include "economy/rewards/RewardManager.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/pointer/Input.h"
#include "features/events/pictures/picture/PictureEventCompletedOverlay.h"
#include "features/events/pictures/picture/PictureEventManager.h"
#include "features/events/pictures/picture/PictureEventScreen.h"
#include "level/tutorials/TutorialOverlay.h"
#include "profile/Profile.h"
#include "profile/SaveAsOne.h"
#include "profile/pictures/ProfilePictureEvent.h"
#include "social/avatars/AvatarManager.h"
#include "social/avatars/PlayerAvatarElement.h"

#include <fmt/core.h>

namespace rummage {
namespace {

using Status = RevealEventStatus;
using State = PictureEventScreen::State;

PictureEventManager& pictures()
{
    return PictureEventManager::instance();
}

ProfilePictureEvent& saved()
{
    return PictureEventManager::entry();
}

bool IsFrameAlone(const std::vector<Reward>& rewards)
{
    return rewards.size() == 1 && rewards[0].type == Reward::Type::AVATAR_FRAME;
}

int& ClaimsOf(int card)
{
    auto& claims = saved().rewardsClaimedList;
    if (claims.size() < static_cast<size_t>(card))
        claims.resize(card);
    return claims[card - 1];
}

void ShowChild(Object& card, std::string_view child, bool shown)
{
    if (Object* found = card.Find(child))
        found->setActive(shown);
}

} // namespace

void PictureEventScreen::ShowAvatarFrame(Object& container)
{
    const PictureEventProperties* properties = pictures().properties();
    PlayerAvatarElement* element = container.GetInChildren<PlayerAvatarElement>();
    if (!properties || !element || !AvatarManager::IsAlive())
        return;
    const AvatarManager& avatars = AvatarManager::instance();
    const AvatarManager::FrameInfo frame = avatars.GetFrameInfoById(properties->avatarFrameIdReward);
    // A frame without its picture is not shown.
    if (frame.framePath.empty() || avatars.avatars().empty())
        return;
    element->Init({avatars.avatars().front(), frame});
    element->SetAvatarVisible(false);
    element->SetFrameVisible(true);
}

Object* PictureEventScreen::Card(int number) const
{
    if (number == pictures().MAX_PROGRESS_GOALS_CURERRENT())
        return object().Find("PictureEventEndRewardCard");
    return object().Find(fmt::format("PictureEventRewardCard{:02}", number));
}

Json PictureEventScreen::RewardParameters(std::string_view action, int actionNum) const
{
    const ProfilePictureEvent& event = saved();
    const std::string name = pictures().properties()->currentEventName;
    return Json::Object(
        {{"picTier", event.currentMainStep - 2}, {"challengeAction", action}, {"challengeActionNum", actionNum},
            {"picId", event.picID.empty() ? event.endTime.ToString("ddMMyyyy") : event.picID},
            {"challengeName", name.empty() ? event.eventName : name}});
}

void PictureEventScreen::InitProgressRewards()
{
    if (std::exchange(m_didInitProgressRewards, true))
        return;
    const int tiers = pictures().MAX_PROGRESS_GOALS_CURERRENT();
    const int reached = saved().currentProgressTier;
    for (int number = 1; number <= tiers; ++number) {
        Object* card = Card(number);
        if (!card)
            continue;
        Button& claim = *card->Find("ClaimButton")->Get<Button>();
        claim.OnClick.Clear();
        claim.OnClick.Subscribe(
            this, [this, number, target = Ref<Object>(card)] { OnClaimButtonClicked(number, *target); });
        ShowChild(*card, "LockedBackground", number > reached);
        ShowChild(*card, "LockIcon", number > reached);
        ShowChild(*card, "ProgressActiveContainer", number == reached + 1);
        if (number == tiers) {
            ShowChild(*card, "LockIcon", reached + 1 < tiers);
            card->Find("InfoText")
                ->Get<Text>()
                ->setText(StringManager::FormatString(
                    "pictureEventClaimChestReward", pictures().GetProgressGoalForTier(tiers)));
            const int chests = pictures().GetCalculatedClaimableAmountLastProgressReward();
            ShowChild(*card, "ClaimButton", tiers <= reached && chests > 0);
            card->Find("NotificationText")->Get<Text>()->setText(std::to_string(chests));
            continue;
        }
        ShowChild(*card, "ProgressStartActive", reached >= number && number > 1);
        ShowChild(*card, "ProgressStart", number > 1);
        ShowChild(*card, "ProgressEndActive", reached - 1 >= number && number < tiers - 1);
        ShowChild(*card, "ProgressEnd", number < tiers - 1);
        ShowChild(*card, "ProgressText", number > reached);
        ShowChild(*card, "ProgressStarIcon", number <= reached);
        card->Find("ProgressText")->Get<Text>()->setText(std::to_string(number));
        const int claims = ClaimsOf(number);
        ShowChild(*card, "ClaimButton", number <= reached && claims < 1);
        ShowChild(*card, "CompleteIcon", number <= reached && claims > 0);
        const std::vector<Reward> rewards = pictures().GetProgressRewards(fmt::format("{:02}", number));
        ShowChild(*card, "AvatarFrameContainer", IsFrameAlone(rewards));
        if (IsFrameAlone(rewards))
            ShowAvatarFrame(*card->Find("AvatarFrameContainer"));
        for (int slot = 1; slot <= MAX_PROGRESS_REWARDS; ++slot) {
            Object* element = card->Find(fmt::format("Reward{:02}", slot));
            const bool shown = !IsFrameAlone(rewards) && slot <= static_cast<int>(rewards.size());
            element->setActive(shown);
            if (shown)
                element->Get<RewardElement>()->Init(rewards[slot - 1]);
        }
    }
    UpdateProgressRewardsButtons();
}

void PictureEventScreen::UpdateProgressRewardsButtons()
{
    const int claimable = pictures().ClaimableRewardsCount();
    Bind("OpenButton")->setActive(claimable < 1);
    Bind("RewardsButton")->setActive(claimable >= 1);
    Bind("RewardsButton/NotificationText")->Get<Text>()->setText(std::to_string(claimable));
    if (claimable < 1 && saved().showedCompleteOverlay) {
        for (const std::string_view name : {"ProgressBar", "RewardsTrackerMaskContainer", "PlayButton"})
            Bind(name)->setActive(false);
    }
}

void PictureEventScreen::OnClaimButtonClicked(int number, Object& card)
{
    if (!IsInputEnabled() || AdvertisingManager::instance().fullScreenAdShowing() || BusyOverlay::instance().showing()
        || m_state != State::REWARDS_IDLE || hasEventEnded())
        return;
    const int tiers = pictures().MAX_PROGRESS_GOALS_CURERRENT();
    const std::vector<Reward> rewards = pictures().GetProgressRewards(fmt::format("{:02}", number));
    if (number == tiers) {
        // The claim and its grant reach the disk together when the chest is opened.
        const Json parameters = RewardParameters("finalChest", ClaimsOf(tiers) + 1);
        ShowChild(card, "ClaimButton", false);
        PlayReward(
            CHEST_REWARD_OVERLAY_PREFAB_PATH, "PictureEventChest", rewards,
            [this, parameters, tiers](const std::vector<Reward>& chest) {
                // An ended picture has put its unopened chest among what it left for the home screen.
                if (hasEventEnded())
                    return;
                SaveAsOne([&] {
                    ++ClaimsOf(tiers);
                    RewardManager::instance().Claim(chest, "PictureEvent", parameters);
                });
            },
            [this, target = Ref<Object>(&card)] {
                const int left = pictures().GetCalculatedClaimableAmountLastProgressReward();
                target->Find("NotificationText")->Get<Text>()->setText(std::to_string(left));
                ShowChild(*target, "ClaimButton", left > 0);
                UpdateProgressRewardsButtons();
                OnProgressRewardOverlayEnded();
            });
        return;
    }
    ShowChild(card, "ClaimButton", false);
    ShowChild(card, "CompleteIcon", true);
    Animator* animator = card.Get<Animator>();
    if (IsFrameAlone(rewards)) {
        // The frame is the player's at once, before its overlay shows it.
        const int frameId = pictures().properties()->avatarFrameIdReward;
        SaveAsOne([&] {
            ++ClaimsOf(number);
            if (AvatarManager::IsAlive())
                AvatarManager::instance().OnFrameAvatarClaimed("pictureEvent", frameId, true);
        });
        if (animator)
            animator->Play("PictureEventRewardAvatarFrameCardComplete");
        UpdateProgressRewardsButtons();
        Reward frame = rewards.front();
        frame.metadata = std::to_string(frameId);
        if (!AvatarFrameRewardOverlay::ShowFrameOf(m_avatarFrameRewardOverlay, *Bind("RewardOverlayContainer"), frame,
                "PictureEvent", {this, [this](const std::string&) { TryShowCompleteOverlay(); }}))
            TryShowCompleteOverlay();
        return;
    }
    if (animator)
        animator->Play("PictureEventRewardCardComplete");
    SaveAsOne([&] {
        ++ClaimsOf(number);
        RewardManager::instance().Claim(rewards, "PictureEvent", RewardParameters("progress", number));
    });
    if (m_rewardFeedback)
        m_rewardFeedback->object().Destroy();
    m_rewardFeedback = RewardReceiveFeedback::Create(*card.Find("RewardsFeedbackContainer"));
    m_rewardFeedback->Animate(rewards, {this, &PictureEventScreen::OnProgressRewardFeedbackEnded});
    UpdateProgressRewardsButtons();
}

void PictureEventScreen::OnProgressRewardFeedbackEnded()
{
    TryShowCompleteOverlay();
}

void PictureEventScreen::OnProgressRewardOverlayEnded()
{
    if (saved().currentProgressTier >= pictures().MAX_PROGRESS_GOALS_CURERRENT() && !saved().showedRewardTooltip) {
        saved().shouldShowRewardTooltip = true;
        Profile::Save();
    }
    TryShowCompleteOverlay();
}

void PictureEventScreen::TryShowCompleteOverlay()
{
    const int tiers = pictures().MAX_PROGRESS_GOALS_CURERRENT();
    if (pictures().CanContinueProgresRewards() || pictures().GetCalculatedClaimableAmountLastProgressReward() >= 1
        || saved().showedCompleteOverlay)
        return;
    for (int number = 1; number <= tiers; ++number) {
        if (ClaimsOf(number) < 1)
            return;
    }
    saved().showedCompleteOverlay = true;
    Profile::Save();
    UpdateProgressRewardsButtons();
    m_completedOverlay->Animate({this, &PictureEventScreen::OnCompletedOverlayEnded});
}

void PictureEventScreen::OnCompletedOverlayEnded()
{
    // The last chest is opened from the tracker, which then has nothing left to show.
    SetState(m_state == State::REWARDS_IDLE ? State::TRANSITION_REWARDS_TO_IDLE : State::IDLE);
}

void PictureEventScreen::TryShowCompleteTooltip()
{
    // It tells of the chests still to earn, so a chest that was the last says nothing.
    if (saved().showedRewardTooltip || !saved().shouldShowRewardTooltip || m_state == State::REWARDS_IDLE
        || !pictures().CanContinueProgresRewards())
        return;
    saved().shouldShowRewardTooltip = false;
    saved().showedRewardTooltip = true;
    Profile::Save();
    Object& tooltip = *Bind("CompletedTooltip");
    tooltip.setActive(true);
    tooltip.Find("CollectText")
        ->Get<Text>()
        ->setText(StringManager::FormatString("pictureEventCompletedOverlayHint", 3));
    if (Tweener* tween = tooltip.Get<Tweener>()) {
        tween->Reset();
        tween->Play();
    }
}

void PictureEventScreen::OnTransitionRewardsToIdleEnded()
{
    if (m_state != State::TRANSITION_REWARDS_TO_IDLE)
        return;
    TryShowCompleteTooltip();
    SetState(State::IDLE);
}

void PictureEventScreen::ShowTutorialOverlay(bool isInTutorial)
{
    Callback<> then = isInTutorial ? Callback<>(this, [this] { ContinueTutorial(); }) : Callback<>();
    const bool frame = pictures().hasAvatarFrameReward();
    TutorialOverlay* overlay = frame ? m_tutorialOverlayBasic.get() : m_tutorialOverlayA.get();
    if (pictures().status() == Status::DONE && !frame) {
        overlay = m_tutorialOverlayB.get();
        then = {};
    }
    overlay->Animate(std::move(then),
        StringManager::GetString("pictureEvent" + pictures().currentEventIdString() + "StartPopupTitle"));
}

void PictureEventScreen::ShowTutorialOverlayDelayed()
{
    After(0.5f, [this] { ShowTutorialOverlay(true); });
}

void PictureEventScreen::ContinueTutorial()
{
    Bind("TutorialContainer")->setActive(true);
    HideActionsForAMoment();
}

} // namespace rummage
