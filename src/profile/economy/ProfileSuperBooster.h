// The streak of wins that earns the super booster, and its one-time popups.
#pragma once

#include "profile/ProfileEntry.h"

namespace rummage {

class ProfileSuperBooster final : public ProfileEntry {
public:
    int winsCounter = 0;
    bool isCountingLevelStarted = false;
    bool isStartPopupShown = false;
    bool isActivationShown = false;
    bool isPreGameTutorialShown = false;

private:
    void List(Fields& fields) override;
};

} // namespace rummage
