/*
 * Answers with the player's country from the stored preferences, or after one web request when
 * they hold none. GetCountry only notes the callback; the next Update answers or begins the
 * lookup. EndLookup stores what it has learnt and Answer reads it back, so every code reaches the
 * callback through the preferences.
 */
#include "backend/UserCountryFinder.h"

#include "backend/server/ServerAddresses.h"
#include "engine/Settings.h"
#include "engine/core/Log.h"
#include "engine/io/Preferences.h"
#include "engine/net/Http.h"
#include "engine/values/Strings.h"
#include "platform/Device.h"

#include <algorithm>
#include <cctype>

namespace rummage {

namespace {

constexpr const char* PLAYER_PREFS_KEY = "UserCountry";
constexpr float REQUEST_TIMEOUT = 4;

/// The answer is kept for good, so the page of a hotel's network must not pass for one.
bool IsCountryCode(std::string_view text)
{
    // The unsigned parameter matters: std::isalpha is undefined for the negative values that a
    // plain char can hold.
    return text.size() == 2 && std::ranges::all_of(text, [](unsigned char c) { return std::isalpha(c); });
}

} // namespace

UserCountryFinder::UserCountryFinder(bool useDeviceLocaleWhenOffline)
    : m_useDeviceLocaleWhenOffline(useDeviceLocaleWhenOffline)
{
}

bool UserCountryFinder::GetCountry(Callback callback)
{
    if (!callback || m_state == State::RETRIEVING)
        return false;
    m_callback = std::move(callback);
    m_state = State::DELAY;
    return true;
}

void UserCountryFinder::ResetCountry()
{
    Preferences::DeleteKey(PLAYER_PREFS_KEY);
    Log::Info("Removed cached user country");
}

std::string UserCountryFinder::GetLocaleCountry()
{
    return ToUpper(Device::current().localeCountry);
}

void UserCountryFinder::Update()
{
    if (m_state != State::DELAY)
        return;
    if (Preferences::GetString(PLAYER_PREFS_KEY).empty())
        BeginLookup();
    else
        Answer();
}

void UserCountryFinder::BeginLookup()
{
    // Set before sending, so that the next Update does not send a second request.
    m_state = State::RETRIEVING;
    Http::Send(this,
        {.url = ServerAddresses::webHost() + "/country_corv",
            .headers = {{"HTTPS-OSTREL-AUTH", Settings::COUNTRY_ACCESS_TEXT}},
            .timeout = REQUEST_TIMEOUT},
        [this](const HttpResponse& response) { EndLookup(response); });
}

void UserCountryFinder::EndLookup(const HttpResponse& response)
{
    // Kept without the line end that a server may add, which no list of countries would match.
    if (const std::string_view code = Trim(response.body); response.isSuccess() && IsCountryCode(code))
        Preferences::SetString(PLAYER_PREFS_KEY, std::string(code));
    else if (m_useDeviceLocaleWhenOffline)
        Preferences::SetString(PLAYER_PREFS_KEY, GetLocaleCountry());
    // If neither branch stored a code, the callback gets an empty text and the next GetCountry
    // asks the web host again.
    Answer();
}

void UserCountryFinder::Answer()
{
    m_state = State::IDLE;
    // The callback is taken out before it runs and the state is already IDLE, so it may call
    // GetCountry itself without losing the new callback.
    std::exchange(m_callback, {})(Preferences::GetString(PLAYER_PREFS_KEY));
}

} // namespace rummage
