// The game's clock: the server's time plus the real time that has passed since it was told, whatever the device says.
// Timed features are offline while it is not ready. It is also the clock that the modules below this one read.
#pragma once

#include "base/managers/ManagerBase.h"
#include "engine/core/Event.h"
#include "engine/values/DateTime.h"

namespace rummage {

struct HttpResponse;

class OnlineTimeManager : public ManagerBase, public Singleton<OnlineTimeManager> {
public:
    /// Seconds between a failed request and the next.
    static constexpr float RETRY_INTERVAL = 10;

    /// Raised for every answer, so again after each return from the background.
    static inline Event<> OnSynchronized;
    static inline Event<> OnSynchronizationFailed;

    OnlineTimeManager();
    void Init() override;

    /// The one test of being online.
    bool ready() const { return m_state == State::ONLINE && !cheatForceOffline; }

    /// The server's time, or the device's while there is none, plus the offset.
    DateTime utcNow() const;
    /// utcNow in the device's time zone.
    DateTime now() const { return utcNow().ToLocalTime(); }

    /// A tester's shift of every reading. It outlives the run, in whole seconds.
    TimeSpan offset() const { return m_offset; }
    void setOffset(TimeSpan offset);

    /// Makes `ready` false and leaves the readings alone.
    bool cheatForceOffline = false;

private:
    enum class State { INITIAL, GETTING_ONLINE_TIME, ONLINE, ERROR };

    void OnCreate() override;
    void Update() override;
    void OnFocus(bool hasFocus);
    void SetState(State state);
    void OnReply(const HttpResponse& response);
    void StoreOffset();

    State m_state = State::INITIAL;
    float m_timer = 0;
    Tracked m_request;
    bool m_dirtyOffset = false;
    TimeSpan m_offset;
    DateTime m_serverTime;
    double m_syncTimeSinceStartup = 0;
};

} // namespace rummage
