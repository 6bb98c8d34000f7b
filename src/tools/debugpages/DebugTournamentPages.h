// The pages of the competitive features: the two league tournaments, the no-loss race, the first-try challenge and
// the win streak that arms the super booster. Each starts its feature afresh, resets it, and sets its counters.
#pragma once

#include "tools/debugmenu/DebugPopupBase.h"

namespace rummage {

/// "Tournaments": the star tournament and the win-streak tournament.
class DebugStarsTournamentPopup : public DebugPopupBase {
public:
    std::string title() const override { return "Tournaments"; }

protected:
    void CreateControls(Object& parent) override;
};

/// "No Loss Race".
class DebugNoLossRacePopup : public DebugPopupBase {
public:
    std::string title() const override { return "No Loss Race"; }
    std::set<std::string> keywords() const override { return {"boat race"}; }

protected:
    void CreateControls(Object& parent) override;

private:
    void StartNew();
};

/// "First Try Challenge".
class DebugFirstTryChallengePopup : public DebugPopupBase {
public:
    std::string title() const override { return "First Try Challenge"; }

protected:
    void CreateControls(Object& parent) override;
};

/// "Super Booster".
class DebugSuperBooster : public DebugPopupBase {
public:
    std::string title() const override { return "Super Booster"; }
    std::set<std::string> keywords() const override { return {"meteor strike"}; }

    /// Sets the streak, and lets the activation show again when it drops from the target to below it; saves.
    static void SetWins(int wins);

protected:
    void CreateControls(Object& parent) override;
};

} // namespace rummage
