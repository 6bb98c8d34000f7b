/*
 * Shows the progress of the current warm-up event: the chests not yet claimed, a bar filled tier
 * by tier, the items missing for the next chest and the time left. OnInit binds the chests, the
 * bar and the tutorial once, and OnShow then redraws them from the saved progress. Nothing here
 * changes that progress; a click on a chest only plays its tooltip. Texts are looked up under the
 * event's own stringsKey, and a change of language redoes them alone.
 */
#include "features/events/challenges/warmup/WarmUpChallengePopup.h"

#include "analytics/AnalyticsManager.h"
#include "app/strings/StringManager.h"
#include "economy/rewards/TooltipRewards.h"
#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "features/events/challenges/warmup/WarmUpChallengeManager.h"
#include "features/events/common/Countdown.h"
#include "profile/events/ProfileChallenges.h"

#include <fmt/core.h>

namespace rummage {
namespace {

using Manager = WarmUpChallengeManager;

/// Where each tier's segment of the bar ends.
constexpr std::array<float, Manager::NUM_OF_TIERS> SEGMENT_ENDS{0.113f, 0.286f, 0.45f, 0.618f, 0.782f, 1};

Manager& warmUp()
{
    return Manager::instance();
}

// Puts the event's stringsKey before the text: with the key "Spring", "Title" becomes
// "SpringTitle". Without an event the text stays bare.
std::string Keyed(std::string_view text)
{
    const WarmUpChallengeEvent* event = warmUp().currentEvent();
    return fmt::format("{}{}", event ? event->stringsKey : std::string(), text);
}

} // namespace

// Texts and pictures are set on each play, because the current event may have changed since the
// last one.
void WarmUpChallengeTutorialOverlay::OnAnimate()
{
    if (!warmUp().currentEvent())
        return;
    Bind<Text>("TitleText")->setText(StringManager::GetString(Keyed("WarmUpChallengeTutorialTitle")));
    Bind<Text>("Tutorial02/TutorialText")->setText(StringManager::GetString(Keyed("WarmUpChallengeTutorialInfo2")));
    if (const WarmUpChallengeEvent* event = warmUp().currentEvent()) {
        Bind<Image>("TutorialIllustration02")->setPicture(event->tutorialOverlayImages[0]);
        Bind<Image>("TutorialIllustration03")->setPicture(event->tutorialOverlayImages[1]);
    }
}

void WarmUpChallengePopup::OnInit()
{
    m_progressFill = Bind<Graphic>("ProgressFill");
    m_tutorialOverlay = Bind<WarmUpChallengeTutorialOverlay>("WarmUpChallengeTutorialOverlay");
    m_tutorialOverlay->Init();
    for (int chest = 0; chest < Manager::NUM_OF_TIERS; ++chest) {
        // The names run from "Present01" to "Present06"; the fixed zero suits one-digit numbers
        // only.
        m_chests[chest] = Bind(fmt::format("Present0{}", chest + 1));
        // The index is captured by value, since the loop variable is gone by the time of a click.
        m_chests[chest]->Get<Button>()->OnClick.Subscribe(this, [this, chest] { OnChestClicked(chest); });
        m_chests[chest]->Find("TooltipRewards")->Get<TooltipRewards>()->Init(warmUp().GetTierRewards(chest));
    }
}

void WarmUpChallengePopup::OnShow(const Params&)
{
    AnalyticsManager::ReportEvent("uiInteraction", Json::Object({{"uiType", "popup"}, {"uiName", name()}}));
    // The countdown gets a function rather than a time, so it can ask the manager afresh. The
    // value is zero when no event is active.
    Bind<Countdown>("TimerText")->Follow([] { return std::optional(warmUp().timeRemaining()); });
    RefreshChestsAndProgress();
    RefreshTexts();
}

void WarmUpChallengePopup::OnButtonClicked(const std::string& name)
{
    if (name == "InfoButton")
        m_tutorialOverlay->Animate();
    else if (name == "ContinueButton" || name == "CloseButton")
        Close(name == "CloseButton");
}

void WarmUpChallengePopup::RefreshChestsAndProgress()
{
    const ProfileWarmUpChallenge& saved = Manager::entry();
    // Claimed chests are hidden: with two claimed, chests 0 and 1 go and the other four stay.
    for (int chest = 0; chest < Manager::NUM_OF_TIERS; ++chest)
        m_chests[chest]->setActive(saved.tiersRewarded <= chest);
    float fill = 0;
    // With nothing collected the loop is skipped, so tiers of size 0, which count as full, can't
    // fill an empty bar.
    for (int tier = 0; tier < Manager::NUM_OF_TIERS && saved.itemsCollected > 0; ++tier) {
        const int size = warmUp().GetNumOfItemsDividedByTier(tier);
        const float share = size > 0 ? static_cast<float>(warmUp().GetItemsCollectedOnTier(tier)) / size : 1;
        // Segments differ in width, so each tier adds its share of its own segment. A full first
        // tier and half of the second give 0.113 + 0.5 * 0.173, about 0.2.
        fill += share * (SEGMENT_ENDS[tier] - (tier > 0 ? SEGMENT_ENDS[tier - 1] : 0));
    }
    m_progressFill->setFillAmount(fill);
}

void WarmUpChallengePopup::RefreshTexts()
{
    const WarmUpChallengeEvent* event = warmUp().currentEvent();
    Bind<Text>("Frame/TitleText")
        ->setText(StringManager::GetString(event ? Keyed("WarmUpChallengePopupTitle") : "warmUpChallengeTitle"));
    const ProfileWarmUpChallenge& saved = Manager::entry();
    const Ref<Text> collect = Bind<Text>("CollectText");
    collect->setActive(event && saved.tiersRewarded < Manager::NUM_OF_TIERS);
    // Once the six chests are claimed there is no next tier, and the index below would be out of
    // range.
    if (!collect->isActive())
        return;
    const int tier = saved.tiersRewarded;
    // A tier of 7 with 4 collected lacks 3. A chest that is ready but unclaimed gives 0, which
    // takes the plural text.
    const int missing = std::max(warmUp().GetNumOfItemsDividedByTier(tier) - warmUp().GetItemsCollectedOnTier(tier), 0);
    const std::string id = Keyed(missing == 1 ? "WarmUpChallengePopupCollectSingle" : "WarmUpChallengePopupCollect");
    collect->setText(StringManager::FormatString(id, missing));
}

void WarmUpChallengePopup::OnChestClicked(int chest)
{
    // Stops the other tooltips first, so that one chest's rewards show at a time.
    for (int other = 0; other < Manager::NUM_OF_TIERS; ++other) {
        if (other != chest)
            m_chests[other]->Find("TooltipRewards")->Get<TooltipRewards>()->Stop();
    }
    m_chests[chest]->Find("TooltipRewards")->Get<TooltipRewards>()->Animate();
}

} // namespace rummage
