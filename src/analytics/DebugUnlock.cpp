/*
 * Derives a code from a salted hash of the user id and keeps the unlocked state as that code in
 * the preferences. Typed codes and user ids pass through the same normalization, so "AB12-cd34"
 * and "ab12cd34" count as equal.
 */
#include "analytics/DebugUnlock.h"

#include "analytics/AnalyticsManager.h"
#include "base/Base32.h"
#include "engine/Settings.h"
#include "engine/io/Crypto.h"
#include "engine/io/Preferences.h"
#include "engine/values/Strings.h"

#include <fmt/core.h>

namespace rummage::DebugUnlock {
namespace {

constexpr size_t CODE_LENGTH = 12;
constexpr size_t GROUP_LENGTH = 4;

std::string Normalized(std::string_view text)
{
    std::string result = ToLower(Trim(text));
    std::erase_if(result, [](char c) { return c == '-' || c == ' '; });
    return result;
}

} // namespace

std::string GetUnlockCode(std::string_view userID, bool prettyPrint)
{
    const std::string id = Normalized(userID.empty() ? std::string_view(AnalyticsManager::userID()) : userID);
    // The salt is appended after normalization, so its own case and dashes do count.
    const std::string code = Base32::FromBytes(Crypto::Md5(id + Settings::DEBUG_UNLOCK_SALT)).substr(0, CODE_LENGTH);
    if (!prettyPrint)
        return code;
    return fmt::format("{}-{}-{}", code.substr(0, GROUP_LENGTH), code.substr(GROUP_LENGTH, GROUP_LENGTH),
        code.substr(2 * GROUP_LENGTH, GROUP_LENGTH));
}

bool SubmitUnlockCode(std::string_view code, std::string_view userID)
{
    if (Normalized(code) != GetUnlockCode(userID))
        return false;
    // `userID` only chooses the code to compare with. The state that flips is the current
    // player's, stored under the current player's code.
    setUnlocked(!unlocked());
    return true;
}

bool unlocked()
{
    // Both sides are the plain form without dashes, so `setUnlocked` must never store the pretty
    // one.
    return Preferences::GetString(PREFERENCE_KEY) == GetUnlockCode();
}

void setUnlocked(bool unlocked)
{
    if (unlocked)
        Preferences::SetString(PREFERENCE_KEY, GetUnlockCode());
    else
        Preferences::DeleteKey(PREFERENCE_KEY);
}

} // namespace rummage::DebugUnlock
