// The record of one attempt: how the level began, what the player did in it, and how it ended.
// Whoever sees something happen counts it here.
#pragma once

#include "level/stats/ElementStats.h"

namespace rummage {

/// The plain values of LevelStats. Times are in seconds.
struct LevelCounts {
    int boardSize = 0;
    /// The items of the level file, before any multiplier.
    int boardSizeBase = 0;
    float boardSizeFactor = 1;
    float assist = 0;
    float originalDuration = 0;
    int currentCrownLevel = 0;
    int currentBatLevel = 0;

    /// Of every kind; the free and video ones are counted again below.
    int timeUpRevives = 0;
    int timeUpFreeRevives = 0;
    int timeUpVideoRevives = 0;
    int videoTotalTimeAdded = 0;
    int collectorFullRevives = 0;
    int collectorFullFreeRevives = 0;
    int collectorFullVideoRevives = 0;
    /// Looks at the board from a revive offer.
    int holdBoardCount = 0;
    float holdBoardTotalTime = 0;

    /// Paid uses only.
    int magnetsUsed = 0;
    int freezeTimeUsed = 0;
    int undoUsed = 0;
    int shufflesUsed = 0;
    int extraTimeUsed = 0;
    int superLightningUsed = 0;
    int superBoosterUsed = 0;
    int boosterHighlights = 0;
    /// Uses at a moment when the booster could not act.
    int magnetFailCount = 0;
    int undoFailCount = 0;
    int shuffleFailCount = 0;
    int freezeTimeFailCount = 0;
    int lightningFailCount = 0;
    int hintShownCounter = 0;

    int levelItemsCollected = 0;
    int goalItemsCollected = 0;
    int junkItemsCollected = 0;
    int pearlsCollected = 0;
    int goldenPearlsCollected = 0;
    int coinsCollected = 0;
    int coinsSpent = 0;

    float finalGoalTime = 0;
    /// While the timer ran.
    float totalDuration = 0;
    int totalFrames = 0;
    float timeRemainingScore = 0;
    float score = 0;
    int starsAwarded = 0;
    bool completed = false;
};

struct LevelStats : LevelCounts {
    explicit LevelStats(Board& board) : elements(board) { }

    int totalRevives() const { return timeUpRevives + collectorFullRevives; }
    int totalRevivesWithoutFreeAndVideoRevives() const;

    /// The paid uses of each booster, as the level's reports name them.
    Json BoostersUsed() const;

    void Reset();
    Json Serialize() const;
    void Deserialize(const Json& json);

    ElementStats elements;
};

} // namespace rummage
