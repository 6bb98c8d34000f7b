// Numbers and bytes as short codes that a player can read out or type: the digits and the letters but i, l, o and u.
// Codes are written in lower case; reading ignores case and takes i and l for 1, o for 0.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace rummage::Base32 {

inline constexpr std::string_view DIGITS = "0123456789abcdefghjkmnpqrstvwxyz";

/// True also for the empty text.
bool IsValid(std::string_view text);
/// 0 to 31, or -1.
int ToBase10(char symbol);
/// Wraps at 64 bits. Throws std::invalid_argument unless the text is valid.
uint64_t ToBase10(std::string_view text);
std::string FromBase10(uint64_t number);
std::string Normalized(std::string_view text);

/// Five bits a symbol, filled with "=" to a multiple of eight. `padInput` puts zero bytes in front instead.
std::string FromBytes(std::string_view bytes, bool padInput = false);
std::string ToBytes(std::string_view text);

std::string Random(int length, bool allowLeadingZero);

} // namespace rummage::Base32
