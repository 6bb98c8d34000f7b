/*
 * Extends the shared pass screen with three things: the season's art, a secret bonus card with its
 * missions panel, and a first visit that plays once. BuildExtras creates what RefreshExtras later
 * fills, so it has to run first. Progress is read afresh from the SeasonPassManager singleton, and
 * only the illustration, the bonus card and the tutorial step are kept here. OnArrived chooses
 * between the shared arrival and SweepTrack, a coroutine that scrolls, runs the tutorial, records
 * the visit in the profile and only then lets the screen idle and make its offer.
 */
#include "features/passes/season/SeasonPassScreen.h"

#include "app/strings/StringManager.h"
#include "base/Easing.h"
#include "economy/overlays/RewardOverlay.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/pointer/Input.h"
#include "features/passes/common/PassRewardCard.h"
#include "features/passes/missions/SeasonPassScreenMissionPanel.h"
#include "features/passes/season/SeasonPassCards.h"
#include "features/passes/season/SeasonPassManager.h"
#include "features/passes/season/SeasonPassSkin.h"
#include "features/passes/season/SeasonPassView.h"
#include "profile/Profile.h"
#include "profile/passes/ProfilePasses.h"

#include <fmt/core.h>

namespace rummage {
namespace {

SeasonPassManager& season()
{
    return SeasonPassManager::instance();
}

} // namespace

SeasonPassScreen::SeasonPassScreen() : PassScreen(std::make_unique<SeasonPassView>()) { }

std::string_view SeasonPassScreen::cardTemplate(int) const
{
    return "SeasonPassRewardCard";
}

// Hands out a reference into the profile, so SweepTrack's assignment changes the saved entry
// itself; it still needs Profile::Save to be kept.
bool& SeasonPassScreen::showedTutorial()
{
    return Profile::instance().seasonPass().showedTutorial;
}

void SeasonPassScreen::BuildExtras(Object& column)
{
    m_secretBonusCard = Templates::Instantiate<SeasonPassSecretBonusCard>("SeasonPassSecretBonusCard", column);
    m_secretBonusCard->object().setName("EndRewardCard");
    Bind<SeasonPassScreenMissionPanel>("MissionsPanel")->Init();
}

void SeasonPassScreen::RefreshExtras()
{
    RefreshSkin();
    // The card supplies its rewards and the grant that books them. The overlay's own list of
    // rewards is ignored, because the grant already knows what it gives, and the closing callback
    // redraws the screen with the claim counted.
    const auto claim = [this](std::vector<Reward> rewards, std::function<void()> grant) {
        PlayReward(
            RewardOverlay::GENERIC, {}, std::move(rewards),
            [grant = std::move(grant)](const std::vector<Reward>&) { grant(); }, [this] { RefreshUI(); });
    };
    m_secretBonusCard->Init(claim, [this] { RefreshUI(); });
    // Both conditions are needed: with the bonus active but tiers still open, the bar goes on
    // showing the current tier.
    if (season().IsSecretBonusActive() && season().IsRegularTiersCompleted())
        ShowSecretBonusBar();
}

void SeasonPassScreen::RefreshSkin()
{
    // A refresh replaces the season's illustration rather than piling another on.
    if (m_illustration)
        m_illustration->Destroy();
    m_illustration
        = Templates::Instantiate(SeasonPassSkin::Picture("IllustrationPrefab"), *Bind("IllustrationContainer"));
    SeasonPassSkin::Apply(*this, "Background", "ScreenBackground");
    SeasonPassSkin::Apply(*this, "Background/Pattern", "ScreenBackgroundPattern");
    SeasonPassSkin::Apply(*this, "HeaderContainer", "ScreenHeaderBackground");
    SeasonPassSkin::Apply(*this, "HeaderContainer/TitleContainer", "ScreenHeaderBackgroundTitle");
    SeasonPassSkin::Apply(*this, "ProgressBarContainer/ProgressionIcon", "ScreenProgressionIcon");
    for (const Ref<PassRewardCard>& card : cards()) {
        SeasonPassSkin::Apply(*card, "InactiveBackground", "CardInactiveBackground");
        SeasonPassSkin::Apply(*card, "ProgressContainer/ProgressBar", "CardProgressBar");
        SeasonPassSkin::Apply(*card, "ProgressContainer/ProgressFill", "CardProgressFill");
        SeasonPassSkin::Apply(*card, "ProgressContainer/ProgressionActiveIcon", "CardProgressionActiveIcon");
        SeasonPassSkin::Apply(*card, "ProgressContainer/ProgressionInactiveIcon", "CardProgressionInactiveIcon");
    }
}

// The tier and the fill passed in are not used: the bar is drawn from the manager's present
// totals. False means that no bonus is active and nothing was drawn.
bool SeasonPassScreen::ShowBarOfExtraTier(int, float)
{
    if (!season().IsSecretBonusActive())
        return false;
    ShowSecretBonusBar();
    return true;
}

int SeasonPassScreen::goalOfExtraTier() const
{
    return season().SecretBonusTokens();
}

void SeasonPassScreen::ShowSecretBonusBar()
{
    Bind("ProgressBarContainer/ProgressionIcon")->setActive(false);
    Bind("ProgressBarContainer/FinalTierProgressionIcon")->setActive(true);
    Bind("ProgressionTrackerContainer")->setActive(!season().HasPremiumPass());
    // The text and the fill both describe the chest in progress. With a goal of 100 and 250 tokens
    // past the last tier, the text is "50/100" and the fill 0.5.
    const int goal = season().SecretBonusTokens();
    const int tokens = season().GetSecretBonusTokensInCurrentStep();
    Bind<Graphic>("ProgressBarContainer/ProgressFill")->setFillAmount(season().GetSecretBonusProgressInCurrentStep());
    progressText().setText(fmt::format("{}/{}", tokens == goal ? 0 : tokens, goal));
}

void SeasonPassScreen::OnArrived()
{
    // Once the flag is set, the shared arrival takes over entirely and the sweep is not started
    // again.
    if (showedTutorial())
        return PassScreen::OnArrived();
    StartCoroutine(SweepTrack());
}

Coroutine SeasonPassScreen::SweepTrack()
{
    ScrollView& view = scrollView();
    // Locked until the whole visit is over, so that dragging cannot fight the positions that the
    // loop sets each frame.
    view.setInteractable(false);
    // Unscaled time keeps the sweep at three seconds even when the game's time is slowed or
    // paused. Halfway, at 1.5 seconds, the easing has reached 0.5.
    for (float time = 0; time < SCROLL_TO_TOP_DURATION; time += Time::unscaledDeltaTime()) {
        view.setNormalizedPosition(
            VERTICAL, Easing::Apply(0.f, 1.f, time, SCROLL_TO_TOP_DURATION, Easing::IN_OUT_CUBIC));
        co_await NextFrame();
    }
    // The loop ends as soon as the time reaches the duration, so its last position falls a little
    // short of 1; this closes the gap.
    view.setNormalizedPosition(VERTICAL, 1);
    if (season().IsPlayerCanWatchTutorialTooltips())
        co_await PlayTutorial();
    // Set before the screen idles, so that the shared explanation does not follow the walk.
    showedTutorial() = true;
    Profile::Save();
    view.setInteractable(true);
    BecomeIdle();
    OpenOffer();
}

Coroutine SeasonPassScreen::PlayTutorial()
{
    // Starting from 0, the first call shows step 1 at once. Three touches then lead through steps
    // 2 and 3 to step 4, which hides the last tooltip and ends the loop.
    m_tutorialStep = 0;
    ShowNextTutorialStep();
    while (m_tutorialStep < 4) {
        // Waiting before reading the input gives each step at least one frame, and one touch
        // cannot advance two steps.
        co_await NextFrame();
        if (Input::hasTouchBegun())
            ShowNextTutorialStep();
    }
}

void SeasonPassScreen::ShowNextTutorialStep()
{
    if (m_tutorialStep >= 4)
        return;
    // The unchecked cast relies on cardTemplate naming a template that carries a
    // SeasonPassRewardCard, and front() relies on the cards having been built.
    auto& first = static_cast<SeasonPassRewardCard&>(*cards().front());
    const Ref<Object> missions = Find("TutorialMissions/TutorialMissionsTooltip");
    // The step is raised before the switch, so each case is the step being entered and first hides
    // what the step before it showed.
    switch (++m_tutorialStep) {
    case 1: first.ShowTutorialFreeReward(); break;
    case 2:
        first.HideTutorialFreeReward();
        SeasonPassRewardCard::ShowTutorial(missions);
        break;
    case 3:
        SeasonPassRewardCard::HideTutorial(missions);
        first.ShowTutorialFirstRewardTooltip();
        break;
    default: first.HideTutorialFirstReward(); break;
    }
}

} // namespace rummage
