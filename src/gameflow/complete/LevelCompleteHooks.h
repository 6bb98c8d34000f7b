// What the features show on the level-complete panel, and in which order.
// They are asked as the victory is announced, before the saved level advances.
#pragma once

#include "base/SlotList.h"
#include "engine/scene/Component.h"

#include <string>

namespace rummage {

class GenericLevelCompleteCounter;
class Level;

/// A streak's progress bar, which stands at the start of its state until the stars are in, and then plays it.
struct LevelCompleteBar {
    /// At most 776 by 190 units, with an Animator on its root.
    std::string templateName;
    /// The state for the streak that the level began with (see LevelStats).
    std::string state;
};

/// What a feature shows in place of the stars while it counts them. Its template's root holds one.
class LevelCompleteStarsRow : public Component {
public:
    /// As the panel is shown; `timerText` is the time that was left.
    virtual void Show(const Level& level, const std::string& timerText) = 0;
    /// The stars have landed: the row may count them in.
    virtual void StartAnimation() = 0;
};

struct StarsRow {
    /// At most 836 by 440 units, with a LevelCompleteStarsRow on its root.
    std::string templateName;
    /// The string id of the panel's title meanwhile.
    std::string title;
};

namespace LevelCompleteHooks {

/// The first that answers stands in place of the stars and the title.
inline SlotList<std::optional<StarsRow>(const Level&)> starsRows{"LevelCompleteHooks::starsRows", {"starRise"}};

/// True when the level earned some of this kind; the feature has then given the counter its icon and text.
inline SlotList<bool(const Level&, GenericLevelCompleteCounter&)> counters{"LevelCompleteHooks::counters",
    {"pearlChallenge", "firstTryChallenge", "weeklyChallenge", "teamChest", "decorationEvent", "communityCollection",
        "holidayChallenge", "warmUpChallenge", "pictureEvent", "coloringPageEvent", "seasonPass", "juiceBar",
        "noLossRace"}};

/// None while the streak is not being counted.
inline SlotList<std::optional<LevelCompleteBar>(const Level&)> bars{
    "LevelCompleteHooks::bars", {"winStreak", "pinataParty"}};

} // namespace LevelCompleteHooks

} // namespace rummage
