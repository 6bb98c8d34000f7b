/*
 * Shows the ladder of tiers and, the first time, moves it from the final prize to the current
 * tier. OnInit binds the children, OnShow calls Build while the ladder is still empty, and
 * OnUpdate then handles the back key, the end of the challenge, the connecting overlay and the
 * scroll. Build leaves the start, target and state of that scroll in the m_ftue fields, from which
 * OnUpdate steps through it. The current tier and the shown flag come from the saved entry, tiers
 * and title from WeeklyChallengeManager.
 */
#include "features/events/challenges/weekly/WeeklyChallengeTiersPopup.h"

#include "app/strings/StringManager.h"
#include "app/windows/PopupManager.h"
#include "app/windows/ScreenManager.h"
#include "base/Clock.h"
#include "economy/rewards/RewardElement.h"
#include "economy/rewards/RewardManager.h"
#include "engine/animation/Ease.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/controls/ScrollView.h"
#include "features/events/challenges/weekly/WeeklyChallengeManager.h"
#include "features/events/challenges/weekly/WeeklyChallengeProgress.h"
#include "profile/Profile.h"
#include "profile/events/ProfileChallenges.h"

namespace rummage {
namespace {

using FTUEState = WeeklyChallengeTiersPopup::FTUEState;

/// How many tiers above the current one the ladder settles, so that the next prizes are in view.
constexpr int SNAP_TIERS_ABOVE = 2;

WeeklyChallengeManager& weekly()
{
    return WeeklyChallengeManager::instance();
}

} // namespace

Ref<WeeklyChallengeTierElement> WeeklyChallengeTierElement::Create(Object& parent)
{
    return Templates::Instantiate<WeeklyChallengeTierElement>(TEMPLATE, parent);
}

// Tiers count from 0 here and from 1 on screen. With currentTier 2 of 5, rungs 0 and 1 are open
// and show no prize, 2 shows its prize in CurrentRewardElement, and 3 and 4 are locked and show
// theirs in RewardElement.
void WeeklyChallengeTierElement::Init(const std::string& reward, int index, int currentTier, int tierCount)
{
    Bind("Locked")->setActive(index > currentTier);
    Bind("Current")->setActive(index == currentTier);
    Bind("Open")->setActive(index < currentTier);
    Bind("NumBg")->setActive(index != currentTier);
    Bind("NumBgCurrent")->setActive(index == currentTier);
    // A ladder of one tier is both top and bottom, so it has both parts switched on and the middle
    // off.
    Bind("LockerStackTop")->setActive(index == tierCount - 1);
    Bind("LockerStackMiddle")->setActive(index > 0 && index < tierCount - 1);
    Bind("LockerStackBottom")->setActive(index == 0);
    const std::vector<Reward> rewards = RewardManager::instance().GetRewards(reward);
    const Ref<RewardElement> shown
        = Bind<RewardElement>(index == currentTier ? "CurrentRewardElement" : "RewardElement");
    // Both are switched off before one is chosen, so calling Init again for another current tier
    // cannot leave two prizes visible.
    Bind("CurrentRewardElement")->setActive(false);
    Bind("RewardElement")->setActive(false);
    shown->setActive(index >= currentTier && !rewards.empty());
    if (!rewards.empty())
        shown->Init(rewards.front());
    for (const char* number : {"NumText", "NumTextCurrent"})
        Bind<Text>(number)->setText(std::to_string(index + 1));
}

void WeeklyChallengeTiersPopup::OnInit()
{
    m_progress = Bind<WeeklyChallengeProgress>("ProgressBar");
    m_progress->Init();
    m_scrollView = Bind<ScrollView>("ScrollView");
    m_elementContainer = Bind("ElementContainer");
}

void WeeklyChallengeTiersPopup::OnShow(const Params&)
{
    m_endsAt.reset();
    RefreshConnecting();
    if (!m_elementContainer->children().empty())
        return;
    Build();
}

void WeeklyChallengeTiersPopup::Build()
{
    m_progress->Refresh();
    if (const WeeklyChallengeProperties* challenge = weekly().GetCurrentChallengeProperties();
        challenge && Templates::Exists(challenge->uiPrefab)) {
        // Beneath the double-items badge that shares its place.
        Templates::Instantiate(challenge->uiPrefab, *Bind("Illustration"))->setSiblingIndex(0);
    }
    RefreshTitle();
    const ProfileWeeklyChallenge& saved = WeeklyChallengeManager::entry();
    const int count = weekly().tierCount();
    std::vector<Ref<WeeklyChallengeTierElement>> elements(static_cast<size_t>(count));
    // Counting down creates the final tier first, while the vector stays indexed by tier for the
    // lookup below.
    for (int index = count - 1; index >= 0; --index) {
        elements[static_cast<size_t>(index)] = WeeklyChallengeTierElement::Create(*m_elementContainer);
        elements[static_cast<size_t>(index)]->Init(
            weekly().tiers()[static_cast<size_t>(index)].reward, index, saved.currentTier, count);
    }
    if (elements.empty())
        return;
    // With 10 tiers, current tier 3 settles on rung 5 and tier 9 on rung 9, the last; the maximum
    // below keeps a negative index out.
    const int snap = std::min(saved.currentTier + SNAP_TIERS_ABOVE, count - 1);
    m_scrollView->CenterOn(elements[static_cast<size_t>(std::max(snap, 0))]->object().GetOrAdd<RectTransform>());
    // Read before the offset is moved to the start, as this resting place is where the first-time
    // scroll has to end.
    m_ftueTo = m_scrollView->offset().y;
    if (saved.showedFTUE)
        return;
    // Saved before the scroll plays, so that leaving halfway does not bring it back next time.
    WeeklyChallengeManager::entry().showedFTUE = true;
    Profile::Save();
    m_ftueFrom = 0;
    m_scrollView->setOffset({0, m_ftueFrom});
    m_ftueState = FTUEState::SHOW_FINAL_REWARD;
    m_ftueTime = 0;
}

void WeeklyChallengeTiersPopup::RefreshTitle()
{
    const WeeklyChallengeProperties* challenge = weekly().GetCurrentChallengeProperties();
    m_titleDress.Apply(*Bind<Text>("Title"),
        StringManager::GetString(
            challenge ? challenge->id + "WeeklyChallengeTitle" : std::string("weeklyChallengePopupTitle")));
}

void WeeklyChallengeTiersPopup::RefreshConnecting()
{
    Bind("ConnectingOverlay")->setActive(!Clock::isReady());
    m_scrollView->setActive(Clock::isReady());
}

void WeeklyChallengeTiersPopup::CloseAtTheEnd()
{
    if (!Clock::isReady())
        return;
    const ProfileWeeklyChallenge& saved = WeeklyChallengeManager::entry();
    // Noted once while the challenge runs, so the closing below still works if the saved entry
    // changes meanwhile. A popup opened after the end notes nothing and is not closed here.
    if (!m_endsAt && !saved.currentChallengeId.empty() && Clock::utcNow() < saved.endDate)
        m_endsAt = saved.endDate;
    if (m_endsAt && Clock::utcNow() >= *m_endsAt) {
        m_endsAt.reset();
        Close(true);
    }
}

void WeeklyChallengeTiersPopup::OnUpdate()
{
    ClickOnBackKey();
    CloseAtTheEnd();
    RefreshConnecting();
    m_ftueTime += Time::deltaTime();
    switch (m_ftueState) {
    case FTUEState::NONE: break;
    case FTUEState::SHOW_FINAL_REWARD:
        if (m_ftueTime >= FTUE_SHOW_FINAL_REWARD_TIME) {
            m_ftueState = FTUEState::SCROLL;
            m_ftueTime = 0;
        }
        break;
    case FTUEState::SCROLL:
        if (m_ftueTime < FTUE_SCROLL_TIME) {
            // Half the scroll time, 2.5 of 5 seconds, gives an eased 0.5 and so the middle between
            // the two offsets.
            const float t = Eased(Ease::IN_OUT_CUBIC, m_ftueTime / FTUE_SCROLL_TIME);
            m_scrollView->setOffset({0, std::lerp(m_ftueFrom, m_ftueTo, t)});
        } else {
            // A frame seldom lands exactly on the scroll time, so the target is set outright.
            m_scrollView->setOffset({0, m_ftueTo});
            m_ftueState = FTUEState::SCROLL_PAUSE;
            m_ftueTime = 0;
        }
        break;
    case FTUEState::SCROLL_PAUSE:
        if (m_ftueTime >= FTUE_SCROLL_PAUSE_TIME)
            m_ftueState = FTUEState::NONE;
        break;
    }
}

void WeeklyChallengeTiersPopup::OnButtonClicked(const std::string& name)
{
    if (name == "InfoButton") {
        PopupManager::instance().Show("weeklyChallenge");
    } else if (name == "CloseButton") {
        Close(true);
    } else if (name == "PlayButton") {
        Close(false);
        ScreenManager::instance().SetScreen("mainScreen", {{"ShowPreGamePopup", true}}, true);
    }
}

} // namespace rummage
