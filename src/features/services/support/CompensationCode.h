// A compensation that the support desk hands a player as sixteen symbols to type: a message id (4), the kind of the
// compensation (2), its amount (6) and a checksum (4), the first four symbols of a signature of the other twelve.
// Letter case, blanks and dashes do not matter, nor the look-alikes i, l and o of 1 and 0.
#pragma once

#include "engine/Settings.h"

#include <optional>
#include <string>
#include <string_view>

namespace rummage {

struct CompensationCode {
    static constexpr size_t LENGTH = 16;
    static constexpr size_t ID_LENGTH = 4;
    static constexpr size_t KIND_LENGTH = 2;
    static constexpr size_t AMOUNT_LENGTH = 6;
    /// The largest amount that six symbols hold.
    static constexpr int MAX_AMOUNT = (1 << 30) - 1;

    std::string messageID; ///< Four lower-case symbols; stored in upper case once redeemed.
    int kind = 0;          ///< 1 to 22 a reward of that type; 100 to 107 the special compensations.
    int amount = 0;        ///< What the kind gives: a count, minutes, a catalogue index, a segment or a level.

    /// A code with a fresh random message id.
    static CompensationCode Make(int kind, int amount);
    /// Null unless `text` holds sixteen symbols whose checksum is right under `key`.
    static std::optional<CompensationCode> Read(
        std::string_view text, std::string_view key = Settings::SUPPORT_CODE_KEY);
    /// The sixteen lower-case symbols, signed under `key`.
    std::string Write(std::string_view key = Settings::SUPPORT_CODE_KEY) const;
};

} // namespace rummage
