// A grant of lives that waits in the lives bank until the player takes it.
#pragma once

#include "engine/values/Enum.h"

#include <string>

namespace rummage {

class Fields;

NAMED_ENUM(LifeVoucherSource, REWARD, STORE, TEAM_MATE);

struct LifeVoucher {
    using SourceType = LifeVoucherSource;

    SourceType sourceType = SourceType::REWARD;
    int count = 0;
    std::string sourceData; ///< A team mate's nickname; otherwise empty.

    bool operator==(const LifeVoucher&) const = default;
    void List(Fields& fields);
};

} // namespace rummage
