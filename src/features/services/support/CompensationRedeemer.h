// Pays a compensation code once: the grant and the code's message id reach the save together, so a code whose id is
// already kept is refused, also after a restart or a kill in the middle.
#pragma once

#include "features/services/support/CompensationCode.h"

#include <string_view>

namespace rummage::CompensationRedeemer {

enum class Result {
    REDEEMED,   ///< Granted and saved.
    INVALID,    ///< No code, a wrong checksum or a kind that means nothing.
    USED,       ///< Its message id was redeemed before.
    UNAVAILABLE ///< Its kind belongs to a part of the game that is absent; nothing is kept.
};

/// Reads, checks and grants; reports "userSupportClaimed" on success.
Result Redeem(std::string_view text);

} // namespace rummage::CompensationRedeemer
