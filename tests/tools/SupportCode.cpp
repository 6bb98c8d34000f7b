// Makes codes for testers: compensation codes signed with this build's key, and the code that unlocks the debug menu
// for one player, from this build's salt:
//     rummage-support-code KIND AMOUNT [MESSAGE-ID]
//     rummage-support-code unlock PLAYER-ID
// USAGE below tells the kinds.
#include "analytics/DebugUnlock.h"
#include "base/Base32.h"
#include "features/services/support/CompensationCode.h"

#include <charconv>
#include <cstdio>
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace {

// The ranges are spelled out by hand here and again in the messages of main, so a change to the
// limits that main checks needs all of these texts changed with it.
constexpr const char* USAGE
    = "usage: rummage-support-code KIND AMOUNT [MESSAGE-ID]\n"
      "       rummage-support-code unlock PLAYER-ID\n"
      "\n"
      "The first prints a compensation code, signed with this build's key, for the support code popup that a long\n"
      "press on the title of the settings opens. KIND 1 to 22 is a reward of that type and AMOUNT its count or\n"
      "minutes; 100 removes ads, 101 pays the store product at that catalogue index (from 0), 102 and 103 set the\n"
      "source and skill segment by number, 104 forgets the server account, 105 sets the daily bonus's days claimed,\n"
      "106 gives the premium season pass (0) or level pass (1), 107 raises the saved level to AMOUNT. KIND is 0 to\n"
      "1023 and AMOUNT 0 to 1073741823. MESSAGE-ID is 4 symbols of Base32; without one a random one is drawn.\n"
      "\n"
      "The second prints the code that unlocks the debug menu, from this build's salt, for the player whose id the\n"
      "settings show; typed into the same popup, it unlocks the menu, and typed again it locks it.\n";

// The first symbol is drawn from 1 to 31, so it is never DIGITS[0]; the others may be any of the
// 32.
std::string RandomID()
{
    std::random_device device;
    std::uniform_int_distribution<size_t> first(1, 31);
    std::uniform_int_distribution<size_t> any(0, 31);
    std::string id(1, rummage::Base32::DIGITS[first(device)]);
    while (id.size() < rummage::CompensationCode::ID_LENGTH)
        id += rummage::Base32::DIGITS[any(device)];
    return id;
}

// The length is taken from the text as typed, before main normalizes it, so a stray space or dash
// counts as a symbol.
bool IsID(const std::string& text)
{
    return text.size() == rummage::CompensationCode::ID_LENGTH && rummage::Base32::IsValid(text);
}

/// The whole argument as a number from `min` to `max`; none for anything else, "5x" and "1.5" among them.
std::optional<int> NumberIn(std::string_view text, int min, int max)
{
    int number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // from_chars stops at the first character that is no digit, so "5x" parses as 5 and only the
    // check of `end` refuses it. Empty text and a number too large for an int come back as an
    // error, and "-5" parses but falls below a `min` of 0.
    if (error != std::errc() || end != text.data() + text.size() || number < min || number > max)
        return std::nullopt;
    return number;
}

int Refuse(const char* message)
{
    std::fprintf(stderr, "%s\n", message);
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
        std::fputs(USAGE, stdout);
        return 0;
    }
    // This must come before the numeric form, which also takes three arguments: there "unlock"
    // would be refused as a KIND that is no number.
    if (argc == 3 && std::string_view(argv[1]) == "unlock") {
        if (std::string_view(argv[2]).empty())
            return Refuse("PLAYER-ID must not be empty: it is the id that the settings show");
        std::printf("%s\n", rummage::DebugUnlock::GetUnlockCode(argv[2], true).c_str());
        return 0;
    }
    if (argc < 3 || argc > 4 || (argc == 4 && !IsID(argv[3]))) {
        std::fputs(USAGE, stderr);
        return 2;
    }
    const std::optional<int> kind = NumberIn(argv[1], 0, 1023);
    if (!kind)
        return Refuse("KIND must be a whole number from 0 to 1023");
    const std::optional<int> amount = NumberIn(argv[2], 0, rummage::CompensationCode::MAX_AMOUNT);
    if (!amount)
        return Refuse("AMOUNT must be a whole number from 0 to 1073741823");
    // A drawn id already has ID_LENGTH symbols. One that is shorter after normalizing is filled up
    // with leading zeros below, so the code is always written from a full id.
    const std::string id = argc == 4 ? rummage::Base32::Normalized(argv[3]) : RandomID();
    const std::string code
        = rummage::CompensationCode{std::string(rummage::CompensationCode::ID_LENGTH - id.size(), '0') + id, *kind,
            *amount}
              .Write();
    // The code is printed in groups of four, with the last group taking all that follows the
    // twelfth symbol. A code of fewer than 12 symbols would make substr throw.
    std::printf("%s-%s-%s-%s\n", code.substr(0, 4).c_str(), code.substr(4, 4).c_str(), code.substr(8, 4).c_str(),
        code.substr(12).c_str());
}
