// A feature that lives on the server's clock, with a status enumeration of its own that has at least LOCKED and
// OFFLINE. It holds what every such feature shares: the status with its change event and its last online value, the
// frame poll, the unlock and the reload after a cloud restore. A feature adds its window, when a refresh is due, and
// how it derives its status online, in its own rule's order.
//
// class SegmentedSaleManager : public TimedFeatureManager<SegmentedSaleStatus> {
//     bool isRefreshDue() const override { return onlineStatus() != status(); }
//     void RefreshOnline(bool /*force*/) override { SetStatus(onlineStatus()); }
// };
#pragma once

#include "backend/FeatureManagerBase.h"
#include "engine/core/Event.h"

#include <utility>

namespace rummage {

template <class TStatus>
class TimedFeatureManager : public FeatureManagerBase {
public:
    using Status = TStatus;

    /// After every change of `status`.
    Event<> OnStatusChanged;
    /// After `TryToUnlock` has unlocked it. Unless `isReadyToUnlock` says otherwise, nothing unlocks until this has a
    /// subscriber: the home button that shows the unlock subscribes.
    Event<> OnUnlocked;

    Status status() const { return m_status; }
    /// The last status other than OFFLINE, if it has had one since the start: what the home button keeps showing
    /// while the clock is lost.
    Status lastOnlineStatus() const { return m_lastOnlineStatus; }

    /// Once LOCKED and `isReadyToUnlock`: derives the status and raises `OnUnlocked`. True when it is no longer
    /// LOCKED.
    bool TryToUnlock() override
    {
        if (m_status != Status::LOCKED || !isReadyToUnlock())
            return false;
        RefreshStatus(forcesRefreshOnUnlock());
        OnUnlocked.Raise();
        return m_status != Status::LOCKED;
    }

    /// Derives the status: LOCKED through `Lock` while not unlocked, `statusWhileOffline` without the clock, and
    /// otherwise by `RefreshOnline`, which `force` has look again at once for what it otherwise looks for when due.
    void RefreshStatus(bool force = false)
    {
        if (!isUnlocked())
            Lock();
        else if (!isOnline())
            SetStatus(statusWhileOffline());
        else
            RefreshOnline(force);
    }

protected:
    using FeatureManagerBase::FeatureManagerBase;

    /// The status that Init starts from: OFFLINE when unlocked, so that the first frame with the clock derives it,
    /// and LOCKED before.
    void StartStatus() { m_status = m_lastOnlineStatus = isUnlocked() ? Status::OFFLINE : Status::LOCKED; }
    /// Raises `OnStatusChanged` when it differs; anything but OFFLINE is remembered as the last online status.
    void SetStatus(Status status)
    {
        if (status != Status::OFFLINE)
            m_lastOnlineStatus = status;
        if (std::exchange(m_status, status) != status)
            OnStatusChanged.Raise();
    }

    /// With the clock known and a status other than LOCKED and OFFLINE: whether the status may have changed.
    virtual bool isRefreshDue() const = 0;
    /// Whether this status stands while the clock is lost, rather than turning `statusWhileOffline`.
    virtual bool keepsWhileOffline(Status) const { return false; }
    /// What an unlocked feature is while the clock is lost: OFFLINE, unless its rule knows better without a clock.
    virtual Status statusWhileOffline() const { return Status::OFFLINE; }
    /// Whether a LOCKED feature waits for `TryToUnlock`, rather than being asked again each frame.
    virtual bool waitsWhileLocked() const { return true; }
    /// Whether `TryToUnlock` may unlock it: at its unlock level, and with a subscriber to show that.
    virtual bool isReadyToUnlock() const { return hasReachedUnlockLevel() && OnUnlocked.hasSubscribers(); }
    /// Whether the refresh of `TryToUnlock` is forced.
    virtual bool forcesRefreshOnUnlock() const { return false; }
    /// Sets the status while not unlocked. An override also clears what a locked feature must not keep.
    virtual void Lock() { SetStatus(Status::LOCKED); }
    /// Sets the status from the clock and the save entry while unlocked and online; see `RefreshStatus` for `force`.
    virtual void RefreshOnline(bool force) = 0;

    void OnConfigChanged() override { RefreshStatus(); }
    void OnProfileRestored(bool success) override
    {
        if (success && !TryToUnlock())
            RefreshStatus();
    }

    /// Polls once a frame from Init on; a LOCKED feature waits for `TryToUnlock` unless it is asked again each frame.
    /// An override adds what else it does each frame.
    void Update() override
    {
        if (!m_initialized)
            return;
        if (m_status == Status::LOCKED) {
            if (!waitsWhileLocked())
                RefreshStatus();
            return;
        }
        if (!isOnline()) {
            if (!keepsWhileOffline(m_status))
                SetStatus(statusWhileOffline());
        } else if (m_status == Status::OFFLINE || isRefreshDue()) {
            RefreshStatus();
        }
    }

private:
    Status m_status = Status::LOCKED;
    Status m_lastOnlineStatus = Status::LOCKED;
};

} // namespace rummage
