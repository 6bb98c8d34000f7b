/*
 * Carries a level from its loss, quit or victory to the next screen. A Defeat chooses the revive
 * popup, whose answer leads either to Revive, which puts the level back in play, or to GiveUp,
 * which fades out a challenge level and takes other levels through OnLevelQuit and the failed
 * popup. OpenNextScreen then picks the screen from the kind of level and m_levelAborted, so that
 * flag is set before each fade-out that follows a loss.
 */
#include "ads/AdvertisingManager.h"
#include "app/effects/VisualEffectManager.h"
#include "app/windows/PopupManager.h"
#include "app/windows/ScreenManager.h"
#include "config/Config.h"
#include "economy/overlays/FeedbackManager.h"
#include "engine/core/Log.h"
#include "gameflow/Defeat.h"
#include "gameflow/GameScreen.h"
#include "gameflow/GameScreenHooks.h"
#include "gameflow/OutcomeReports.h"
#include "gameflow/complete/LevelCompletePanel.h"
#include "gameflow/popups/LevelFailedPopup.h"
#include "gameflow/tutorials/TutorialHosts.h"
#include "level/Level.h"
#include "level/board/Board.h"
#include "level/items/ItemManager.h"
#include "profile/Profile.h"
#include "profile/core/ProfileMeta.h"
#include "profile/core/ProfileProgress.h"

namespace rummage {
namespace {

void AddLightningBolts(Board& board, int count)
{
    // The first bolt in the catalogue is used for every placement. An empty catalogue is an error
    // only when bolts were asked for; with a count of zero the loop must not run, as front() needs
    // an entry.
    const auto bolts = ItemManager::instance().GetPropertiesByType(ItemType::LIGHTNING_BOLT);
    if (count > 0 && bolts.empty())
        return Log::Error("[GameScreen] The catalogue has no lightning bolt");
    // A remote reward can be any size, and a revive may be bought again and again.
    for (int i = 0, fitting = board.Fitting(count); i < fitting; ++i) {
        // A bolt that could not be placed comes back null and gets no effect.
        if (Item* bolt = board.AddItem(bolts.front()->id, Board::ItemPlacement::RANDOM))
            VisualEffectManager::Play("collect", bolt->object());
    }
}

/// A newcomer plays the first levels one after another, and meets the main screen later.
bool SkipsMainScreen()
{
    // Both conditions must hold. With the default of 2, saved levels 0 and 1 go straight to the
    // next level in the first session, while level 2, or a second session, leads to the main
    // screen.
    Profile& profile = Profile::instance();
    return profile.progress().savedLevel < Config::instance().GetValue("game.exitToMainScreenLevel", 2)
        && profile.meta().sessions <= 1;
}

} // namespace

void GameScreen::OfferRevive(const Defeat& defeat)
{
    // The callback keeps a reference to the defeat until the popup closes, so the Defeat must
    // outlive this call.
    const auto onClosed
        = [this, &defeat](bool canceled, const Params& result) { OnReviveOfferClosed(defeat, canceled, result); };
    PopupManager::instance().Show(defeat.ChooseOffer(m_level->isChallengeLevel()), {this, onClosed},
        {{"levelBadge", m_level->badge()}, {"revivesCount", defeat.CountPaidRevives(m_level->stats())},
            {"pearlsCollected", m_level->pearlsCollected()}, {"coinsCollected", m_level->coinsCollected()}});
}

void GameScreen::OnReviveOfferClosed(const Defeat& defeat, bool canceled, const Params& result)
{
    Json answer;
    if (canceled) {
        answer = "decline";
        // Goes before GiveUp, which may run the levelLost hooks and the win-in-a-row handling,
        // while the report still reads the streak from the profile.
        OutcomeReports::ReportDefeat(*m_level, defeat);
        GiveUp();
    } else {
        if (result.Has("reviveType"))
            answer = result.Get<std::string>("reviveType");
        Revive(defeat, result);
    }
    // Runs after either branch, so it reads the level as Revive or GiveUp left it.
    OutcomeReports::ReportOfferClosed(*m_level, defeat, std::move(answer));
}

void GameScreen::Revive(const Defeat& defeat, const Params& result)
{
    // A defeat that adds no time ignores any "time" in the result and revives with 0.
    const int time = defeat.addsTime ? result.Get("time", 0) : 0;
    const auto reviveType = result.Get<std::string>("reviveType");
    // For a defeat that adds time, a video counts only if it brought some: time 0 leaves both
    // statistics alone. For the other kind it counts with time 0. The defeat's member pointer
    // selects which counter grows.
    if (reviveType == "RewardedVideo" && (time > 0 || !defeat.addsTime)) {
        ++(m_level->stats().*defeat.videoRevives);
        m_level->stats().videoTotalTimeAdded += time;
    }
    AddLightningBolts(m_level->board(), result.Get("lightningCount", 0));
    // Must precede Level::Revive, so that the reported time left does not include the time about
    // to be added.
    OutcomeReports::ReportRevive(*m_level, defeat, reviveType);
    m_level->Revive(static_cast<float>(time), result.Get("isFree", false));
}

void GameScreen::OnPausePopupClosed(bool canceled, const Params& result)
{
    m_level->setPaused(false);
    // If the saved level changed during the pause, the running level no longer matches the
    // profile. Starting the saved one takes precedence over a quit.
    if (const int savedLevel = Profile::instance().progress().savedLevel; savedLevel != m_levelIndexBeforePause) {
        StartLevel(savedLevel == 0, true);
    } else if (!canceled && result.Get("quit", false)) {
        // The level was resumed above for every outcome, so a quit pauses it again before leaving.
        m_level->setPaused(true);
        OutcomeReports::ReportAborted(*m_level);
        GiveUp();
    }
}

void GameScreen::GiveUp()
{
    // A challenge level costs no life to lose and moves no feature's progress but the bat rush's streak in play: it
    // returns to its screen.
    if (!m_level->isChallengeLevel())
        return OnLevelQuit();
    GameScreenHooks::challengeLevelLost.CallAll();
    m_levelAborted = true;
    SetState(State::FADING_OUT);
}

void GameScreen::OnLevelQuit()
{
    // The level is quit only after the hooks and the streak handling have run. No fade-out starts
    // here: the popup's callback decides between leaving and another try.
    m_tutorials->Clear();
    GameScreenHooks::levelLost.CallAll();
    m_level->HandleLevelLostWinInRow();
    m_level->Quit();
    LevelFailedPopup::TryShow({this, &GameScreen::OnLevelFailedPopupClosed}, m_level->badge());
    SaveProgressManager::instance().TrySync();
}

void GameScreen::OnLevelFailedPopupClosed(bool canceled)
{
    if (canceled) {
        m_levelAborted = true;
        SetState(State::FADING_OUT);
    } else {
        StartLevel(false, true);
    }
}

void GameScreen::OnLevelVictory()
{
    m_levelCompletePanel->Show();
    SaveProgressManager::instance().TrySync();
}

void GameScreen::OnChallengeLevelVictory()
{
    m_levelCompletePanel->ShowInLogoOnly();
    SetState(State::CHALLENGE_DELAY_PRE_FADING_OUT);
}

void GameScreen::OpenNextScreen()
{
    if (m_level->isChallengeLevel()) {
        AdvertisingManager::instance().HideBanner();
        FeedbackManager::instance().ClearFeedbackList();
        FeedbackManager::instance().ClearCachedClaimedRewards();
        // The hooks learn whether the level was finished, and the main screen is the fallback when
        // none of them takes over.
        if (!GameScreenHooks::challengeScreens.First(!m_levelAborted))
            ScreenManager::instance().SetScreen("mainScreen", {}, true);
        return;
    }
    // An aborted level never takes this shortcut, which leaves the feedback list uncleared and
    // passes on no earnings.
    if (!m_levelAborted && SkipsMainScreen())
        return ScreenManager::instance().SetScreen("game", {}, true);

    FeedbackManager::instance().ClearFeedbackList();
    FeedbackManager::instance().ClearCachedClaimedRewards();
    const Params earnings = GetEarnings();
    if (!GameScreenHooks::nextScreens.First(earnings))
        ScreenManager::instance().SetScreen("mainScreen", earnings, true);
}

Params GameScreen::GetEarnings() const
{
    const LevelOutcome outcome{m_level->stats(), m_startedFeatures};
    Params earnings{{"backFromLevel", true}, {"isMiniGame", false}, {"stars", outcome.stats.starsAwarded},
        {"levelCompleted", outcome.stats.completed}};
    // Each feature supplies its own keys and computes the amounts from the same outcome, so a new
    // feature needs no change here.
    for (const auto& feature : GameScreenHooks::earnings) {
        for (const Earning& earning : feature.value)
            earnings.Set(std::string(earning.key), earning.amount(outcome));
    }
    return earnings;
}

} // namespace rummage
