// What the game screen asks of the features, and in which order. Its two panels have lists of their own:
// complete/LevelCompleteHooks.h and lostitems/LostItemsHooks.h.
#pragma once

#include "app/windows/Params.h"
#include "app/windows/Popup.h"
#include "base/SlotList.h"
#include "level/stats/LevelStats.h"

#include <optional>
#include <set>

namespace rummage {

class CommonCounter;
class Level;
class Object;

/// An attempt that is over, as the features see it when the screen leaves.
struct LevelOutcome {
    /// Whether that slot of GameScreenHooks::startedFeatures answered true.
    bool WasRunning(std::string_view feature) const { return startedFeatures.contains(feature); }
    bool WasWonWith(std::string_view feature) const { return stats.completed && WasRunning(feature); }

    const LevelStats& stats;
    const std::set<std::string_view>& startedFeatures;
};

/// One amount that an attempt earned, as the next screen is handed it.
struct Earning {
    /// Its key among the main screen's parameters, such as "tournamentStarsAwarded". A literal.
    std::string_view key;
    std::function<int(const LevelOutcome&)> amount;
};

/// What a feature plays over the start of a level whose intro it holds (LevelHooks::introHolds).
struct IntroOverlay {
    /// Its root has an Animator with the state "In", which plays through once. A literal.
    std::string_view templateName;
    /// Lets the level go on, once "In" has played.
    std::function<void(Level&)> done;
};

namespace GameScreenHooks {

/// Once: makes the feature's heads-up counter under `column` and initialises it.
inline SlotList<Ref<CommonCounter>(Object& column, Level&)> counters{"GameScreenHooks::counters",
    {"pearlChallenge", "weeklyChallenge", "teamChest", "pictureEvent", "decorationEvent", "coloringPageEvent",
        "holidayChallenge", "communityCollection", "juiceBar", "warmUpChallenge"}};

/// At each start: whether the feature is running. "crownRush" and "batRush" note their level in the statistics here.
inline SlotList<bool(Level&)> startedFeatures{"GameScreenHooks::startedFeatures",
    {"teamChest", "pictureEvent", "decorationEvent", "coloringPageEvent", "holidayChallenge", "communityCollection",
        "winStreak", "pinataParty", "warmUpChallenge", "juiceBar", "crownRush", "batRush", "pearlChallenge", "starRise",
        "levelPass", "seasonPass"}};

/// At each start, after startedFeatures: the first that answers plays its overlay, and the screen's buttons do nothing
/// until it has played.
inline SlotList<std::optional<IntroOverlay>(Level&)> introOverlays{
    "GameScreenHooks::introOverlays", {"pearlChallenge"}};

/// Adds to the "levelEnded" report of a level that is given up. "crownRush" sets "userCrownCount", which is else 0.
inline SlotList<void(Json& parameters)> lossAnalytics{"GameScreenHooks::lossAnalytics", {"crownRush"}};

/// The level has been given up, and that has been reported.
inline SlotList<void()> levelLost{"GameScreenHooks::levelLost",
    {"crownRush", "batRush", "starRise", "noLossRace", "firstTryChallenge", "superBooster"}};

/// A challenge level (Level::isChallengeLevel) has been given up. It moves none of the losses above; only the bat
/// rush's streak in play drops, as after any level given up.
inline SlotList<void()> challengeLevelLost{"GameScreenHooks::challengeLevelLost", {"batRush"}};

/// The screen begins to fade out: the moment to ask the server for what the next one will show.
inline SlotList<void()> leaving{"GameScreenHooks::leaving", {"teamChest", "teams", "communityCollection"}};
inline const SlotsLeftEmpty leavingLeftEmpty{
    leaving, {{"teamChest", "the chest asks for its status when the teams' slot raises OnTeamRefreshWanted"}}};

/// What the attempt earned for each feature, won or not, beside "backFromLevel", "isMiniGame", "stars" and
/// "levelCompleted". The keys of an empty slot are left out, and so read as 0.
inline SlotList<std::vector<Earning>> earnings{"GameScreenHooks::earnings",
    {"starRise", "teamChest", "decorationEvent", "pictureEvent", "coloringPageEvent", "holidayChallenge", "levelPass",
        "seasonPass", "communityCollection", "starTournament", "winStreak", "pinataParty", "pearlChallenge",
        "noLossRace", "firstTryChallenge", "warmUpChallenge", "juiceBar"}};

/// The tester's page for the level in play, shown over it; `closed` resumes the level. Filled by the debug menu.
inline Slot<void(const Popup::ClosedCallback& closed)> prototyping{"GameScreenHooks::prototyping"};

/// Each frame of play in which the player can act and has not pressed back.
inline Slot<void()> idleFrame{"GameScreenHooks::idleFrame"};

/// After a challenge level (Level::isChallengeLevel), won or given up: true when the feature has opened its screen.
inline SlotList<bool(bool won)> challengeScreens{"GameScreenHooks::challengeScreens", {"holidayChallenge"}};

/// True when the feature has opened a screen of its own in place of the main screen, to which it passes `earnings` on.
inline SlotList<bool(const Params& earnings)> nextScreens{"GameScreenHooks::nextScreens", {"firstTryChallenge"}};

} // namespace GameScreenHooks

} // namespace rummage
