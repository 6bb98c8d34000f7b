// The player's dealings with the support desk.
#pragma once

#include "engine/values/DateTime.h"
#include "profile/ProfileEntry.h"

#include <set>
#include <string>

namespace rummage {

class ProfileSupport final : public ProfileEntry {
public:
    DateTime lastSupportUIDate;
    std::set<std::string> messages; ///< Ids of the compensations redeemed, in upper case.

private:
    void List(Fields& fields) override;
    void MakeMessagesUpperCase();
};

} // namespace rummage
