/*
 * Keeps a clock by asking a time server and then adding the real time that has passed since its
 * answer. SetState drives it: entering the request state sends a request, the reply moves it to
 * online or error, and the frame poll leaves error after the retry interval. Other code reads the
 * result through Clock, which gets its two callbacks in OnCreate.
 */
#include "backend/OnlineTimeManager.h"

#include "backend/server/ServerAddresses.h"
#include "backend/server/ServerReply.h"
#include "base/Clock.h"
#include "engine/Application.h"
#include "engine/io/Preferences.h"
#include "engine/net/Http.h"
#include "engine/scene/Time.h"
#include "platform/Device.h"

#include <algorithm>

namespace rummage {

namespace {

constexpr const char* PLAYER_PREFS_KEY = "TimeOffset";
/// Before every manager that reads the time.
constexpr int INITIALIZATION_PRIORITY = -100;

} // namespace

OnlineTimeManager::OnlineTimeManager()
{
    m_initializationPriority = INITIALIZATION_PRIORITY;
}

void OnlineTimeManager::OnCreate()
{
    Clock::Install(
        this, [this] { return utcNow(); }, [this] { return ready(); });
}

void OnlineTimeManager::Init()
{
    // setOffset marks the value as dirty, so the key deleted here is written again by the next
    // StoreOffset.
    if (Preferences::HasKey(PLAYER_PREFS_KEY)) {
        setOffset(TimeSpan::FromSeconds(Preferences::GetInt(PLAYER_PREFS_KEY)));
        Preferences::DeleteKey(PLAYER_PREFS_KEY);
    }
    cheatForceOffline = false;

    Application::OnFocus.Subscribe(this, &OnlineTimeManager::OnFocus);
    Application::OnQuit.Subscribe(this, &OnlineTimeManager::StoreOffset);
    // Coming back from the background leaves ONLINE, so until the new reply `ready` is false and
    // utcNow uses the device's clock.
    Application::OnPause.Subscribe(this, [this](bool isPaused) {
        if (!isPaused)
            SetState(State::GETTING_ONLINE_TIME);
    });
    SetState(State::GETTING_ONLINE_TIME);
    m_initialized = true;
}

DateTime OnlineTimeManager::utcNow() const
{
    if (m_state != State::ONLINE)
        return DateTime::UtcNow() + m_offset;
    // A server time of 12:00:00 taken at 50 s gives 12:00:30 at 80 s, plus the offset. Changing
    // the device's clock does not move this.
    return m_serverTime.AddSeconds(Time::realTimeSinceStartup() - m_syncTimeSinceStartup) + m_offset;
}

void OnlineTimeManager::setOffset(TimeSpan offset)
{
    m_offset = offset;
    m_dirtyOffset = true;
}

void OnlineTimeManager::Update()
{
    m_timer += Time::unscaledDeltaTime();
    if (m_state == State::ERROR && m_timer >= RETRY_INTERVAL)
        SetState(State::GETTING_ONLINE_TIME);
}

void OnlineTimeManager::OnFocus(bool hasFocus)
{
    if (!hasFocus)
        StoreOffset();
    else if (!Device::current().isInternetReachable)
        SetState(State::GETTING_ONLINE_TIME);
}

void OnlineTimeManager::StoreOffset()
{
    if (!std::exchange(m_dirtyOffset, false))
        return;
    const int64_t seconds = m_offset.ticks() / TimeSpan::TICKS_PER_SECOND;
    // Without the clamp, an offset beyond the range of int would be changed by the cast.
    Preferences::SetInt(PLAYER_PREFS_KEY, static_cast<int>(std::clamp<int64_t>(seconds, INT32_MIN, INT32_MAX)));
}

void OnlineTimeManager::SetState(State state)
{
    m_state = state;
    m_timer = 0;
    // Ends the previous request's life first, so that its late reply cannot change the new state.
    m_request.EndLife();
    switch (state) {
    case State::GETTING_ONLINE_TIME:
        Http::Send(m_request, {ServerAddresses::timeServer()}, [this](const HttpResponse& reply) { OnReply(reply); });
        break;
    case State::ONLINE: OnSynchronized.Raise(); break;
    case State::ERROR: OnSynchronizationFailed.Raise(); break;
    case State::INITIAL: break;
    }
}

void OnlineTimeManager::OnReply(const HttpResponse& response)
{
    const std::string text = ServerReply::Decode(response.status, response.body).data["servertime"].asString();
    const std::optional<DateTime> time = DateTime::ParseExact(text, "yyyy-MM-dd HH:mm:ss.ffffff");
    if (!response.isSuccess() || !time)
        return SetState(State::ERROR);

    // Both values must be set before ONLINE, which makes utcNow use them and raises
    // OnSynchronized.
    m_serverTime = *time;
    m_syncTimeSinceStartup = Time::realTimeSinceStartup();
    SetState(State::ONLINE);
}

} // namespace rummage
