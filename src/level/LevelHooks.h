// What a level asks of the features, and in which order. A feature that only follows a level needs no slot: it
// subscribes to the events of Level. The items that features put on a board are in board/BoardHooks.h.
#pragma once

#include "base/SlotList.h"
#include "level/data/LevelProperties.h"
#include "level/items/ItemTypes.h"

#include <optional>
#include <string_view>

namespace rummage {

class Item;
class Json;
class Level;

/// How the features make an attempt easier or harder. Each adds to, or multiplies, what it finds.
struct LevelStartModifiers {
    int junkItems = 0;
    /// Ignored by a shaped level.
    float itemsMultiplier = 1;
    float assist = 0;
};

/// What a feature does with the items of its type that are collected.
struct CollectedItems {
    ItemType type = ItemType::NORMAL;
    std::function<void(Level&, Item&)> collected;
};

/// A level that a feature has the player play in place of the next one, with the rules of its mode.
struct ChallengeLevel {
    /// Empty when its file cannot be loaded: the attempt does not start, and the game screen leaves as from a level
    /// given up.
    std::optional<LevelProperties> properties;
    /// What the game screen's title counts it as.
    int number = 0;
};

namespace LevelHooks {

// The start

/// Asked at every start: the first answer makes it a HOLIDAY_CHALLENGE level. It counts no attempt, moves neither the
/// saved level nor, won, any feature, and raises OnVictoryChallengeLevel in place of OnVictory.
inline SlotList<std::optional<ChallengeLevel>()> challengeLevels{"LevelHooks::challengeLevels", {"holidayChallenge"}};

/// A tester's pick of the challenge of that id and its level of that index from 0: the first answer puts the
/// challenge on the calendar and makes that level the one that the next start plays. None for an unknown id; an
/// answer without properties when the level cannot be loaded, which starts nothing.
inline SlotList<std::optional<ChallengeLevel>(std::string_view challengeId, int levelIndex)> pickedChallengeLevels{
    "LevelHooks::pickedChallengeLevels", {"holidayChallenge"}};

/// The level file of a missed tutorial that must be played in place of this one; 0 or less for none.
inline Slot<int(const LevelProperties&)> missedTutorialLevel{"LevelHooks::missedTutorialLevel"};

/// The level's index, mode, badge, ease and complexity are set; its board is not.
inline SlotList<void(const Level&, LevelStartModifiers&)> startModifiers{
    "LevelHooks::startModifiers", {"superBooster", "welcomeBack", "firstTryChallenge"}};

/// Stops what a feature has under way on the board: at every start, and when the level is cleared.
inline SlotList<void(Level&)> boardResets{"LevelHooks::boardResets", {"crownRush"}};

/// Zeroes what a feature counts within one attempt.
inline SlotList<void()> counterResets{"LevelHooks::counterResets",
    {"teamChest", "pictureEvent", "decorationEvent", "coloringPageEvent", "holidayChallenge", "communityCollection",
        "warmUpChallenge", "juiceBar", "starRise"}};

// The intro of a standard level

/// True holds the level in GOLDEN_PEARL_INTRO, until Level::ContinueIntroPhase is called.
inline SlotList<bool(Level&)> introHolds{"LevelHooks::introHolds", {"pearlChallenge"}};

/// Before the pre-game boosts, with the seconds to wait before acting.
inline SlotList<void(Level&, float delay)> introSteps{"LevelHooks::introSteps", {"crownRush"}};

// Play

/// An item of the feature's type has reached its counter.
inline SlotList<CollectedItems> collectedItems{"LevelHooks::collectedItems",
    {"weeklyChallenge", "teamChest", "pictureEvent", "decorationEvent", "holidayChallenge", "communityCollection",
        "juiceBar", "warmUpChallenge", "coloringPageEvent"}};

// The victory of a standard level. The saved level has advanced and the result is on its way to the server.

/// The level fills "chests" itself, with the count-down of the profile's star chest and level chest.
inline SlotList<void(Level&)> victorySteps{
    "LevelHooks::victorySteps", {"teamChest", "medals", "chests", "pearlChallenge", "warmUpChallenge"}};

inline SlotList<void()> unlocks{"LevelHooks::unlocks",
    {"starTournament", "winStreak", "endlessSale", "pickOneSale", "teams", "teamChest", "noLossRace",
        "holidayChallenge", "communityCollection", "pictureEvent", "decorationEvent", "coloringPageEvent",
        "customEndlessSale", "firstTryChallenge", "pearlChallenge", "cardsShuffle", "warmUpChallenge",
        "seasonalStoreSale", "segmentedSale", "mixAndMatchSale", "juiceBar", "removeAdsSale", "inactivePayersSale",
        "foodTruckSale", "flashSale", "generalStoreSale", "pinataParty", "unlimitedLivesSale", "levelPass",
        "seasonPass"}};

// Analytics, beyond the parameters that every FeatureManagerBase is asked for

/// Sets a feature's own members of Level::GetLevelAnalytics, which stand at 0 without it.
inline SlotList<void(Json& parameters)> levelAnalytics{"LevelHooks::levelAnalytics", {"teamChest", "weeklyChallenge"}};

/// The last members of the report of a standard victory.
inline SlotList<void(Json& parameters)> victoryAnalytics{"LevelHooks::victoryAnalytics", {"seasonPass"}};

} // namespace LevelHooks

} // namespace rummage
