// The tutorials that the player has completed.
#pragma once

#include "profile/ProfileEntry.h"

#include <set>
#include <string>

namespace rummage {

class ProfileTutorials final : public ProfileEntry {
public:
    std::set<std::string> completed;

private:
    void List(Fields& fields) override;
};

} // namespace rummage
