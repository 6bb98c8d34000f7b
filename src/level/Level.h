// The controller of one running level: its states and timer, and the events by which the rest of the game follows it.
// It is reused from attempt to attempt. Each group of operations below is written in the file that it names.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Rect.h"
#include "engine/scene/Component.h"
#include "level/data/LevelTypes.h"
#include "level/goals/Goals.h"
#include "level/stats/LevelStats.h"
#include "profile/core/ProfileProgress.h"

#include <array>

namespace rummage {

class Balance;
class Board;
class Boosters;
class CollectiblesCollector;
class Collector;
class Item;
class Selection;
class Shape;
struct LevelProperties;
struct PreGameBoost;

class Level : public Component {
public:
    using Mode = LevelMode;
    using Badge = LevelBadge;
    using Difficulty = LevelDifficulty;
    using Items = std::vector<Item*>;

    NESTED_ENUM(State, INITIAL, INTRO, GOLDEN_PEARL_INTRO, PREGAME_BOOSTS_DELAY, GAME_ON, OUTRO, VICTORY,
        DEFEAT_TIME_UP, DEFEAT_COLLECTOR_FULL, DONE);

    static constexpr float OUTRO_DURATION = 0.75f;

    /// Board, goals, timer and statistics are set.
    static inline Event<Level&> OnStarted;
    /// In place of OnStarted, for a saved game.
    static inline Event<Level&> OnResumed;
    /// A match has ended. One that completed the goals has already begun the outro.
    static inline Event<Level&, const Items&> OnMatch;
    /// The goals are complete.
    static inline Event<Level&> OnCleared;
    /// The level is scored and reported; the saved level has not advanced yet. Not for a HOLIDAY_CHALLENGE level.
    static inline Event<Level&> OnVictory;
    /// A HOLIDAY_CHALLENGE level is won and reported; nothing of the player's own progress has moved.
    static inline Event<Level&> OnVictoryChallengeLevel;
    /// These two find the level paused.
    static inline Event<Level&> OnDefeatTimeUp;
    static inline Event<Level&> OnDefeatCollectorFull;
    static inline Event<Level&> OnRevived;
    static inline Event<Level&> OnQuit;
    /// End has cleared it.
    static inline Event<Level&> OnComplete;
    /// A booster or pre-game boost was paid for.
    static inline Event<Level&> OnBoosterUsed;
    /// A collectible has reached its counter and been counted, by the level or by its feature.
    static inline Event<Level&, const Item&> OnCollectibleCounted;

    // Life cycle (Level.cpp)

    /// Makes the level's 3D set under the scene's root. Whoever makes it destroys its object.
    static Ref<Level> Create();
    /// The level that was initialised last, while it lives; or null.
    static Level* current();

    /// Once. Effects that fly over the heads-up display go into `gameplayOverlay`.
    void Init(Object& gameplayOverlay);
    /// A rectangle of the canvas, the tray included. Templates/LevelSet.xml tells which suits it.
    void SetGameArea(const Rect& area);
    void Quit() { OnQuit.Raise(*this); }
    /// Empties board and tray, and stops what is under way.
    void Clear();
    void End();
    void CheatWin();
    void CheatTimeUp();

    State state() const { return m_state; }
    /// Won, lost or ended: from the outro on, nothing the player does changes the outcome.
    bool isDecided() const { return m_state >= State::OUTRO; }
    bool paused() const { return m_paused; }
    /// Also switches the selection, and sets the engine's time scale to 0 or 1.
    void setPaused(bool paused);

    /// In seconds, after all multipliers.
    float duration() const { return m_duration; }
    float timeRemaining() const { return m_timeRemaining; }
    void setTimeRemaining(float seconds) { m_timeRemaining = std::max(seconds, 0.f); }
    /// Whether the timer may run. Play switches it on; Resume leaves it alone.
    bool timerTicking() const { return m_timerTicking; }
    void setTimerTicking(bool ticking) { m_timerTicking = ticking; }

    Board& board() const;
    Collector& collector() const;
    Selection& selection() const;
    Boosters& boosters() const;
    const Goals& goals() const { return m_goals; }
    Goals& goals() { return m_goals; }
    const LevelStats& stats() const { return *m_stats; }
    LevelStats& stats() { return *m_stats; }
    Object& gameplayOverlay() const { return *m_gameplayOverlay; }
    int pearlsCollected() const { return m_stats->pearlsCollected; }
    int coinsCollected() const { return m_stats->coinsCollected; }
    float score() const { return m_stats->score; }

    // The start (LevelStart.cpp, with the factors of DifficultyModel.h)

    /// Starts an attempt at the player's level, or at `properties`. False, with an error logged and no attempt
    /// counted, when the level cannot be loaded: leave the game screen then. Without `playsMissedTutorial`, the
    /// player's level is played even where a tutorial missed on the way would take its place.
    bool Play(const Rect& gameArea, const LevelProperties* properties = nullptr, bool applyEase = true,
        bool playsMissedTutorial = true);

    /// The player's level, from 0.
    int index() const { return m_index; }
    /// The level file that is played, from 0.
    int originalIndex() const { return m_originalIndex; }
    Mode mode() const { return m_mode; }
    bool isChallengeLevel() const { return m_mode == Mode::HOLIDAY_CHALLENGE; }
    /// What the title counts a challenge level as; 0 for the player's own level.
    int challengeNumber() const { return m_challengeNumber; }
    Badge badge() const { return m_badge; }
    /// The attempts after which the easy file is played.
    int ease() const { return m_ease; }
    /// The attempts after which the board shrinks.
    int superEase() const { return m_superEase; }
    float superEaseFactor() const;
    int complexity() const { return m_complexity; }
    float totalItemsCountMultiplier() const { return m_totalItemsCountMultiplier; }
    float configItemsCountMultiplier() const { return m_configItemsCountMultiplier; }
    const std::string& levelSet() const { return m_levelSet; }
    const std::string& levelRemoteBundle() const { return m_levelRemoteBundle; }

    // The intro (LevelIntro.cpp)

    /// Drops the prizes, applies the pre-game boosts and begins play. Whoever holds the intro calls it when done.
    void ContinueIntroPhase();
    static bool isPreGameBoostsStopsTimer();

    // Play (LevelPlay.cpp)

    bool CanShowAutoHint() const;

    // The boosters of the bar (LevelBoosters.cpp). A use is false only when the player has none to pay with.

    bool UseMagnet(bool free);
    bool UseFreezeTime(bool free);
    bool UseUndo(bool free);
    /// An `overrideAssist` above 0 is the share of the goal items that come down on top.
    bool UseShuffle(bool free, float overrideAssist = 0);
    bool CanUseMagnet() const;

    // Revives (LevelRevive.cpp). The first revive of a level is iteration 0; from the fourth on the answers are 0.

    /// Goes on after a defeat: with more time, or with the tray thrown back on the board.
    void Revive(float timeToAdd, bool isFree);
    int GetPrice(int iteration) const { return ReviveAt(iteration).price; }
    int GetTimeToAdd(int iteration) const { return ReviveAt(iteration).timeToAdd; }
    int GetLightningReward(int iteration) const { return ReviveAt(iteration).lightningReward; }
    /// The seconds that the time-up offer adds for a player who keeps trying.
    static int GetExtraTimeForCurrentLevelAttempts();

    // Victory and the win streak (LevelVictory.cpp)

    void HandleLevelLostWinInRow();
    static bool IsCurrentLevelInLoop();

    // Analytics (LevelReports.cpp)

    /// The parameters that every report of a level's end has.
    Json GetLevelAnalytics() const;

    // The saved game (LevelSavedGame.cpp)

    /// Restores the profile's saved game, or else answers as Play.
    bool Resume(const Rect& gameArea);
    Json Serialize() const;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct ReviveOffer {
        int price = 0;
        int lightningReward = 0;
        int timeToAdd = 0;
    };

    /// A booster of the bar, as far as paying and counting go.
    struct BoosterAccount {
        const char* powerUpName;
        Balance& balance;
        int& used;
        int& failed;
    };

    void Update() override;
    void UpdateGameOn();
    void SetState(State state);
    bool isDefeated() const { return m_state == State::DEFEAT_TIME_UP || m_state == State::DEFEAT_COLLECTOR_FULL; }

    void BeginAttempt(const Rect& gameArea, const LevelProperties& properties);
    void ResetParts();
    void NoteLevelSource();

    /// Answers the seconds until the last effect has played, or 0 when there is none.
    float ApplyPreGameBoosts(float delay);
    void SpendPreGameBoost(PreGameBoost& boost, const char* name, int& used, const std::function<void()>& activate);

    /// False only when the player has none to pay with. `use` answers whether the booster could act.
    bool UseBooster(const BoosterAccount& account, bool free, const std::function<bool()>& use);
    void OnItemAdded(Item& item);
    void OnItemsMatched(const Items& items);
    void OnMagnetUsed(const Items& items);
    void HandleNormalItemsMatched();
    void OnCollectorFull();
    void OnCollectEnded(Item& item);
    void OnCoinCountChanged(int before, int after);

    void LoadReviveConfiguration();
    ReviveOffer ReviveAt(int iteration) const;

    void HandleVictory();
    void HandleChallengeVictory();
    void CalculateScore();
    void HandleLevelStartedWinInRow();
    void HandleLevelVictoryWinInRow();

    void ReportStartedAnalytics() const;
    void ReportEndedAnalytics();
    void ReportPowerUp(const char* name) const;
    Json GetSetupParameters() const;
    Json GetLevelSpecificParameters() const;

    void Deserialize(const Json& json);

    State m_state = State::INITIAL;
    /// Scaled seconds in this state.
    float m_timer = 0;
    bool m_paused = false;
    bool m_timerTicking = false;
    float m_duration = 0;
    float m_timeRemaining = 0;
    float m_preGameBoostsDelay = 0;

    Ref<Object> m_gameplayOverlay;
    Ref<Board> m_board;
    Ref<Collector> m_collector;
    Ref<CollectiblesCollector> m_collectiblesCollector;
    Ref<Selection> m_selection;
    Ref<Shape> m_shape;
    Ref<Boosters> m_boosters;
    Goals m_goals;
    std::optional<LevelStats> m_stats;

    int m_index = 0;
    int m_originalIndex = 0;
    Mode m_mode = Mode::STANDARD;
    int m_challengeNumber = 0;
    Badge m_badge = Badge::NONE;
    int m_ease = 0;
    int m_superEase = 0;
    int m_complexity = 0;
    float m_totalItemsCountMultiplier = 1;
    float m_configItemsCountMultiplier = 1;
    std::string m_levelSet;
    std::string m_levelRemoteBundle;

    int m_currentWinInARow = 0;
    std::array<ReviveOffer, 3> m_revives;
};

} // namespace rummage
