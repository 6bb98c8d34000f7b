// How good the player is. The first levels' play time gives a plain group; later, the pace of recent attempts moves the
// player between the dynamic groups, which make levels harder or easier. All state is in the profile.
#pragma once

#include "config/SegmentTypes.h"

#include <vector>

namespace rummage {

struct Phase2LevelData;

/// An attempt at a level that has just ended.
struct LevelAttempt {
    int levelIndex = 0; ///< From 0.
    int itemsCollected = 0;
    float duration = 0; ///< Seconds for which the timer ran.
};

struct SkillModifiers {
    float boardMultiplier = 1;
    float timeMultiplier = 1;
    float assist = 0; ///< Added to the level's assist factor.
};

class SkillModel {
public:
    /// Neutral unless the player is in a dynamic group.
    static SkillModifiers GetSkillModifiers(int complexity);
    /// 1 to 6 for a dynamic group, else 0.
    static int GetSkillPhase2Level(SkillSegment segment);
    /// High for a fast player who needs few attempts.
    static float GetSkillPhase2CurrentRatio();
    /// Whether that level's end report should carry the ratio.
    static bool CanReportSkillPhase2OnLevelEnd(int levelIndex);
    /// Whether enough has been played since the last purchase to allow promotions again.
    static bool shouldSetSkillSegmentLockAfterPurchaseMechnism();

    /// With `overrideMetrics`, also rewrites the first levels' play time to match the group.
    static void SetSkillSegment(SkillSegment segment, bool overrideMetrics);
    static void DetermineSkillSegmentPhase1();
    static void DetermineSkillSegmentPhase2();

    // What the dynamic groups measure, over the records kept now; each is 0 without records.

    /// The attempt records folded into one record a level, newest level first.
    static std::vector<Phase2LevelData> attemptsDataConvertedToLevelsData();
    /// Attempts a level record, in whole attempts.
    static int skillPhase2AvgAttemptsByLevels();
    /// Items a second over the level records, an attempt.
    static float skillPhase2AvgItemsPerSecondByLevels();
    /// Attempt records a level that they cover.
    static float skillPhase2AvgAttemptsByAttemps();
    /// Items a second over the attempt records, an attempt.
    static float skillPhase2AvgItemsPerSecondByAttempts();
    /// Replaces both lists of records by random ones, from the level before the next one down, as many as each mode
    /// keeps, and saves. A tester's shortcut to a measured player.
    static void GenerateRandomSkillPhase2Data();

protected:
    static void TrackAttempt(const LevelAttempt& attempt, bool won);
};

} // namespace rummage
