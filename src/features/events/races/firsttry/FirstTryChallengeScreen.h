// The first-try challenge's path of islands: the start, one island for each level of a run and the grand prize's. The
// cards of those still in the race stand on the island of the player's level; back from a won level they hop on,
// those who fell at it drop off, and the island behind sinks. The seventh win opens the grand prize.
#pragma once

#include "features/events/races/firsttry/FirstTryChallengeManager.h"
#include "home/FadingScreen.h"

#include <array>
#include <vector>

namespace rummage {

class FirstTryChallengeIsland;
class FirstTryChallengeLoading;
class FirstTryChallengePlayerCard;
class RewardOverlayFirstTryChallengeGrandPrize;
class Animator;
class Countdown;
class Text;
class TutorialOverlay;

class FirstTryChallengeScreen : public FadingScreen {
public:
    enum class State {
        INITIAL,
        FADING_IN,
        SHOW_PLAYERS_DELAY,
        SHOW_PLAYERS,
        SEARCH_PLAYERS_OVERLAY,
        TUTORIAL,
        PROGRESSION,
        POST_PROGRESSION,
        SHOW_REWARD_DELAY,
        SHOW_REWARD,
        IDLE,
        FADING_OUT
    };

    static constexpr int MAX_LOSS_BOTS_POSITION = 10;
    static constexpr int MAX_ACTIVE_BOTS_ON_ISLAND = 14;
    static constexpr int MAX_LOSING_BOTS_ON_ISLAND = 3;
    static constexpr int LOSS_POINTS_PER_ISLAND = 3;
    static constexpr int TIER_TARGET = FirstTryChallengeManager::TIER_TARGET;
    /// The players of a run, the user among them.
    static constexpr int PLAYERS_TOTAL = FirstTryChallengeManager::NUM_OF_BOTS + 1;
    static constexpr std::string_view GRAND_PRIZE_OVERLAY_PREFAB_PATH = "FirstTryChallengeGrandPrizeOverlay";

    State state() const { return m_state; }
    /// In every state, as far as the windows over it allow: each button says in which states it answers.
    bool IsInputEnabled() const override { return Screen::IsInputEnabled(); }
    /// Once idle, with no overlay or ad over it; the way out also while it shows the run's end.
    bool TakesTap(const std::string& button) const override;

private:
    void OnInit() override;
    void OnShow(const Params& params) override;
    void OnButtonClicked(const std::string& name) override;
    void Update() override;
    float holdSeconds() const override;
    void RefreshVisual() override;
    void OnArrived() override;
    void OnCovered() override;

    void SetState(State state);
    void UpdateState(float deltaTime);
    void PrepareScreen();
    int CreateActiveBotCards(FirstTryChallengeIsland& island, int maxNumOfPlayers);
    void CreateLosingBots(FirstTryChallengeIsland& island, int initialPositionIndex);
    void RefreshIslandsVisibility(int referenceLevel);
    void PlayProgression();
    void PostProgression();
    void ShowGrandPrize();
    int GetFocusLevel() const;
    bool IsProgressionAvailable() const;
    void ShowTimer();
    bool HasSlotEnded() const;
    void SetPlayersText(int count);
    void SetProgressText(int wins);

    void TryStartSearchOverlayFlow();
    void TryStartTutorialFlow();
    void TryStartProgressionFlow();
    void TryStartRewardFlow();
    void TryPostProgression();
    void ShowNextTutorialStep();
    void PlayTutorialStep();
    /// Draws the cards on the island over the tutorial's dim, or in their place again.
    void LiftCardsAboveTheDim(bool lift);
    void ShowTutorialOverlay();
    void PlayIslandTooltip(int island, float delay);

    void OnPlayerSearchFinished();
    void OnWinPopupClosed();
    void OnPlayerHitNextIsland(FirstTryChallengePlayerCard& card);
    void OnPlayerHitLosingPoint(FirstTryChallengePlayerCard& card);
    /// The matchmaking, the rules or the grand prize is over the path, and has the taps and the back key.
    bool hasOverlay() const;
    void CloseWithAction();
    void MarkShowedResultsAndClose();

    std::array<std::array<Ref<Object>, LOSS_POINTS_PER_ISLAND>, TIER_TARGET> m_lossPoints;
    std::array<Ref<FirstTryChallengeIsland>, TIER_TARGET + 1> m_islands;
    std::array<Ref<Animator>, TIER_TARGET - 1> m_pillarAnimators;
    std::vector<Ref<FirstTryChallengePlayerCard>> m_activeBotsCards;
    std::vector<Ref<FirstTryChallengePlayerCard>> m_losingBotsCards;
    Ref<TutorialOverlay> m_tutorialOverlay;
    Ref<RewardOverlayFirstTryChallengeGrandPrize> m_grandPrizeOverlay;
    Ref<FirstTryChallengeLoading> m_searchPlayersOverlay;
    Ref<Countdown> m_countdown;
    /// The start of the slot whose run the screen shows.
    DateTime m_shownSlotStart;
    Params m_paramsFromGameScreen;
    State m_state = State::INITIAL;
    float m_timer = 0;
    bool m_isChallengeFinishedOnEnter = false;
    bool m_closeByClick = false;
    int m_tutorialStep = 0;
    int m_initialFocusLevel = 0;
    bool m_showedTutorial = false;
    int m_playersHitIslandCount = 0;
    int m_playersHitLosingPointCount = 0;
    int m_lastLevelActivePlayerCount = 0;
    int m_activePlayersCountTotal = 0;
};

} // namespace rummage
