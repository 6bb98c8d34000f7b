/*
 * Runs the screen as a state machine: SetState does what a state needs once on entry, and Update
 * polls each frame for the moment to move on. The usual path is INITIAL, which starts the level,
 * then FADING_IN, IDLE for the play itself, FADING_OUT and DONE, which opens the next screen. The
 * level reports its start and end through events, heard only while the screen is shown. What opens
 * over the play pauses the level first, and the callback of its closing decides how the level goes
 * on.
 */
#include "gameflow/GameScreen.h"

#include "ads/AdvertisingManager.h"
#include "app/TimeScalerManager.h"
#include "app/windows/PopupManager.h"
#include "app/windows/ScreenManager.h"
#include "app/windows/transitions/Fader.h"
#include "config/Config.h"
#include "economy/overlays/FeedbackManager.h"
#include "engine/Application.h"
#include "engine/animation/Animator.h"
#include "engine/graphics/Text.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/layout/Layout.h"
#include "engine/ui/pointer/Input.h"
#include "gameflow/Defeat.h"
#include "gameflow/GameScreenHooks.h"
#include "gameflow/boosters/BoosterButton.h"
#include "gameflow/boosters/BoosterInfo.h"
#include "gameflow/complete/LevelCompletePanel.h"
#include "gameflow/hud/BadgeVariants.h"
#include "gameflow/hud/CounterColumn.h"
#include "gameflow/hud/LowSpaceIndicator.h"
#include "gameflow/hud/TimeCounter.h"
#include "gameflow/pregame/PreGamePopup.h"
#include "gameflow/tutorials/TutorialHosts.h"
#include "level/Level.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"
#include "profile/economy/ProfileLives.h"
#include "store/page/StorePopup.h"

namespace rummage {
namespace {

/// How far a corner of the game area must move before the board follows it.
constexpr float GAME_AREA_TOLERANCE = 0.1f;

} // namespace

// The level comes first, because the buttons, counters and panels bound after it are handed a
// reference to it. The complete panel gets a callback that starts the fade out, which is how a
// level shown as won on that panel leaves IDLE.
void GameScreen::OnInit()
{
    m_level = Level::Create();
    m_level->Init(*Bind("GameplayOverlay"));
    m_tutorials = Bind<InGameTutorials>("TutorialContainer");
    for (const std::string_view name : {"Shuffle", "Magnet", "FreezeTime", "Undo"})
        m_boosterButtons.emplace_back(Bind<BoosterButton>(name))->Init(*m_level);
    m_locatorTopLeft = Bind("LocatorTopLeft");
    m_locatorBottomRight = Bind("LocatorBottomRight");
    m_counters = Bind<CounterColumn>("RightContainer");
    m_counters->Init(*m_level);
    Bind<TimeCounter>("TimerContainer")->Init(*m_level);
    Bind<LowSpaceIndicator>("LowSpaceIndicator")->Init(m_level->collector());
    m_levelCompletePanel = Bind<LevelCompletePanel>("LevelCompletePanel");
    m_levelCompletePanel->Init(*m_level, {this, [this] { SetState(State::FADING_OUT); }});
    BindDebugGestures();
}

// Only stores what was asked for; the level itself starts in the first Update. The subscriptions
// are therefore in place before StartLevel runs, and the level's start is not missed.
void GameScreen::OnShow(const Params& params)
{
    m_applyEase = params.Get("applyEase", true);
    m_playsMissedTutorial = params.Get("playsMissedTutorial", true);
    m_givenLevel = params.Get<std::optional<LevelProperties>>("level");
    if (Config::instance().GetValue("ads.banners.showOnGamePlay", false))
        AdvertisingManager::instance().ShowBanner();
    else
        AdvertisingManager::instance().HideBanner();
    if (Profile::instance().progress().savedLevel > 0)
        SaveProgressManager::instance().TrySync();
    Subscribe();
    SetState(State::INITIAL);
}

void GameScreen::OnHide()
{
    // Ends the subscriptions first, so that nothing the level raises while it is being shut down
    // below reaches a screen that is going away.
    m_showing.EndLife();
    m_tutorials->Clear();
    // A level that is left while paused must not leave the next screen's time standing still.
    if (m_level->paused())
        m_level->setPaused(false);
    m_level->setActive(false);
    // Update may have left the interval at 2 if a popup was showing in the last frame.
    Application::setRenderInterval(1);
}

void GameScreen::OnDestroy()
{
    // There is no level yet if the screen is destroyed before OnInit. Otherwise its object has to
    // be destroyed explicitly here.
    if (m_level)
        m_level->object().Destroy();
}

void GameScreen::Subscribe()
{
    Level::OnStarted.Subscribe(m_showing, [this] { OnLevelStarted(); });
    Level::OnResumed.Subscribe(m_showing, [this] { OnLevelStarted(); });
    Level::OnVictory.Subscribe(m_showing, [this] { OnLevelVictory(); });
    Level::OnVictoryChallengeLevel.Subscribe(m_showing, [this] { OnChallengeLevelVictory(); });
    Level::OnDefeatTimeUp.Subscribe(m_showing, [this] { OfferRevive(Defeat::TIME_UP); });
    Level::OnDefeatCollectorFull.Subscribe(m_showing, [this] { OfferRevive(Defeat::COLLECTOR_FULL); });
    Application::OnPause.Subscribe(m_showing, [this](bool paused) { OnApplicationPause(paused); });
    SaveProgressManager::OnSyncFinished.Subscribe(
        m_showing, [this](bool success, const auto& result) { OnSyncFinished(success, result); });
}

void GameScreen::SetState(State state)
{
    m_state = state;
    // Each state counts its time from its own entry; the delay after a won challenge level relies
    // on this.
    m_timer = 0;
    switch (state) {
    case State::INITIAL: TimeScalerManager::instance().OnSpeedupSequenceEnded(); break;
    case State::FADING_IN:
        TimeScalerManager::instance().OnSpeedupSequenceEnded();
        Fader::instance().FadeIn();
        break;
    case State::IDLE:
    case State::CHALLENGE_DELAY_PRE_FADING_OUT: break;
    case State::FADING_OUT:
        GameScreenHooks::leaving.CallAll();
        if (m_level->isChallengeLevel())
            Fader::instance().FadeOut(CHALLENGE_FADE_DURATION);
        else
            Fader::instance().FadeOut();
        break;
    case State::DONE:
        // Reached only after the fader has stopped, so the level and its panel are cleared away
        // behind the finished fade.
        m_level->End();
        m_levelCompletePanel->Hide();
        OpenNextScreen();
        break;
    }
}

void GameScreen::Update()
{
    // With a popup over the game, frames are rendered at half the rate. Update itself still runs
    // each time and sets the interval anew, so it recovers as soon as the popup is gone.
    Application::setRenderInterval(PopupManager::instance().showing() ? 2 : 1);
    // Unscaled, so that a changed time scale neither stretches nor shortens the delay.
    m_timer += Time::unscaledDeltaTime();
    switch (m_state) {
    case State::INITIAL:
        // The layout must be settled before StartLevel, which measures the game area from the
        // positions of the two locators.
        Layout::Update();
        m_level->setActive(true);
        m_levelAborted = false;
        // A level given is played afresh, even at the first level, whose saved game would otherwise be resumed.
        if (StartLevel(Profile::instance().progress().savedLevel == 0 && !m_givenLevel, m_applyEase,
                m_playsMissedTutorial, m_givenLevel ? &*m_givenLevel : nullptr))
            SetState(State::FADING_IN);
        break;
    case State::FADING_IN:
        CheckGameArea();
        if (!Fader::instance().animating())
            SetState(State::IDLE);
        break;
    case State::IDLE:
        CheckGameArea();
        if (m_showDebug)
            RefreshLevelText();
        // Stops both the back key and the idle hook while anything lies over the level or its
        // result is decided.
        if (!isInPlay())
            break;
        if (Input::isBackPressed())
            OnBackKey();
        else
            GameScreenHooks::idleFrame();
        break;
    case State::CHALLENGE_DELAY_PRE_FADING_OUT:
        if (m_timer >= CHALLENGE_DELAY_DURATION)
            SetState(State::FADING_OUT);
        break;
    case State::FADING_OUT:
        if (!Fader::instance().animating())
            SetState(State::DONE);
        break;
    case State::DONE: break;
    }
}

// On failure the next screen has already been chosen here, so the caller must not go on to fade
// in.
bool GameScreen::StartLevel(bool resume, bool applyEase, bool playsMissedTutorial, const LevelProperties* given)
{
    // Kept as well as passed on, since CheckGameArea compares later positions with what the level
    // was last given.
    m_gameArea = GetGameAreaRect();
    if (!(resume ? m_level->Resume(m_gameArea) : m_level->Play(m_gameArea, given, applyEase, playsMissedTutorial))) {
        // A challenge level that fails to load takes the same exit as one that ended without a
        // win, and skips the return of the life below.
        if (m_level->isChallengeLevel()) {
            m_levelAborted = true;
            OpenNextScreen();
            return false;
        }
        // The player gets back the life taken for a level that never began, and the profile is
        // saved before the screen changes.
        if (PreGamePopup::hasTakenLife())
            ++Profile::instance().lives().count;
        Profile::Save();
        ScreenManager::instance().SetScreen("mainScreen", {}, true);
        return false;
    }
    RefreshLevelText();
    return true;
}

// Runs for a fresh start and for a resumed game alike, so whatever an earlier attempt left behind
// has to be reset here.
void GameScreen::OnLevelStarted()
{
    m_tutorials->Clear();
    for (const Ref<BoosterButton>& button : m_boosterButtons)
        button->Refresh();
    ProfileProgress& progress = Profile::instance().progress();
    // Set rather than counted up: however often the first level is started, it remains attempt 1.
    if (progress.savedLevel == 0)
        progress.attempts = 1;
    m_tutorials->TryPlayTutorial(*m_level);

    m_counters->Reset();
    // Rebuilt at each start, so a feature that has ended since the last attempt drops out. For a
    // challenge level the slots are not even called, and the set stays empty.
    m_startedFeatures.clear();
    for (const auto& feature : GameScreenHooks::startedFeatures) {
        if (!m_level->isChallengeLevel() && feature.value(*m_level))
            m_startedFeatures.insert(feature.name);
    }
    m_counters->OnLevelStarted();
    if (const auto overlay = GameScreenHooks::introOverlays.First(*m_level))
        StartCoroutine(PlayIntroOverlay(*overlay));
}

// Takes the overlay by value, because the coroutine outlives the local variable in OnLevelStarted
// from which it was started.
Coroutine GameScreen::PlayIntroOverlay(IntroOverlay overlay)
{
    if (m_introOverlay)
        m_introOverlay->Destroy();
    m_introOverlay = Templates::Instantiate(overlay.templateName, object());
    co_await m_introOverlay->Get<Animator>()->PlayToEnd("In");
    m_introOverlay->Destroy();
    // Cleared before the level is let go on, as isInPlay refuses input for as long as this is set.
    m_introOverlay = nullptr;
    overlay.done(*m_level);
}

Rect GameScreen::GetGameAreaRect() const
{
    const Vec2 first = m_locatorTopLeft->position();
    const Vec2 second = m_locatorBottomRight->position();
    // Sorts each axis separately, so it doesn't matter which locator is higher: (0, 10) and (6, 2)
    // give the rectangle from (0, 2) to (6, 10).
    return {glm::min(first, second), glm::max(first, second)};
}

void GameScreen::CheckGameArea()
{
    const Rect area = GetGameAreaRect();
    const auto hasMoved = [&](Vec2 corner) {
        return glm::distance(area.PointAt(corner), m_gameArea.PointAt(corner)) > GAME_AREA_TOLERANCE;
    };
    // Two opposite corners determine the whole rectangle. The stored area changes only when the
    // level is told, so slow drift adds up: steps of 0.06 along one axis are ignored once, but the
    // second makes 0.12 and passes the tolerance.
    if (hasMoved({0, 1}) || hasMoved({1, 0})) {
        m_gameArea = area;
        m_level->SetGameArea(area);
    }
}

void GameScreen::RefreshLevelText()
{
    ShowBadgeVariant(*this, "LevelText", m_level->badge())
        .GetInChildren<Text>()
        ->setText(m_showDebug ? DebugLevelText()
                : m_level->isChallengeLevel()
                ? StringManager::FormatString("gameScreenChallengeLevelFormat", m_level->challengeNumber())
                : StringManager::FormatString("gameScreenLevelFormat", m_level->index() + 1));
}

bool GameScreen::isInPlay() const
{
    return m_state == State::IDLE && IsInputEnabled() && !AdvertisingManager::instance().fullScreenAdShowing()
        && m_level->isActive() && !m_level->isDecided() && !m_levelCompletePanel->visible() && !m_introOverlay;
}

bool GameScreen::TakesTap(const std::string&) const
{
    return isInPlay() && !m_tutorials->tutorial();
}

void GameScreen::OnButtonClicked(const std::string& name)
{
    // One gate for the buttons of the screen and the boosters, and also for OnApplicationPause,
    // which calls this method directly.
    if (!TakesTap(name))
        return;
    if (name == "PauseButton")
        Pause();
    else if (name == "BuyButton")
        OpenStore();
    for (const Ref<BoosterButton>& button : m_boosterButtons) {
        if (name == button->button().name())
            UseBooster(*button);
    }
}

void GameScreen::OnBackKey()
{
    if (!m_tutorials->tutorial()) {
        if (Input::TakeBack())
            Pause();
    } else if (Profile::instance().progress().savedLevel == 0 && Input::TakeBack()) {
        // The first tutorial cannot be skipped. The later ones take the key themselves.
        const auto onClosed = [](bool canceled, const Params&) {
            if (!canceled)
                Application::Quit();
        };
        PopupManager::instance().Show("quitConfirmation", {this, onClosed});
    }
}

void GameScreen::UseBooster(const BoosterButton& button)
{
    // True means that the booster was used and nothing more is to be done. Otherwise the level
    // stands still until the popup closes.
    if (button.Use(false))
        return;
    m_level->setPaused(true);
    PopupManager::instance().Show(
        "notEnoughBoosters", {this, [this] { m_level->setPaused(false); }}, {{"boost", button.booster().key}});
}

void GameScreen::Pause()
{
    // Nothing here resumes the level; that is left to OnPausePopupClosed, which also receives the
    // popup's result.
    m_level->setPaused(true);
    m_levelIndexBeforePause = Profile::instance().progress().savedLevel;
    PopupManager::instance().Show("pause", {this, &GameScreen::OnPausePopupClosed},
        {{"levelBadge", m_level->badge()}, {"pearlsCollected", m_level->pearlsCollected()},
            {"coinsCollected", m_level->coinsCollected()}, {"customConfirmQuitPopup", ""}});
}

void GameScreen::OpenStore()
{
    m_level->setPaused(true);
    StorePopup::Open({this, [this] { m_level->setPaused(false); }}, {.uiLocation = name(), .triggersWebShop = false});
}

void GameScreen::OnApplicationPause(bool paused)
{
    // On return to the application the pause popup opens as if its button had been tapped. Going
    // through OnButtonClicked keeps it from opening over a tutorial, an advertisement or a decided
    // level.
    if (!paused)
        OnButtonClicked("PauseButton");
}

void GameScreen::OnSyncFinished(bool success, const SaveProgressManager::SyncResult& result)
{
    // A sync that failed or restored nothing leaves the game in play untouched.
    if (!success || !result.isDataRestored)
        return;
    // The restored data replaces the progress on which this level was started, so the level is
    // dropped without a win or a loss, along with the panel, cached rewards and popup that belong
    // to the old state.
    m_level->Clear();
    m_levelCompletePanel->Hide();
    FeedbackManager::instance().ClearCachedClaimedRewards();
    PopupManager::instance().Close();
    ScreenManager::instance().Close();
    ScreenManager::instance().SetScreen("mainScreen");
}

} // namespace rummage
