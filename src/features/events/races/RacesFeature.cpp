#include "features/events/races/RacesFeature.h"

#include "base/Clock.h"
#include "economy/rewards/TooltipRewards.h"
#include "engine/graphics/Image.h"
#include "engine/scene/Scene.h"
#include "engine/templates/Components.h"
#include "features/events/races/firsttry/FirstTryChallengeButton.h"
#include "features/events/races/firsttry/FirstTryChallengeManager.h"
#include "features/events/races/firsttry/FirstTryChallengePopup.h"
#include "features/events/races/noloss/NoLossRaceButton.h"
#include "features/events/races/noloss/NoLossRaceElement.h"
#include "features/events/races/noloss/NoLossRaceManager.h"
#include "features/events/races/noloss/NoLossRaceScreen.h"
#include "features/events/races/noloss/NoLossRaceStartGameInfo.h"
#include "features/events/races/noloss/NoLossRaceStartPopup.h"
#include "gameflow/GameScreenHooks.h"
#include "gameflow/complete/GenericLevelCompleteCounter.h"
#include "gameflow/complete/LevelCompleteHooks.h"
#include "gameflow/lostitems/LostItemsHooks.h"
#include "gameflow/pregame/PreGameHooks.h"
#include "home/HomeHooks.h"
#include "home/HomePanel.h"
#include "home/notifications/NotificationHooks.h"
#include "level/LevelHooks.h"
#include "profile/events/ProfileRaces.h"

namespace rummage {
namespace {

/// The level-complete panel's count of one more win in a row.
bool CountWin(GenericLevelCompleteCounter& counter, std::string_view icon)
{
    counter.object().Find("Icon")->Get<Image>()->setPicture(std::string(icon));
    counter.SetText("1");
    return true;
}

// The first-try challenge, whose windows are yet to come: its switch stays off

void InstallFirstTryChallenge(Scene& scene)
{
    auto& challenge = scene.AddManager<FirstTryChallengeManager>();
    LevelHooks::unlocks.Fill("firstTryChallenge", challenge, &FirstTryChallengeManager::TryToUnlock);
    LevelHooks::startModifiers.Fill("firstTryChallenge", challenge, &FirstTryChallengeManager::ModifyLevelStart);
    GameScreenHooks::levelLost.Fill("firstTryChallenge", [&challenge] { challenge.OnLevelLost(false); });
}

// The no-loss race

NoLossRaceButton& RaceButton(HomePanel& panel)
{
    return *panel.GetButton<NoLossRaceButton>("noLossRace");
}

bool OfferRaceIfDue(NoLossRaceManager& race, HomePanel& panel)
{
    if (!race.HandleStartPopup())
        return false;
    RaceButton(panel).Open(false);
    return true;
}

bool ShowFinishedRace(NoLossRaceManager& race, HomePanel& panel)
{
    if (!race.HandlePopup())
        return false;
    panel.ReportInteraction("forcePopup", "noLossRace");
    panel.MoveToScreen("noLossRace");
    return true;
}

int RaceWin(const NoLossRaceManager& race, const LevelOutcome& outcome)
{
    return outcome.stats.completed && race.isCollectedOnLastLevel() ? 1 : 0;
}

/// The prize of the tier, which a lost level puts at stake.
std::optional<LostProgress> RaceAtStake(const NoLossRaceManager& race)
{
    if (race.status() != NoLossRaceStatus::ACTIVE)
        return {};
    const auto pose = [&race](Object& illustration) {
        Object& tooltip = *illustration.Find("RewardTooltip");
        tooltip.Get<TooltipRewards>()->Init(race.GetRewards(NoLossRaceManager::entry().tieridx));
        tooltip.Get<TooltipRewards>()->KeepOpen();
    };
    return LostProgress{.illustration = "NoLossRaceIllustration", .pose = pose};
}

/// The next window's opening, and the end of the open one half a day ahead.
std::vector<PlannedNotification> PlanRaceWindows(const NoLossRaceManager& race)
{
    using enum NoLossRaceStatus;
    if (!race.initialized() || !race.isUnlocked() || !race.isOnline())
        return {};
    const DateTime now = Clock::utcNow();
    DateTime start = race.GetNextEventStartTime();
    if (start <= now)
        start += TimeSpan::FromDays(7);
    std::vector<PlannedNotification> plan{{LocalNotificationId::NoLossRaceStarted, start - now}};
    if ((race.status() == PENDING || race.status() == ACTIVE) && race.GetMainEventEndTime() != DateTime::MIN)
        plan.push_back(
            {LocalNotificationId::NoLossRaceAboutToEnd, race.GetMainEventEndTime() - now - TimeSpan::FromHours(12)});
    return plan;
}

void InstallNoLossRace(Scene& scene)
{
    Components::Register<NoLossRaceButton, NoLossRaceElement, NoLossRaceScreen, NoLossRaceStartPopup>();
    Components::Register<NoLossRaceStartGameInfo>();
    auto& race = scene.AddManager<NoLossRaceManager>();
    LevelHooks::unlocks.Fill("noLossRace", race, &NoLossRaceManager::TryToUnlock);
    GameScreenHooks::levelLost.Fill("noLossRace", race, &NoLossRaceManager::OnLevelLost);
    GameScreenHooks::earnings.Fill(
        "noLossRace", {{"noLossItem", [&race](const LevelOutcome& outcome) { return RaceWin(race, outcome); }}});
    PreGameHooks::cards.Fill("noLossRace", "NoLossRaceStartGameInfo");
    LevelCompleteHooks::counters.Fill("noLossRace", [&race](const Level&, GenericLevelCompleteCounter& counter) {
        return race.isCollectedOnLastLevel() && CountWin(counter, "emoji:🚤");
    });
    LostItemsHooks::challenges.Fill("noLossRace", race, RaceAtStake);
    HomeHooks::buttons.Fill("noLossRace", {"NoLossRaceButton", PLACEMENT::LEFT, "NO_LOSS_RACE"});
    HomeHooks::screenMoves.Fill(
        "noLossRace", {.screen = "noLossRace", .resetsNavigation = false, .hidesBanner = false});
    HomeHooks::pendingPopups.Fill("noLossRaceStart", race, &NoLossRaceManager::IsGoingToShowStartPopup);
    HomeHooks::pendingPopups.Fill("noLossRace", race, &NoLossRaceManager::isGoingToShowPopup);
    HomeHooks::autoPopups.Fill("noLossRaceStart", race, OfferRaceIfDue);
    HomeHooks::autoPopups.Fill("noLossRace", race, ShowFinishedRace);
    NotificationHooks::sources.Fill("noLossRace", {.plan = [&race] { return PlanRaceWindows(race); }});
}

} // namespace

void InstallRaces(Scene& scene)
{
    Components::Register<FirstTryChallengeButton, FirstTryChallengePopup>();
    InstallFirstTryChallenge(scene);
    InstallNoLossRace(scene);
}

} // namespace rummage
