/*
 * Converts between base 32 text and either numbers or bytes. Numbers are read and written as
 * positional digits, so leading zeros vanish, while bytes are streamed through a bit buffer from
 * the highest bit down.
 */
#include "base/Base32.h"

#include "engine/values/Random.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace rummage::Base32 {

bool IsValid(std::string_view text)
{
    return std::ranges::all_of(text, [](char symbol) { return ToBase10(symbol) >= 0; });
}

int ToBase10(char symbol)
{
    if (symbol >= 'A' && symbol <= 'Z')
        symbol += 'a' - 'A';
    if (symbol == 'i' || symbol == 'l')
        return 1;
    if (symbol == 'o')
        return 0;
    // DIGITS holds lower case only, so the folding above must come first. A "u" is not found and
    // gives -1.
    const size_t value = DIGITS.find(symbol);
    return value == DIGITS.npos ? -1 : static_cast<int>(value);
}

uint64_t ToBase10(std::string_view text)
{
    if (!IsValid(text))
        throw std::invalid_argument(fmt::format("'{}' is not a valid base 32 string.", text));
    uint64_t number = 0;
    for (const char symbol : text)
        number = number * 32 + ToBase10(symbol);
    return number;
}

std::string FromBase10(uint64_t number)
{
    // The recursion writes the higher digits first: 32 gives "1" from 32 / 32, then "0", and 0
    // alone gives "0".
    return (number < 32 ? "" : FromBase10(number / 32)) + DIGITS[number % 32];
}

std::string Normalized(std::string_view text)
{
    return FromBase10(ToBase10(text));
}

std::string FromBytes(std::string_view bytes, bool padInput)
{
    const size_t groups = (bytes.size() + 4) / 5;
    if (padInput)
        return FromBytes(std::string(groups * 5 - bytes.size(), '\0').append(bytes));

    std::string text;
    unsigned bits = 0;
    int count = 0;
    for (const unsigned char byte : bytes) {
        bits = bits << 8 | byte;
        // Bits already written stay in the buffer, and the mask hides them. The byte 255 writes
        // 31, "z", and leaves three bits.
        for (count += 8; count >= 5; count -= 5)
            text += DIGITS[bits >> (count - 5) & 31];
    }
    // The remainder is filled with zero bits on the right: three ones become 28, so 255 ends as
    // "zw======".
    if (count > 0)
        text += DIGITS[bits << (5 - count) & 31];
    text.resize(groups * 8, '=');
    return text;
}

std::string ToBytes(std::string_view text)
{
    std::string bytes;
    unsigned bits = 0;
    int count = 0;
    for (const char symbol : text.substr(0, text.find_last_not_of('=') + 1)) {
        bits = bits << 5 | (ToBase10(symbol) & 31);
        // Fewer than eight bits left at the end are filler and are dropped: "zw" holds ten bits
        // and gives back the one byte 255.
        for (count += 5; count >= 8; count -= 8)
            bytes += static_cast<char>(bits >> (count - 8));
    }
    return bytes;
}

std::string Random(int length, bool allowLeadingZero)
{
    std::string text;
    for (int i = 0; i < length; ++i)
        text += DIGITS[rummage::Random::shared().Range(i == 0 && !allowLeadingZero ? 1 : 0, 32)];
    return text;
}

} // namespace rummage::Base32
