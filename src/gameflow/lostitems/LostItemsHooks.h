// What the features have at stake when the player is about to give a level up, and in which order it is shown.
// A feature with nothing to lose answers none.
#pragma once

#include "base/SlotList.h"

#include <string>

namespace rummage {

class Object;

/// The kinds of entry on the page of items. The values are fixed.
enum class LostItemsType {
    LIVES = 0,
    STARS = 1,
    PEARLS = 2,
    COINS = 3,
    WEEKLY_CHALLENGE = 4,
    TEAM_CHEST_KEYS = 5,
    PICTURE_EVENT_ITEMS = 6,
    DECORATION_EVENT_ITEM = 7,
    WARMUP_EVENT_ITEM = 8,
    COMMUNITY_COLLECTION_ITEM = 9,
    HOLIDAY_CHALLENGE_ITEMS = 10,
    SUPER_BOOSTER = 11,
    JUICE_BAR_ITEM = 12,
    SEASON_PASS_ITEM = 13,
    COLORING_PAGE_ITEMS = 14,
};

/// One entry of the page of items.
struct LostItem {
    /// Its slot draws it with the child of its kind, one per kind (see LostItemsPanel::IconOf and the piece LostItem).
    LostItemsType type;
    /// Laid on that child's image; empty keeps the kind's own picture.
    std::string picture = {};
    /// None shows no number.
    std::optional<int> amount = {};
    /// Shows the amount as a bar on its way to this, and the super booster as not yet charged.
    std::optional<int> target = {};
};

/// A streak or a challenge, which has an illustration of its own on its page.
struct LostProgress {
    /// Whether it is reason enough to show its page.
    bool opensPage = true;
    /// Whether it counts in LostItemsPanel::itemsCount.
    bool isCounted = false;
    /// A template of at most 712 by 340 units; empty for none. The streaks' page stacks those of every streak at
    /// stake, drawn smaller together when they would not fit it.
    std::string illustration;
    /// Dresses the illustration, and plays the state of an Animator on its root from where it should rest (see
    /// LostItemsPanel::StreakPose). The panel holds that animator still until the page has turned.
    std::function<void(Object& illustration)> pose;
};

/// What giving up a challenge level (Level::isChallengeLevel) costs, in place of every page above.
struct LostChallengeLevel {
    /// In place of the list of items: what the level would have paid.
    LostProgress rewards;
    /// The last page.
    LostProgress page;
};

namespace LostItemsHooks {

/// Asked in a challenge level only; the first answer is shown.
inline SlotList<std::optional<LostChallengeLevel>()> challengeLevels{
    "LostItemsHooks::challengeLevels", {"holidayChallenge"}};

/// The first page, of which only the first answer is shown.
inline SlotList<std::optional<LostProgress>()> challenges{
    "LostItemsHooks::challenges", {"firstTryChallenge", "noLossRace"}};

/// The pearls or coins, the life and the stars follow these while there is room.
inline SlotList<std::optional<LostItem>()> items{"LostItemsHooks::items",
    {"weeklyChallenge", "seasonPass", "holidayChallenge", "communityCollection", "superBooster", "pictureEvent",
        "decorationEvent", "warmUpChallenge", "teamChest", "juiceBar", "coloringPageEvent"}};

/// The last page. "winStreak" is counted but does not open it. While "winStreak" or "starRise" is at stake, the
/// crowns of "crownRush" still open the page but their illustration stands aside for those two.
inline SlotList<std::optional<LostProgress>()> streaks{
    "LostItemsHooks::streaks", {"crownRush", "winStreak", "pinataParty", "starRise"}};

} // namespace LostItemsHooks

} // namespace rummage
