// The privacy regime that the ads library starts under, and the player's answer to it.
#pragma once

namespace rummage {

struct DataProtection {
    enum class Regime {
        NONE,
        GDPR, ///< The player opts in.
        CCPA, ///< The player may opt out.
    };

    bool operator==(const DataProtection&) const = default;

    Regime regime = Regime::NONE;
    bool consent = false;
};

} // namespace rummage
