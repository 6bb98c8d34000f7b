// How far the player has come: the levels won, the level in play, and the level bundle in use.
#pragma once

#include "engine/values/DateTime.h"
#include "engine/values/Enum.h"
#include "engine/values/Json.h"
#include "profile/ProfileEntry.h"

#include <string>

namespace rummage {

/// Which of a level's two files is played.
NAMED_ENUM(LevelDifficulty, NORMAL, EASY);

class ProfileProgress final : public ProfileEntry {
public:
    static constexpr int DEFAULT_CACHED_LEVELS_COUNT = 2049;

    int savedLevel = 0;        ///< Levels won, which is also the index of the next level.
    int cachedLevelsCount = 0; ///< The size of the catalogue when it was last loaded.
    LevelDifficulty difficulty{};
    bool matchMade = false;
    int attempts = 0;
    /// The interrupted level, or null. A new profile holds the first level, ready to resume.
    Json savedGame;
    int crownRushLevel = 0;
    bool crownRushIntroShown = false;
    DateTime lastWinDate;
    DateTime lastAttemptDate;
    int playedUniqueDaysAttemptsCount = 0;
    int boostersUsed = 0;
    int winInARow = 0;
    int welcomeBackEaseStartLevel = 0; ///< -1 while no easy levels run.
    int lastLevelMilestoneGifted = 0;  ///< Counted from 1; -1 for none.

    void Reset() override;

private:
    void List(Fields& fields) override;
};

/// The downloaded level bundle.
class ProfileRemoteLevels final : public ProfileEntry {
public:
    std::string url;
    DateTime downloadDate;

private:
    void List(Fields& fields) override;
};

} // namespace rummage
