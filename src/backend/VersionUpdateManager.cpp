/*
 * Fetches a manifest of version rules and turns the first rule that fits the running version into
 * an action. Init decides from the profile's entry whether a check is due, SetState sends it,
 * ReadManifest stores the verdict with its time and app version, and Update retries after an
 * error. Callers are answered from the stored verdict, which counts only for the app version it
 * was made for.
 */
#include "backend/VersionUpdateManager.h"

#include "backend/Version.h"
#include "backend/server/ServerAddresses.h"
#include "config/Config.h"
#include "engine/net/Http.h"
#include "engine/scene/Time.h"
#include "platform/Device.h"
#include "profile/Profile.h"

namespace rummage {

namespace {

constexpr TimeSpan VERSION_CHECK_INTERVAL = TimeSpan::FromHours(24);

// One comparison sign of a rule, with the test for the running version's order against the rule's.
struct Comparison {
    std::string_view prefix;
    bool (*holds)(std::partial_ordering);
};

/// The longer prefixes come first, so that "<=" is never read as "<".
constexpr Comparison COMPARISONS[] = {
    {"<=", [](std::partial_ordering order) { return order <= 0; }},
    {"<", [](std::partial_ordering order) { return order < 0; }},
    {">=", [](std::partial_ordering order) { return order >= 0; }},
    {">", [](std::partial_ordering order) { return order > 0; }},
    {"=", [](std::partial_ordering order) { return order == 0; }},
};

bool MatchesRunningVersion(std::string_view rule)
{
    for (const auto& [prefix, holds] : COMPARISONS) {
        // With 1.4.0 running, "<1.5.0" holds and ">=1.5.0" does not. A rule whose version cannot
        // be read holds for no sign.
        if (rule.starts_with(prefix))
            return holds(Version::Compare(Device::current().appVersion, rule.substr(prefix.size())));
    }
    // A rule without a sign is compared as plain text, so it also works for a text that is no
    // dotted version.
    return rule == Device::current().appVersion;
}

VersionAction ActionFor(const Json& manifest)
{
    const char* platform = Device::current().platform == Device::Platform::IOS ? "ios" : "android";
    // The first rule that holds decides, even if a later one fits more closely.
    for (const auto& [rule, actions] : manifest["versions"].members()) {
        if (MatchesRunningVersion(rule))
            return ParseVersionAction(actions[platform].asString());
    }
    return VersionAction::NONE;
}

ProfileVersionUpdate& Stored()
{
    return Profile::instance().versionUpdate();
}

/// By the device's clock. A time still ahead of it was taken while the clock ran fast, and must not hold for that long.
bool HasPassed(DateTime since, TimeSpan interval)
{
    const TimeSpan elapsed = DateTime::Now() - since;
    return elapsed >= interval || elapsed < TimeSpan::ZERO;
}

} // namespace

void VersionUpdateManager::Init()
{
    ProfileVersionUpdate& stored = Stored();
    // A verdict for another version says nothing about this one, so the minimum time makes a check
    // due now. stored.version keeps its old value, from which ReadManifest tells that the game was
    // updated.
    if (stored.version != Device::current().appVersion) {
        stored.checkTime = DateTime::MIN;
        stored.messageShownTime = DateTime::MIN;
        stored.result = Action::NONE;
    }
    SetState(HasPassed(stored.checkTime, VERSION_CHECK_INTERVAL) ? State::RETRIEVING : State::DONE);
    m_initialized = true;
}

bool VersionUpdateManager::HandleSuggestedUpdate()
{
    const int hours = Config::instance().GetValue("versionUpdate.suggestedRequestInterval", 0);
    // With the default of 0 hours HasPassed is true for any time, so only the verdict and a
    // finished check count.
    if (!ready() || !HasVerdict(Action::SUGGESTED_UPDATE)
        || !HasPassed(Stored().messageShownTime, TimeSpan::FromHours(hours)))
        return false;
    Stored().messageShownTime = DateTime::Now();
    Profile::Save();
    return true;
}

bool VersionUpdateManager::CompletedUpdate()
{
    return Stored().updateCompleted;
}

void VersionUpdateManager::UpdateCompleted()
{
    Stored().updateCompleted = false;
}

bool VersionUpdateManager::HasVerdict(Action action)
{
    return Stored().result == action && Stored().version == Device::current().appVersion;
}

void VersionUpdateManager::SimulateSuggested()
{
    Stored().messageShownTime = DateTime::MIN;
    Simulate(Action::SUGGESTED_UPDATE);
}

void VersionUpdateManager::Simulate(Action action)
{
    Stored().result = action;
    Stored().version = Device::current().appVersion;
    Profile::Save();
    // Also ends a check still under way, whose reply would replace the simulated verdict.
    SetState(State::DONE);
}

void VersionUpdateManager::Update()
{
    m_timer += Time::unscaledDeltaTime();
    if (m_state == State::ERROR && m_timer >= RETRY_INTERVAL)
        SetState(State::RETRIEVING);
}

void VersionUpdateManager::SetState(State state)
{
    m_state = state;
    m_timer = 0;
    m_request.EndLife();
    if (state != State::RETRIEVING)
        return;
    Http::Send(
        m_request, {ServerAddresses::webHost() + "/kelvara/live/versions.json"}, [this](const HttpResponse& response) {
            SetState(response.isSuccess() && ReadManifest(response.body) ? State::DONE : State::ERROR);
        });
}

bool VersionUpdateManager::ReadManifest(const std::string& text)
{
    const std::optional<Json> manifest = Json::TryParse(text);
    // Nothing has been stored yet, so a bad manifest leaves the last verdict standing.
    if (!manifest || !manifest->isObject())
        return false;

    ProfileVersionUpdate& stored = Stored();
    stored.result = ActionFor(*manifest);
    // This must come before stored.version is overwritten below. With 1.3.0 stored and 1.4.0
    // running, the order is less and the update is marked.
    if (stored.result == Action::NONE && Version::Compare(stored.version, Device::current().appVersion) < 0)
        stored.updateCompleted = true;
    stored.checkTime = DateTime::Now();
    stored.version = Device::current().appVersion;
    Profile::Save();
    return true;
}

} // namespace rummage
