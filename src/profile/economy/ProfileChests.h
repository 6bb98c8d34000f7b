// How far the player is from the star chest and the level chest.
#pragma once

#include "profile/ProfileEntry.h"

namespace rummage {

class ProfileChests final : public ProfileEntry {
public:
    int starsLeftToCollect = 0;
    int levelsLeftToWin = 0;

    void ResetStarsObjective();
    /// Aims the level chest at the next level whose number is a multiple of the objective.
    void ResetLevelsObjective();
    /// The level, counted from 1, whose victory reaches the level chest.
    int calculatedReachLevelChestObjective() const;

private:
    void List(Fields& fields) override;
};

} // namespace rummage
