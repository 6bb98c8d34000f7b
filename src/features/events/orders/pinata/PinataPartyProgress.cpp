/*
 * Draws the player's progress through the gifts twice: as a bar that fills toward the next candy
 * target, and as a drawer with a card for each gift. Both read the claimed count from the saved
 * entry and change nothing there, so a caller updates the save first and asks for a redraw after.
 * The bar needs Init before Refresh, and Refresh before any animation, since that is where its
 * target is set. The drawer builds its cards on the first Init, redraws them on each opening, and
 * tells its owner of each toggle.
 */
#include "features/events/orders/pinata/PinataPartyProgress.h"

#include "app/strings/StringManager.h"
#include "economy/overlays/RewardReceiveFeedback.h"
#include "economy/rewards/RewardElement.h"
#include "economy/rewards/RewardManager.h"
#include "economy/rewards/TooltipRewards.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/graphics/UIParticles.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/values/Checked.h"
#include "features/events/orders/pinata/PinataPartyManager.h"
#include "profile/events/ProfilePinataParty.h"

#include <fmt/core.h>

#include <algorithm>

namespace rummage {
namespace {

constexpr float PROGRESS_DURATION = 0.5f;
constexpr float REWARD_FEEDBACK_BACK_EARLIER = 0.5f;
constexpr std::string_view REWARD_SOURCE = "PinataParty";

ProfilePinataParty& saved()
{
    return PinataPartyManager::entry();
}

int giftsCount()
{
    return PinataPartyManager::instance().giftsCount();
}

std::string GiftRewardsId(int number)
{
    return PinataPartyManager::instance().GiftRewardsId(number);
}

} // namespace

// The bar to the next gift

void PinataPartyEventProgressElement::Init()
{
    m_fill = Bind<Graphic>("ProgressFill");
    m_text = Bind<Text>("ProgressText");
    m_animator = object().Get<Animator>();
    // The "Reward" clip sends its events here, and OnClipEvent picks out the moment to swap the
    // gift.
    m_animator->OnStringEvent.Subscribe(this, &PinataPartyEventProgressElement::OnClipEvent);
    m_rewardFeedback = RewardReceiveFeedback::Create(*Bind("RewardContainer"));
}

void PinataPartyEventProgressElement::Refresh()
{
    const int claimed = saved().claimedGiftsCount;
    const int last = giftsCount() - 1;
    // Targets are indexed from zero, so the claimed count is also the index of the next gift. It
    // is capped at the last one: with 12 gifts all claimed, the target asked for is number 11 and
    // not 12.
    m_totalAmount = static_cast<float>(PinataPartyManager::instance().candyTarget(std::min(claimed, last)));
    // The target has to be set first, because SetAmount clamps to it: 80 candies against an old
    // target of 50 would be cut to 50.
    SetAmount(static_cast<float>(saved().candiesCollected));
    ShowReward();
}

void PinataPartyEventProgressElement::SetAmount(float amount)
{
    m_currentAmount = std::clamp(amount, 0.0f, std::max(m_totalAmount, 0.0f));
    // Once the last gift is claimed the bar stays full with its closing words, whatever amount is
    // passed in.
    if (saved().claimedGiftsCount >= giftsCount()) {
        m_fill->setFillAmount(1);
        m_text->setText(StringManager::GetString(PinataPartyManager::Strings::progressBarTextFinished));
        return;
    }
    // A target below 1 shows an empty bar instead of dividing by zero. Otherwise 30 candies of 120
    // fill a quarter.
    m_fill->setFillAmount(m_totalAmount < 1 ? 0 : m_currentAmount / m_totalAmount);
    m_text->setText(fmt::format("{}/{}", TruncateToInt(m_currentAmount), TruncateToInt(m_totalAmount)));
}

// Picks what waits at the end of the bar. With 12 gifts, 0 to 10 claimed shows the first reward of
// the next gift, 11 claimed shows the chest, and 12 claimed shows neither.
void PinataPartyEventProgressElement::ShowReward()
{
    const int claimed = saved().claimedGiftsCount;
    const int gifts = giftsCount();
    Object& reward = *Bind("RewardContainer/RewardElement");
    Object& chest = *Bind("ChestIcon");
    const bool isLast = claimed == gifts - 1;
    chest.setActive(isLast);
    // With every gift taken nothing waits at the end of the bar, not even its plate.
    Bind("RewardContainer/RewardPlate")->setActive(claimed < gifts);
    const std::vector<Reward> rewards = claimed < gifts - 1
        ? RewardManager::instance().GetRewards(GiftRewardsId(claimed + 1), true)
        : std::vector<Reward>{};
    reward.setActive(!rewards.empty());
    if (!rewards.empty())
        reward.Get<RewardElement>()->Init(rewards.front());
}

// Moves in a straight line: from 20 to 60, a time of 0.25 gives 40. Any time past the duration
// holds the end value, so a late frame cannot overshoot.
void PinataPartyEventProgressElement::AnimateProgress(float startValue, float endValue, float time)
{
    const float t = std::clamp(time / PROGRESS_DURATION, 0.0f, 1.0f);
    SetAmount(startValue + (endValue - startValue) * t);
}

void PinataPartyEventProgressElement::AnimateClaimReward(const std::vector<Reward>& rewards)
{
    // The rewards passed in replace the ones that ShowReward fetched for itself, so that the icon
    // matches what floats up.
    if (!rewards.empty())
        Bind("RewardContainer/RewardElement")->Get<RewardElement>()->Init(rewards.front());
    m_rewardFeedback->Animate(rewards, {}, {}, REWARD_FEEDBACK_BACK_EARLIER, 1, std::string(REWARD_SOURCE));
    m_animator->Play("Reward");
}

void PinataPartyEventProgressElement::OnClipEvent(const std::string& name)
{
    // Draws the gift that the save counts as next at this moment. The screen refreshes the bar
    // again once the claim is saved.
    if (name == "rewardSwap")
        ShowReward();
}

// The drawer of gifts

void PinataEventRewardsTrackerElement::Init(std::function<void()> onToggled)
{
    m_onToggled = std::move(onToggled);
    m_state = State::CLOSED;
    // The exchange returns the old flag, so the cards are built on the first call alone. A second
    // build would append the cards again and subscribe to their clicks twice.
    if (!std::exchange(m_didInitProgressRewards, true))
        BuildTiers();
    for (int tier = 1; tier <= Count(m_tiers); ++tier)
        DrawTier(tier, true);
}

void PinataEventRewardsTrackerElement::BuildTiers()
{
    // The drawer has a card for each gift of the shipped tables; a damaged save may count others, which go without.
    for (int tier = 1; tier <= giftsCount(); ++tier) {
        Ref<Object> card = Find(GiftRewardsId(tier));
        if (card)
            card->Get<Button>()->OnClick.Subscribe(this, [this, tier] { OnTierClicked(tier); });
        // A missing card is stored as null, which keeps the card of a tier at index tier - 1.
        m_tiers.push_back(card);
    }
    // The last card is the chest, the one card whose tooltip is kept.
    if (!m_tiers.empty() && m_tiers.back())
        m_chestTooltip = m_tiers.back()->Find("TooltipRewards")->Get<TooltipRewards>();
    Bind<ScrollView>("ScrollView")->OnScrolled.Subscribe(this, &PinataEventRewardsTrackerElement::StopTooltips);
    Bind<Animator>("RewardsTrackerContainer")->OnStringEvent.Subscribe(this, [this](const std::string& event) {
        if (event == "OnOutAnimationCompleted")
            OnOutAnimationCompleted();
    });
}

void PinataEventRewardsTrackerElement::DrawTier(int tier, bool initialize)
{
    Object* card = At(m_tiers, tier - 1).get();
    if (!card)
        return;
    const int claimedCount = saved().claimedGiftsCount;
    const bool isFirst = tier == 1;
    const bool isLast = tier == Count(m_tiers);
    // With 3 gifts claimed, tiers 1 to 3 are claimed, tier 4 is in progress and tiers from 5 on
    // are locked.
    const bool claimed = claimedCount >= tier;
    const bool locked = tier > claimedCount + 1;
    // Parts that a card lacks are skipped, so the first, middle and last cards can share these
    // calls.
    const auto show = [card](std::string_view part, bool visible) {
        if (Object* found = card->Find(part))
            found->setActive(visible);
    };
    // The line between cards is drawn in halves. With 3 claimed, the ends of cards 1 to 3 and the
    // starts of cards 2 to 4 light up, so it reaches the card in progress.
    show("ProgressContainer/ProgressStartActive", !isFirst && claimedCount + 1 >= tier);
    show("ProgressContainer/ProgressStart", !isFirst);
    show("ProgressContainer/ProgressEndActive", !isLast && claimed);
    show("ProgressContainer/ProgressEnd", !isLast);
    show("LockIcon", locked);
    const bool inProgress = !claimed && !locked;
    show("ProgressActiveContainer", inProgress);
    if (UIParticles* sparkles = card->Find("ProgressActiveContainer")->GetInChildren<UIParticles>()) {
        if (inProgress) {
            sparkles->Play();
        } else {
            sparkles->Clear();
            sparkles->Stop();
        }
    }
    show(isLast ? "CheckmarkIcon" : "CompleteIcon", claimed);
    show("RewardContainer/CompleteBackground", claimed);
    show("RewardContainer/IncompleteBackground", !claimed);
    show("ProgressContainer/CompleteBackground", claimed);
    show("ProgressContainer/IncompleteBackground", !claimed);
    card->Find("ProgressText")->Get<Text>()->setText(std::to_string(tier));
    const std::vector<Reward> rewards = RewardManager::instance().GetRewards(GiftRewardsId(tier), true);
    if (isLast) {
        show("Illustration", !claimed);
        show("IllustrationComplete", claimed);
        if (m_chestTooltip)
            m_chestTooltip->Init(rewards);
        return;
    }
    show("Reward", !claimed && !rewards.empty());
    // The reward is filled in on Init alone; a redraw on opening changes just its visibility.
    if (initialize && !rewards.empty())
        card->Find("Reward")->Get<RewardElement>()->Init(rewards.front());
}

void PinataEventRewardsTrackerElement::OnTierClicked(int tier)
{
    // Only the chest lists what it holds, and only until it is opened.
    if (tier != Count(m_tiers) || saved().claimedGiftsCount >= tier || !m_chestTooltip)
        return;
    m_chestTooltip->Animate();
}

void PinataEventRewardsTrackerElement::StopTooltips()
{
    if (m_chestTooltip)
        m_chestTooltip->Stop();
}

void PinataEventRewardsTrackerElement::OnOutAnimationCompleted()
{
    StopTooltips();
    // Hidden when the clip has ended and not when the drawer is told to close, or the slide out
    // would not be seen.
    Bind("RewardsTrackerContainer")->setActive(false);
}

void PinataEventRewardsTrackerElement::OnOpenButtonClicked()
{
    Animator& drawer = *Bind<Animator>("RewardsTrackerContainer");
    if (m_state == State::OPEN) {
        StopTooltips();
        // The state changes before the callback, because the screen's callback asks isOpen() to
        // decide whether pinatas can be tapped.
        m_state = State::CLOSED;
        m_onToggled();
        drawer.Play("RewardsTrackerOut");
        return;
    }
    // The end of the last closing left the container inactive, so it is activated before its clip
    // plays.
    drawer.object().setActive(true);
    drawer.Play("RewardsTrackerIn");
    m_state = State::OPEN;
    m_onToggled();
    // Gifts may have been claimed since the cards were last drawn.
    for (int tier = 1; tier <= Count(m_tiers); ++tier)
        DrawTier(tier, false);
    // Centres on the card in progress: 3 claimed gives card 4, and all 12 claimed gives card 12
    // and not 13. Without cards the index is -1, which TryAt turns into no scrolling.
    const int centred = std::min(saved().claimedGiftsCount + 1, Count(m_tiers));
    if (Object* card = TryAt(m_tiers, centred - 1) ? At(m_tiers, centred - 1).get() : nullptr)
        Bind<ScrollView>("ScrollView")->CenterOn(*card->Get<RectTransform>(), 0.3f);
}

void PinataEventRewardsTrackerElement::Update()
{
    Bind("OpenButton")->setActive(m_state == State::CLOSED);
    Bind("CloseButton")->setActive(m_state == State::OPEN);
}

} // namespace rummage
