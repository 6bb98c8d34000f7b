/*
 * Takes the player from choosing a difficulty to either starting the challenge level or closing
 * the popup. A choice is kept in m_difficultyOption and swaps the disabled start button for the
 * live one. Starting may put an interstitial first, but both ways end in StartLevel, which records
 * step and difficulty before it calls the popup's callback. The step itself is not kept here: it
 * is asked of the manager whenever it is needed.
 */
#include "features/events/holiday/challenge/HolidayChallengePreGamePopup.h"

#include "ads/AdvertisingManager.h"
#include "analytics/AnalyticsManager.h"
#include "app/windows/PopupManager.h"
#include "config/Config.h"
#include "economy/rewards/TooltipRewards.h"
#include "features/events/holiday/challenge/HolidayChallengeManager.h"
#include "gameflow/pregame/PreGameBoosters.h"
#include "gameflow/pregame/PreGameHooks.h"
#include "level/tutorials/TutorialOverlay.h"
#include "profile/events/ProfileHolidayEvents.h"

#include <fmt/core.h>

namespace rummage {
namespace {

HolidayChallengeManager& challenge()
{
    return HolidayChallengeManager::instance();
}

void ReportButton(const Object& popup, const std::string& uiName)
{
    AnalyticsManager::ReportEvent(
        "uiInteraction", Json::Object({{"uiType", "button"}, {"uiLocation", popup.name()}, {"uiName", uiName}}));
}

} // namespace

void HolidayChallengePreGamePopup::OnInit()
{
    m_boosters = Bind<PreGameBoosters>("PreGameBoosters");
    m_boosters->Init(*Bind<TutorialOverlay>("SuperBoosterTutorialOverlay"));
    Bind("DisabledStartButton")->setActive(true);
    Bind("StartButton")->setActive(false);
    // This tests the current step, not the pending one, so a saved level of step 1 offered during
    // step 2 shows no tutorial.
    Bind("TutorialContainer")->setActive(HolidayChallengeManager::saved().currentStepNum == 1);
}

void HolidayChallengePreGamePopup::OnShow(const Params&)
{
    m_boosters->OnShow();
    // The super booster sits out challenge levels.
    Bind("PreGameBoosters/SuperBooster")->setActive(false);
    RefreshRewards();
}

void HolidayChallengePreGamePopup::RefreshRewards()
{
    const std::string step = fmt::format("{:02}", challenge().pendingLevelStep());
    for (int difficulty = 1; difficulty <= HolidayChallengeManager::DIFFICULTIES_AMOUNT; ++difficulty) {
        const auto tooltip = Bind<TooltipRewards>(fmt::format("Difficulty{:02}/TooltipRewards", difficulty));
        // The difficulty is passed explicitly from 1 to 3, because 0 would fetch the prize of the
        // chosen difficulty instead.
        tooltip->Init(challenge().GetRewardsChallengeLevel(step, difficulty));
        // Before any choice the option is 0 and matches no pass, so no tooltip is held open.
        if (difficulty == m_difficultyOption)
            tooltip->KeepOpen();
    }
}

void HolidayChallengePreGamePopup::OnButtonClicked(const std::string& name)
{
    // The last character is the option: "DifficultySelectionButton02" gives '2' - '0' = 2.
    if (name.starts_with("DifficultySelectionButton0"))
        OnSelectDifficultyButtonClicked(name.back() - '0');
    else if (name == "StartButton" || name == "DisabledStartButton")
        Start();
    else if (name == "SkipButton")
        PutAside();
    // The close button and the back key do nothing: the level is either played or put aside.
}

void HolidayChallengePreGamePopup::OnSelectDifficultyButtonClicked(int option)
{
    Bind("TutorialContainer")->setActive(false);
    Bind("DifficultyNotChosen")->setActive(false);
    // Each pass sets both states, so a new choice also clears the one before it.
    for (int difficulty = 1; difficulty <= HolidayChallengeManager::DIFFICULTIES_AMOUNT; ++difficulty) {
        Bind(fmt::format("DifficultySelectionButton{:02}/Selected", difficulty))->setActive(difficulty == option);
        Bind(fmt::format("Difficulty{:02}", difficulty))->setActive(difficulty == option);
        if (difficulty == option)
            Bind<TooltipRewards>(fmt::format("Difficulty{:02}/TooltipRewards", difficulty))->KeepOpen();
    }
    Bind("HintContainer")->setActive(option > 1);
    Bind("InfoText")->setActive(option == 1);
    m_difficultyOption = option;
    Bind("DisabledStartButton")->setActive(false);
    Bind("StartButton")->setActive(true);
}

void HolidayChallengePreGamePopup::Start()
{
    // The disabled button leads here too, so a press before any choice ends without effect.
    if (m_difficultyOption == 0)
        return;
    // Every level start readies what the weekly challenge counts in it.
    PreGameHooks::lifeTaken.Call("weeklyChallenge");
    AdvertisingManager& ads = AdvertisingManager::instance();
    if (Config::instance().GetValue("ads.interstitials.showBeforeLevel", false) && ads.CanShowInterstitial()) {
        Bind("Frame")->setActive(false);
        // Once the interstitial is under way its callback starts the level, and returning here
        // keeps it from starting twice. If it does not come up, the frame hidden for it is shown
        // again and the level starts at once.
        if (ads.TryShowInterstitial("levelStart", {this, [this] { StartLevel(); }}))
            return;
        Bind("Frame")->setActive(true);
    }
    StartLevel();
}

void HolidayChallengePreGamePopup::StartLevel()
{
    // Step and difficulty must both be stored before the callback runs, since it is what tells the
    // popup's opener to go on to the game.
    const int step = challenge().pendingLevelStep();
    challenge().setStepNumForLevel(step);
    ReportButton(object(), fmt::format("holidayPlayTier{}", step));
    HolidayChallengeManager::saved().selectedChallengeDifficulty = m_difficultyOption;
    // It stays open beneath the fade; the screen closes every popup as it leaves for the game.
    if (m_callback)
        m_callback(false, {});
}

void HolidayChallengePreGamePopup::PutAside()
{
    const bool isSaved = challenge().IsFromSavedChallenge();
    ReportButton(object(), fmt::format("playLaterTier{}", challenge().pendingLevelStep()));
    // Only putting aside the current step's level while another is already saved needs a
    // confirmation. The saved level itself, or a level with none saved beside it, closes at once.
    if (isSaved || !challenge().IsSavedChallengeAvailable())
        return Close(true);
    // Cancelling the confirmation leaves this popup open, with the chosen difficulty intact.
    PopupManager::instance().Show("holidayChallengeSkip", {this, [this](bool canceled, const Params&) {
                                                               if (!canceled)
                                                                   Close(true);
                                                           }});
}

} // namespace rummage
