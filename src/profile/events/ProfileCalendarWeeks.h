// The two weeks that give a reward each day, and the last day collected in each.
#pragma once

#include "engine/values/DateTime.h"
#include "profile/ProfileEntry.h"

namespace rummage {

class ProfileBirthdayWeek final : public ProfileEntry {
public:
    int lastCollectedDay = 0; ///< Days since the week began; -1 for none.
    int lastCollectedYear = 0;

private:
    void List(Fields& fields) override;
};

class ProfileCountdownEventWeek final : public ProfileEntry {
public:
    int lastCollectedDay = 0; ///< -1 for none.
    DateTime lastCollectedEvent;

private:
    void List(Fields& fields) override;
};

} // namespace rummage
