// The player's coins, boosters and boosts, and the flags that belong to no one feature.
#pragma once

#include "engine/core/Event.h"
#include "engine/values/DateTime.h"
#include "engine/values/Enum.h"
#include "profile/Balance.h"
#include "profile/ProfileEntry.h"

#include <set>
#include <string>

namespace rummage {

/// The look of the board items; NONE leaves it to the configuration.
NAMED_ENUM(ItemVersionOverride, NONE, CLASSIC, NEW);

/// A boost that is chosen before a level starts.
struct PreGameBoost {
    bool selected = false; ///< Chosen for the next level.
    Balance count;
    DateTime unlimitedEndTime; ///< Server local time; until then the boost is free.

    void List(Fields& fields);
};

class ProfilePlayer final : public ProfileEntry {
public:
    using PreGameBoost = rummage::PreGameBoost;
    static constexpr TimeSpan RETURN_TO_CLASSIC_POPUP_COOLDOWN = TimeSpan::FromHours(24);

    /// The old and the new balance, on every assignment: loads and resets too.
    Event<int, int> OnCoinCountChanged;

    Balance coins{OnCoinCountChanged};
    Balance shuffles;
    Balance magnets;
    Balance freezeTime;
    Balance undo;
    PreGameBoost extraTime{};
    PreGameBoost superLightning{};
    bool adsRemoved = false;
    bool termsAccepted = false;
    ItemVersionOverride itemVersionOverride{}; ///< The player's own choice; see itemVersionOverrideVal.
    bool isFreeOOMorOOSshown = false;
    DateTime lastLogin;
    int maxDaysStreakLogin = 0;
    std::set<std::string> shownBoostIntroIds;
    std::set<int> unlockedSpecialFramesIds;

    int daysStreakLogin() const { return m_daysStreakLogin; }
    /// Also raises the longest streak, and dates a streak that has no last login to yesterday.
    void setDaysStreakLogin(int days);

    /// The look in force: the player's choice, else the configuration's.
    ItemVersionOverride itemVersionOverrideVal() const;
    bool isClassicItems() const { return itemVersionOverrideVal() != ItemVersionOverride::NEW; }

    void UnlockSpecialFrame(int frameId) { unlockedSpecialFramesIds.insert(frameId); }

    void Reset() override;
    void Migrate(const Json& document) override;

private:
    void List(Fields& fields) override;

    int m_daysStreakLogin = 0;
};

} // namespace rummage
