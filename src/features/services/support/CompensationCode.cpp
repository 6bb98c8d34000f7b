/*
 * Turns a code into symbols and back. Write joins the id, the padded kind and the padded amount,
 * then appends the checksum of those twelve. Read brings the typed text to the same symbols first,
 * then checks length, checksum and numbers in that order.
 */
#include "features/services/support/CompensationCode.h"

#include "base/Base32.h"
#include "engine/io/Crypto.h"

namespace rummage {
namespace {

constexpr size_t SIGNED_LENGTH = CompensationCode::LENGTH - 4;

// Fills up with zero digits on the left, so 5 in two symbols gets one in front. A longer number is
// not cut: the code would exceed sixteen symbols and Read would refuse it.
std::string Padded(int number, size_t length)
{
    const std::string digits = Base32::FromBase10(static_cast<uint64_t>(number));
    return digits.size() >= length ? digits : std::string(length - digits.size(), Base32::DIGITS[0]) + digits;
}

std::string Checksum(std::string_view signedPart, std::string_view key)
{
    return Base32::FromBytes(Crypto::HmacSha256(signedPart, key)).substr(0, 4);
}

/// The typed text in the symbols that Write uses; empty when a character is none.
std::string Canonical(std::string_view text)
{
    std::string symbols;
    for (const char c : text) {
        if (c == ' ' || c == '-' || c == '\t')
            continue;
        const int value = Base32::ToBase10(c);
        if (value < 0)
            return {};
        // Rewritten from its value, so that letter case and look-alikes give the exact symbols
        // that were signed.
        symbols += Base32::DIGITS[static_cast<size_t>(value)];
    }
    return symbols;
}

int Number(std::string_view symbols)
{
    // At most six symbols come here, which is 30 bits, so the value fits an int.
    return static_cast<int>(Base32::ToBase10(symbols));
}

} // namespace

CompensationCode CompensationCode::Make(int kind, int amount)
{
    return {Base32::Random(static_cast<int>(ID_LENGTH), false), kind, amount};
}

std::optional<CompensationCode> CompensationCode::Read(std::string_view text, std::string_view key)
{
    const std::string symbols = Canonical(text);
    if (symbols.size() != LENGTH)
        return std::nullopt;
    const std::string_view all = symbols;
    if (Checksum(all.substr(0, SIGNED_LENGTH), key) != all.substr(SIGNED_LENGTH))
        return std::nullopt;
    return CompensationCode{std::string(all.substr(0, ID_LENGTH)), Number(all.substr(ID_LENGTH, KIND_LENGTH)),
        Number(all.substr(ID_LENGTH + KIND_LENGTH, AMOUNT_LENGTH))};
}

std::string CompensationCode::Write(std::string_view key) const
{
    const std::string signedPart = messageID + Padded(kind, KIND_LENGTH) + Padded(amount, AMOUNT_LENGTH);
    return signedPart + Checksum(signedPart, key);
}

} // namespace rummage
