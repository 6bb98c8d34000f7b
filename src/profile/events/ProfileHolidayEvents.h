// The two holiday events: the collection that all players fill together, and the challenge of ten steps.
#pragma once

#include "engine/core/Event.h"
#include "engine/values/DateTime.h"
#include "profile/Balance.h"
#include "profile/ProfileEntry.h"

#include <array>
#include <string>

namespace rummage {

/// Dates are server universal time.
class ProfileCommunityCollection final : public ProfileEntry {
public:
    static constexpr int MAX_TIERS = 7;

    std::string analyticsID;
    bool isEventRunning = false;
    bool didShowTutorialOnScreen = false;
    int lastPersonalCurrency = 0;
    bool showedStartPopup = false;
    bool didFulfillReqToUnlock = false;
    bool didEnterInGraceTime = false;
    DateTime startTime;
    DateTime endTime;
    Balance personalCurrency;
    int globalCurrency = 0;
    std::array<int, MAX_TIERS> tiersStatus{}; ///< 0 until the tier has been shown as reached.

    void ResetCurrencies() { personalCurrency = globalCurrency = lastPersonalCurrency = 0; }

private:
    void List(Fields& fields) override;
};

/// Dates are server universal time.
class ProfileHolidayChallenge final : public ProfileEntry {
public:
    /// The old and the new count, on every assignment.
    Event<int, int> OnCurrencyCountChanged;

    std::string currentChallengeID;
    std::string levelsPath;
    int currentStepNum = 0;
    int savedChallengeStepNum = 0;
    int totalLevelsCount = 0;
    bool isEventRunning = false;
    bool didFogReveal = false;
    bool didConsumeLevelOption = false;
    bool didConsumeSavedLevelOption = false;
    bool didRecieveObjectiveRewards = false;
    bool didWinChallengeLevel = false;
    bool didShowTutorialOnScreen = false;
    int lastCurrency = 0;
    int selectedChallengeDifficulty = 0;
    bool showedStartPopup = false;
    DateTime startTime;
    DateTime endTime;
    DateTime savedExpirationTime;
    Balance currency{OnCurrencyCountChanged};

    void ResetCurrencies() { currency = lastCurrency = 0; }

private:
    void List(Fields& fields) override;
};

} // namespace rummage
