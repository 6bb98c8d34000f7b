/*
 * Builds the tier cards once and keeps them, the bar and the tracker in step with the pass.
 * RefreshUI loads the progress still to be shown into m_fillSteps, and while there is some to play
 * the screen is drawn as it stood before it. OnArrived then starts PlayProgress, which fills the
 * bar step by step, records the progress as shown, lets MoveTracker slide down the cards and
 * redraws from the pass. m_cards is indexed by tier, while steps may name tiers past the track, so
 * card lookups are bounded.
 */
#include "features/passes/common/PassScreen.h"

#include "app/audio/SoundEffectManager.h"
#include "app/windows/PopupManager.h"
#include "base/Easing.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/layout/Layout.h"
#include "engine/values/Checked.h"
#include "features/events/common/Countdown.h"
#include "features/passes/common/PassRewardCard.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>

namespace rummage {
namespace {

bool IsFull(float fill)
{
    return std::abs(fill - 1) < 1e-4f;
}

} // namespace

PassScreen::PassScreen(std::unique_ptr<PassView> pass) : m_pass(std::move(pass)) { }

void PassScreen::OnInit()
{
    EventScreen::OnInit();
    // Named by its place: the season's missions panel, above the track, holds a list of the same name.
    m_scrollView = Bind<ScrollView>("Track/ScrollView");
    m_tracker = Bind("ProgressionTrackerContainer");
    m_trackerAnimator = m_tracker->Get<Animator>();
    m_progressFill = Bind<Graphic>("ProgressBarContainer/ProgressFill");
    m_progressText = Bind<Text>("ProgressBarContainer/ProgressText");
    m_tierText = Bind<Text>("ProgressBarContainer/ProgressionText");
    Bind<Countdown>("TimerText")->Follow([this] { return std::max(pass().timeLeft(), TimeSpan()); });
    // The event is shared by all cards, so an opening on one closes the premium tooltips of the
    // others.
    PassRewardCard::OnTooltipShown.Subscribe(this, [this](PassRewardCard& shown) {
        for (const Ref<PassRewardCard>& card : m_cards) {
            if (card.get() != &shown) {
                card->HidePremiumActivateTooltip();
                card->HidePremiumChestRewardsTooltip();
            }
        }
    });
    BuildCards();
}

void PassScreen::BuildCards()
{
    Object& column = m_scrollView->content().object();
    for (int tier = 0; tier < pass().tierCount(); ++tier) {
        const Ref<PassRewardCard> card = Templates::Instantiate<PassRewardCard>(cardTemplate(tier), column);
        card->object().setName(fmt::format("RewardCard{}", tier + 1));
        card->Attach(pass(), {this, [this] { UpdateButtons(); }}, &m_scrollView->viewport());
        m_cards.push_back(card);
    }
    BuildExtras(column);
}

// The refresh comes first: it reloads the steps read below and changes the cards, whose layout has
// to settle before one can be centred. With steps waiting, the view starts at the first one's
// tier, where the animation begins.
void PassScreen::RefreshVisual()
{
    RefreshUI();
    Layout::Update();
    const int tier = m_fillSteps.empty() ? pass().currentTier() : m_fillSteps.front().tier;
    ScrollToTier(tier, 0);
}

// InitProgressFill loads m_fillSteps, from which the cards and the tracker are then drawn, so it
// has to run ahead of them.
void PassScreen::RefreshUI()
{
    UpdateButtons();
    InitProgressFill();
    UpdateTiersCards();
    RefreshExtras();
    PlaceTrackerStatic();
}

void PassScreen::UpdateButtons()
{
    const bool owned = pass().hasPremiumPass();
    Bind("ActivatedButton")->setActive(owned);
    Bind("ActivateButton")->setActive(!owned);
    Bind("VipSubHeader/ActiveEffectContainer")->setActive(owned);
    if (Ref<Object> claimAll = Find("ClaimAllButton"))
        claimAll->setActive(pass().hasRewardsPending());
}

bool PassScreen::isLastTierFullyCompleted() const
{
    return !m_fillSteps.empty() && m_fillSteps.back().tier == pass().tierCount() - 1 && IsFull(m_fillSteps.back().end);
}

void PassScreen::InitProgressFill()
{
    m_fillSteps = pass().fillSteps();
    // No count is -1, so the next count is written even if the number is the same as before.
    m_shownCount = -1;
    // A single step that starts where it ends has nothing to fill, so the bar is drawn from the
    // pass's present state.
    const bool plays
        = m_fillSteps.size() >= 2 || (m_fillSteps.size() == 1 && m_fillSteps[0].start < m_fillSteps[0].end);
    if (plays)
        ShowBar(m_fillSteps.front().tier, m_fillSteps.front().start);
    else if (pass().isCompleted())
        ShowBar(pass().tierCount(), 1);
    else
        ShowBar(std::min(pass().currentTier(), pass().tierCount() - 1), pass().progressInCurrentTier());
}

void PassScreen::ShowBar(int tier, float fill)
{
    m_progressFill->setFillAmount(fill);
    if (tier >= pass().tierCount() && ShowBarOfExtraTier(tier, fill))
        return;
    Bind("ProgressBarContainer/ProgressionIcon")->setActive(true);
    if (Ref<Object> finalIcon = Find("ProgressBarContainer/FinalTierProgressionIcon"))
        finalIcon->setActive(false);
    m_tracker->setActive(true);
    const int shown = std::min(tier, pass().tierCount() - 1);
    m_tierText->setText(fmt::format("{}", pass().tierNumber(shown)));
    ShowBarCount(shown, fill);
}

void PassScreen::ShowBarCount(int tier, float fill)
{
    const bool isExtra = tier >= pass().tierCount();
    const int goal = isExtra ? goalOfExtraTier() : pass().goalOf(tier);
    // Halves go to the even number: half of a goal of 5 is 2.5 and reads 2/5, half of 7 is 3.5 and
    // reads 4/7.
    int value = RoundToInt(RoundHalfEven(static_cast<double>(fill) * goal));
    if (isExtra && value >= goal)
        value = 0;
    if (value == m_shownCount)
        return;
    m_shownCount = value;
    m_progressText->setText(fmt::format("{}/{}", value, goal));
}

void PassScreen::UpdateTiersCards()
{
    // Steps for tiers 4, 5 and 6 with a current tier of 6 give a lag of 2, so those three cards
    // start from a count of 4 and look unfinished. A filled last tier counts as one more: steps 28
    // and 29 of 30 tiers, with a current tier of 30, also give 2 and start from 28.
    const int lag = std::max(static_cast<int>(m_fillSteps.size()) + (isLastTierFullyCompleted() ? 1 : 0) - 1, 0);
    const int current = pass().currentTier();
    for (int tier = 0; tier < static_cast<int>(m_cards.size()); ++tier) {
        // A card with progress still to play first shows the state before it.
        const bool hasStep
            = std::ranges::any_of(m_fillSteps, [tier](const PassFillStep& step) { return step.tier == tier; });
        m_cards[tier]->Init(tier, hasStep ? std::max(current - lag, 0) : current);
    }
}

void PassScreen::OnArrived()
{
    if (m_fillSteps.empty())
        return BecomeIdle();
    StartCoroutine(PlayProgress());
}

Coroutine PassScreen::PlayProgress()
{
    Animator& barAnimator = *Bind<Animator>("ProgressBarContainer/ProgressionContainer ");
    const float feedbackLength = barAnimator.LengthOf(ClipName("ProgressBarFeedback"));
    SoundEffectManager::Play("levelPassBarFill");
    m_scrollView->setInteractable(false);
    for (size_t i = 0; i < m_fillSteps.size(); ++i) {
        // A copy, so that its values hold across the waits below even if m_fillSteps is
        // reassigned.
        const PassFillStep step = m_fillSteps[i];
        ShowBar(step.tier, step.start);
        // From the second step on, the feedback marks the move to a new tier, and half its clip
        // passes before the next fill starts.
        if (i > 0) {
            barAnimator.Play("Feedback");
            SoundEffectManager::Play("levelPassIn");
            co_await WaitUnscaledSeconds(0.5f * feedbackLength);
        }
        if (std::abs(step.start - step.end) > 1e-4f) {
            for (float time = 0; time < BAR_FILLS_DURATION; time += Time::unscaledDeltaTime()) {
                ShowBar(step.tier, Easing::Apply(step.start, step.end, time, BAR_FILLS_DURATION, Easing::LINEAR));
                co_await NextFrame();
            }
        }
        // The loop stops short of the full duration, so the exact end is set here.
        ShowBar(step.tier, step.end);
    }
    // Recorded before the tracker moves and before the RefreshUI below, which asks the pass for
    // its steps again.
    pass().RecordProgressShown();
    const bool lastTierDone = isLastTierFullyCompleted();
    if (lastTierDone) {
        barAnimator.Play("Feedback");
        SoundEffectManager::Play("levelPassIn");
    }
    // A single step moves the tracker only when it fills the last tier.
    if (m_fillSteps.size() >= 2 || lastTierDone)
        co_await MoveTracker();
    for (const PassFillStep& step : m_fillSteps) {
        if (step.tier < static_cast<int>(m_cards.size()))
            m_cards[step.tier]->CompleteRemainingProgressAnimation();
    }
    m_fillSteps.clear();
    RefreshUI();
    m_scrollView->setInteractable(true);
    BecomeIdle();
}

Coroutine PassScreen::MoveTracker()
{
    m_trackerAnimator->Play("Out");
    SoundEffectManager::Play("levelPassOrangeBorderClose");
    co_await WaitUnscaledSeconds(m_trackerAnimator->LengthOf(ClipName("ProgressionTrackerOut")));

    const bool lastTierDone = isLastTierFullyCompleted();
    const int start = std::min(m_fillSteps.front().tier, pass().tierCount() - 1);
    const int end = std::min(m_fillSteps.back().tier + (lastTierDone ? 1 : 0), pass().tierCount());
    // Steps for tiers 4 to 6 give start 4, end 6 and two cards to fill in 0.6 seconds; card 6 is
    // not filled. A filled last tier adds its own card. The minimum of 1 keeps the division into
    // slices valid.
    const int fillable = std::max(end - start, 1);
    const float duration = static_cast<float>(fillable) * SECONDS_PER_CARD_PROGRESS;
    ScrollToTier(m_fillSteps.back().tier, duration);
    int previous = -1;
    for (float time = 0;; time += Time::unscaledDeltaTime()) {
        const float p = duration > 0 ? std::clamp(time / duration, 0.f, 1.f) : 1;
        const float x = static_cast<float>(fillable) * p;
        // With two cards and p at 0.75, x is 1.5, so k is 1 and the second card is half filled. At
        // p 1, x is 2 and the cap keeps k at 1, with the tracker at that card's end.
        const int k = std::min(static_cast<int>(std::floor(x)), fillable - 1);
        const int index = start + k;
        if (index >= static_cast<int>(m_cards.size()))
            break;
        if (index != previous) {
            m_cards[index]->ActivateInactiveBackground(false);
            previous = index;
        }
        const float slice = 1.f / static_cast<float>(fillable);
        // Cards already passed are set full on each frame, so a long frame that jumps over the end
        // of one still leaves it full.
        for (int i = 0; start + i < end && start + i < static_cast<int>(m_cards.size()); ++i) {
            if (p >= slice * static_cast<float>(i + 1))
                m_cards[start + i]->SetProgressFillImmediate(1);
            else if (p > slice * static_cast<float>(i))
                m_cards[start + i]->SetProgressFillImmediate((p - slice * static_cast<float>(i)) / slice);
        }
        PlaceTrackerOn(*m_cards[index], std::clamp(x - static_cast<float>(k), 0.f, 1.f));
        if (p >= 1)
            break;
        co_await NextFrame();
    }
    m_trackerAnimator->Play("In");
    SoundEffectManager::Play("levelPassOrangeBorderOpen");
    co_await WaitUnscaledSeconds(m_trackerAnimator->LengthOf(ClipName("ProgressionTrackerIn")));
}

std::string PassScreen::ClipName(std::string_view motion) const
{
    std::string name = fmt::format("{}Screen{}", pass().stringPrefix(), motion);
    // A prefix "seasonPass" would give a name that begins "SeasonPassScreen". The name contains at
    // least "Screen", so a first character exists, and the cast keeps toupper's argument in its
    // defined range.
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

void PassScreen::PlaceTrackerOn(const PassRewardCard& card, float fill)
{
    Object& track = card.progressTrack();
    if (m_tracker->parent() != &track)
        m_tracker->SetParent(track);
    RectTransform& rect = *m_tracker->Get<RectTransform>();
    // The bar fills from its top down.
    rect.AnchorTo(VERTICAL, 1 - std::clamp(fill, 0.f, 1.f));
    rect.setAnchoredPosition({0, 0});
}

void PassScreen::PlaceTrackerStatic()
{
    if (m_cards.empty())
        return;
    const int shown = m_fillSteps.empty() ? pass().currentTier() : m_fillSteps.front().tier;
    if (pass().isCompleted() && m_fillSteps.empty())
        return PlaceTrackerOn(*m_cards.back(), 1);
    // The clamp covers a tier below 0 or past the track. Without steps the tracker rests at the
    // top of the current card, whatever part of its tier is done.
    const int index = std::clamp(shown, 0, static_cast<int>(m_cards.size()) - 1);
    PlaceTrackerOn(*m_cards[index], m_fillSteps.empty() ? 0 : m_fillSteps.front().start);
}

void PassScreen::ScrollToTier(int tier, float seconds)
{
    if (tier < CARD_TIER_SCROLL_THRESHOLD || m_cards.empty())
        return;
    const int index = std::min(tier, static_cast<int>(m_cards.size()) - 1);
    m_scrollView->CenterOn(*m_cards[index]->object().Get<RectTransform>(), seconds);
}

void PassScreen::OnEventButtonClicked(const std::string& name)
{
    if (name == "ExitButton") {
        LeaveHome();
    } else if (name == "ActivateButton") {
        OpenOffer();
    } else if (name == "ProgressBarContainer") {
        Object& tooltip = *Bind("ProgressBarContainer/ProgressionTooltip");
        tooltip.setActive(true);
        tooltip.Get<Animator>()->Play("Show");
    }
}

void PassScreen::OpenOffer()
{
    // A purchase may have changed what is owned, so the screen is redrawn whichever way the offer
    // closes.
    PopupManager::instance().Show(pass().offerPopup(), {this, [this](bool, const Params&) { RefreshUI(); }},
        {{"isFromLastChance", pass().isOfferLastChance()}});
}

} // namespace rummage
