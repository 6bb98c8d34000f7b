// The links whose reward the player has had.
#pragma once

#include "profile/ProfileEntry.h"

#include <string>
#include <vector>

namespace rummage {

class ProfileDeepLinkRewards final : public ProfileEntry {
public:
    std::vector<std::string> linksRewarded;

private:
    void List(Fields& fields) override;
};

} // namespace rummage
