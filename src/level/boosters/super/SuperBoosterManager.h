// The streak of wins that earns the super booster, and when its two announcements are due.
// While the bonus is active, every standard level starts with extra junk and a meteor (SuperBoosterBoost).
#pragma once

#include "backend/FeatureManagerBase.h"

namespace rummage {

class SuperBoosterManager : public FeatureManagerBase, public Singleton<SuperBoosterManager> {
public:
    /// A counted level that the last run left unfinished is lost.
    void Init() override;

    SuperBoosterManager() : FeatureManagerBase("superBooster") { }

    /// "superBooster.minimumLevel", never below 0.
    int unlockLevel() const override;
    int levelsTargetToActivate() const;
    int itemsToDestroy() const;
    /// Whether every loss ends the count, and not only one with the bonus active.
    bool isStreakMode() const;
    bool isBonusActive() const;
    int junkItemsToAdd() const;
    /// Wins count once the feature has been introduced.
    bool CanCount() const;

    /// The popup "superBoosterStartPopup". Handle… also records it as shown.
    bool ShouldShowStartPopup() const;
    bool HandleStartPopup();
    /// SuperBoosterActivationOverlay, once for each streak.
    bool ShouldShowActivationOverlay() const;
    bool HandleActivationOverlay();
    bool IsGoingToShowPopup() const { return ShouldShowStartPopup() || ShouldShowActivationOverlay(); }

    /// For every level that is lost or abandoned.
    void OnLevelLost(bool force);

    Json GetLevelEndedAnalyticsParams(const Level& level, bool victory) const override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnLevelStarted(const Level& level);
    void OnLevelVictory(const Level& level);
};

} // namespace rummage
