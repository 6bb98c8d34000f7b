// The two permanent chests of the home screen. Victories count their objectives down in the profile; a full one opens
// from its button or in the home panel's intro.
#pragma once

#include "engine/core/Callback.h"

#include <string_view>

namespace rummage {

class HomePanel;
class ProfileChests;

struct Chest {
    /// Its slot on the home panel, its reward table and the name of its claim.
    std::string_view id;
    /// What the reward overlay shows for it.
    std::string_view partsName;
    /// What "chestObjective" takes as "chest_type".
    std::string_view popupType;
    std::string_view enabledKey;
    std::string_view objectiveKey;
    int ProfileChests::*counter;
    void (ProfileChests::*resetObjective)();

    bool isEnabled() const;
    int objective() const;
    /// Stars or levels still missing; below 0 it is a surplus.
    int left() const;
    bool isFull() const { return left() < 1; }
    /// How full it was before the last `offset` stars or levels, 1 when full; it may lie outside 0 to 1.
    float Fraction(int offset) const;

    /// Plays its rewards. The next objective begins when they are claimed; `onReset` may then change it, in the same
    /// save.
    void Open(HomePanel& panel, Callback<> onReset = {}) const;
};

extern const Chest STAR_CHEST;
extern const Chest LEVEL_CHEST;

} // namespace rummage
