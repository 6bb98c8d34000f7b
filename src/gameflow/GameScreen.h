// The screen "game": it hosts one level under its heads-up display, and leads from the level's end to the next screen.
// Show parameters: "applyEase" (bool, true); "playsMissedTutorial" (bool, true), false to play the player's own level
// even where a tutorial missed on the way would take its place; "level" (std::optional<LevelProperties>, none), the
// level that the first start plays in place of the one its mode would load. Features reach it through
// GameScreenHooks.h.
#pragma once

#include "app/windows/Screen.h"
#include "backend/cloud/SaveProgressManager.h"
#include "engine/core/Rect.h"
#include "gameflow/GameScreenHooks.h"
#include "level/data/LevelProperties.h"

#include <optional>
#include <set>

namespace rummage {

class BoosterButton;
class CounterColumn;
class InGameTutorials;
class Level;
class LevelCompletePanel;
struct Defeat;

class GameScreen : public Screen {
public:
    enum class State { INITIAL, FADING_IN, IDLE, CHALLENGE_DELAY_PRE_FADING_OUT, FADING_OUT, DONE };

    /// Seconds that the logo of a won challenge level stays before the screen fades out.
    static constexpr float CHALLENGE_DELAY_DURATION = 1.3f;
    /// Seconds of the fade out after a challenge level; other levels take the fader's own.
    static constexpr float CHALLENGE_FADE_DURATION = 0.4f;

    State state() const { return m_state; }
    /// Whether the level text shows the running level's figures for a tester in place of its number.
    bool showDebug() const { return m_showDebug; }
    void setShowDebug(bool showDebug);
    /// The rectangle of the canvas that board and tray may fill.
    Rect GetGameAreaRect() const;
    /// Only in free play, with no tutorial on the screen.
    bool TakesTap(const std::string& button) const override;

private:
    // The screen and its controls (GameScreen.cpp)

    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnHide() override;
    void OnDestroy() override;
    void OnButtonClicked(const std::string& name) override;
    void OnLanguageChanged(const std::string&) override { RefreshLevelText(); }
    void Update() override;

    void Subscribe();
    void SetState(State state);
    /// Plays the player's level, or resumes its saved game. False when it cannot be loaded; the screen has then left.
    bool StartLevel(
        bool resume, bool applyEase, bool playsMissedTutorial = true, const LevelProperties* given = nullptr);
    void OnLevelStarted();
    Coroutine PlayIntroOverlay(IntroOverlay overlay);
    void CheckGameArea();
    void RefreshLevelText();
    /// The level is on show, with nothing over it.
    bool isInPlay() const;
    void OnBackKey();
    void UseBooster(const BoosterButton& button);
    void Pause();
    void OpenStore();
    void OnApplicationPause(bool paused);
    void OnSyncFinished(bool success, const SaveProgressManager::SyncResult& result);

    // The tester's gestures (GameScreenDebug.cpp)

    void BindDebugGestures();
    bool isDebugEnabled() const;
    /// Pauses the level until the popup closes.
    void OpenDebugPopup(std::string_view popup, const Params& params);
    void OnDebugPopupClosed();
    /// Plays the level that the tester picked at once, or resumes the one in play.
    void OnDebugSelectLevelPopupClosed(bool canceled, const Params& result);
    std::string DebugLevelText() const;

    // From the end of a level to the next screen (GameScreenOutcome.cpp)

    void OfferRevive(const Defeat& defeat);
    void OnReviveOfferClosed(const Defeat& defeat, bool canceled, const Params& result);
    void Revive(const Defeat& defeat, const Params& result);
    void OnPausePopupClosed(bool canceled, const Params& result);
    /// Declined or quit: a challenge level leaves at once, any other is lost.
    void GiveUp();
    void OnLevelQuit();
    void OnLevelFailedPopupClosed(bool canceled);
    void OnLevelVictory();
    void OnChallengeLevelVictory();
    void OpenNextScreen();
    Params GetEarnings() const;

    State m_state = State::INITIAL;
    /// Unscaled seconds in the state.
    float m_timer = 0;
    /// Owns the subscriptions that last while the screen is shown.
    Tracked m_showing;
    Ref<Level> m_level;
    Ref<CounterColumn> m_counters;
    std::vector<Ref<BoosterButton>> m_boosterButtons;
    Ref<InGameTutorials> m_tutorials;
    Ref<LevelCompletePanel> m_levelCompletePanel;
    /// While it plays, the buttons do nothing.
    Ref<Object> m_introOverlay;
    Ref<Object> m_locatorTopLeft;
    Ref<Object> m_locatorBottomRight;
    /// As the level was last given it.
    Rect m_gameArea;
    bool m_applyEase = true;
    bool m_playsMissedTutorial = true;
    /// What the first start plays, when the screen was shown with a level.
    std::optional<LevelProperties> m_givenLevel;
    bool m_showDebug = false;
    /// The level ended without a win.
    bool m_levelAborted = false;
    int m_levelIndexBeforePause = 0;
    /// The slots of GameScreenHooks::startedFeatures that were running when the level began.
    std::set<std::string_view> m_startedFeatures;
};

} // namespace rummage
