// What the picture event, the colouring page and the decoration expansion share: a schedule of windows in a built-in
// details file, each naming a scene whose own small file is read when the player's event starts there, and a status
// that follows the saved dates each frame. The schedule is looked at when a run first has the server's clock, then
// every five seconds of game time, and at once after a cloud restore, which also reloads the restored event's scene.
#pragma once

#include "backend/EventCheck.h"
#include "backend/TimedFeatureManager.h"
#include "engine/core/Event.h"
#include "engine/values/DateTime.h"
#include "engine/values/Json.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class Level;

enum class RevealEventStatus {
    LOCKED = 0,
    ACTIVE = 1,  ///< The player's event runs, with something left to buy.
    DONE = 2,    ///< It runs, and everything is bought.
    OVER = 3,    ///< No event of the player's runs now.
    OFFLINE = 4, ///< Unlocked, without the server's clock.
};

/// One window of a details file's schedule, both ends included (UTC).
struct RevealEventWindow {
    DateTime startTime;
    DateTime endTime;
    /// The number of the scene file that the window shows.
    int visualEventId = 0;
};

/// The members that every reveal event keeps in its save entry.
struct RevealEventSave {
    bool& isEventRunning;
    DateTime& startTime;
    DateTime& endTime;
    /// The scene's number less one.
    int& currentEventId;
};

class RevealEventManager : public TimedFeatureManager<RevealEventStatus> {
public:
    /// Each time a scene file has been read: buttons and counters dress themselves anew.
    Event<> OnEventLoaded;

    /// The schedule, in the details file's order.
    const std::vector<RevealEventWindow>& eventsTimeSchedule() const { return m_schedule; }
    bool isCurrentEventLoad() const { return m_isCurrentEventLoad; }
    /// The members of the save entry that every reveal event keeps.
    RevealEventSave savedEvent() const { return saved(); }
    /// The scene's number of the running, or the last, event.
    int currentEventId() const;
    /// That number with two digits at least: "01".
    std::string currentEventIdString() const;
    /// The configured unlock level, counted from 0 as the saved level is.
    int minimumLevel() const { return unlockLevel() - 1; }
    /// The end of the player's event less now while ACTIVE or DONE, never negative; zero otherwise.
    TimeSpan timeRemaining() const override;
    /// `timeRemaining` as the buttons and screens count it down.
    std::string timeRemainingText() const;

    /// Ends an expired event, and starts one where the schedule holds now.
    void CheckEvent();
    /// The first window that holds now, no later than its cut-off, and whose scene file reads.
    void TryStartNewEvent();
    void EndCurrentEvent();
    /// For testers: ends the running event now, as its end would; nothing without one.
    void ForceEndCurrentEvent();
    /// Reads the scene file of that number; -1 for the saved event's. False, with no scene loaded, when it fails.
    bool InitCurrentEventData(int visualEventId);

    /// Set when the home screen has moved to the event's screen by itself since the last level started.
    bool didMoveToScreen() const { return m_didMoveToScreen; }

    /// "JSON/X/Y{:02}.json" with the number in two digits at least.
    static std::string NumberedPath(std::string_view pattern, int number);
    /// The windows of a details file's "eventsTime": "startTime", "endTime" and "eventId".
    static std::vector<RevealEventWindow> ReadSchedule(const Json& eventsTime);

protected:
    explicit RevealEventManager(std::string prefix) : TimedFeatureManager(std::move(prefix)) { }

    /// Runs `read` on the built-in details file; false, with the fault logged, when the file is missing or `read`
    /// throws a JsonError.
    static bool ReadDetails(std::string_view path, const std::function<void(const Json&)>& read);
    /// From Init, once the details have been read: the saved scene, the first look, the status and the level's events.
    /// A manager whose details cannot be read never calls it, and stays uninitialised.
    void StartUp(std::vector<RevealEventWindow> schedule);

    /// This event's save entry.
    virtual RevealEventSave saved() const = 0;
    /// How long before its end a window can no longer be entered.
    virtual TimeSpan entryCutOff() const { return TimeSpan::ZERO; }
    /// Reads one scene file into the event's properties; throws a JsonError when it cannot.
    virtual void LoadScene(const Json& scene, int visualEventId) = 0;
    /// The scene file of that number.
    virtual std::string scenePath(int visualEventId) const = 0;
    /// Whether the loaded scene can be shown. The picture needs its picture template.
    virtual bool isSceneLive() const { return m_isCurrentEventLoad; }
    /// Whether everything of the running event is bought: DONE rather than ACTIVE.
    virtual bool isEverythingBought() const = 0;
    /// Writes what the event keeps of a new window beyond the shared members, which are set already, and reports.
    virtual void OnEventStarted(const RevealEventWindow& window) = 0;
    /// Keeps what the ended event leaves, reports it and resets the entry. Saving follows.
    virtual void OnEventEnded() = 0;
    /// After each won standard level.
    virtual void OnLevelVictory(Level&) { }

    void Update() override;

private:
    bool isReadyToUnlock() const override { return hasReachedUnlockLevel(); }
    bool waitsWhileLocked() const override { return false; }
    bool isRefreshDue() const override { return true; }
    bool forcesRefreshOnUnlock() const override { return true; }
    void RefreshOnline(bool force) override;
    void OnProfileRestored(bool success) override;

    std::vector<RevealEventWindow> m_schedule;
    EventCheck m_eventCheck;
    bool m_isCurrentEventLoad = false;
    /// True until the first level of a run starts: never before it.
    bool m_didMoveToScreen = true;

protected:
    /// Notes that the home screen moved to the screen by itself.
    void MarkMovedToScreen() { m_didMoveToScreen = true; }
};

} // namespace rummage
