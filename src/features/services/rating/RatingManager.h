// When the player is asked to rate the game, and what an answer changes. A player is asked at most once a day, after
// enough victories in one run, and a second time only after a high rating and many more levels.
#pragma once

#include "base/managers/ManagerBase.h"
#include "engine/core/Event.h"

namespace rummage {

class Level;

class RatingManager : public ManagerBase, public Singleton<RatingManager> {
public:
    /// The stars, 1 to 5, once the rating is saved.
    static inline Event<int> OnUserRated;
    static inline Event<> OnUserPostponed;

    void Init() override;

    /// Whether the prompt is due; records nothing.
    bool IsGoingToShowPopup() const;
    /// True when the prompt is due, and then records it as shown, for today.
    bool HandleRatingPrompt();

    /// Saves a rating of 1 to 5 stars. True when that many are enough to send the player to the store.
    bool Rate(int stars);
    void Postpone();
    /// The store's page of the game.
    static std::string storeLink();

private:
    bool isFirstOrSecondRatingAllowed() const;

    int m_victoriesThisRun = 0;
};

} // namespace rummage
