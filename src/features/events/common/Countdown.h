// Keeps the text on its object at the time that an event has left. The piece <CountdownPill/> holds one, "TimerText".
#pragma once

#include "engine/scene/Component.h"
#include "engine/values/TimeSpan.h"

#include <functional>
#include <optional>
#include <string>

namespace rummage {

class Countdown : public Component {
public:
    /// Asks now and in every frame. While the answer is none, the text stays as it is. `onRunOut` runs once, when a
    /// count that was seen running reaches nought by the server's clock: the window that shows it has ended under it.
    /// In a popup that comes back from under another, the count was seen before, and may have run out meanwhile.
    void Follow(std::function<std::optional<TimeSpan>()> timeLeft, std::function<void()> onRunOut = {});
    /// How the count reads: the medium time format unless told otherwise, as for a count inside a sentence.
    void ShowAs(std::function<std::string(TimeSpan left)> format) { m_format = std::move(format); }
    /// Stops counting and shows these words.
    void Finish(const std::string& text);
    /// What it counts down from now; none once finished, or while it is told none.
    std::optional<TimeSpan> timeLeft() const { return m_timeLeft ? m_timeLeft() : std::nullopt; }
    /// A count that was seen running has reached nought by the server's clock, as `onRunOut` is told. A window that
    /// must wait before it can leave, as for a purchase under way, asks this when it may.
    bool hasRunOut() const { return m_hasRunOut; }

private:
    void Update() override;

    std::function<std::optional<TimeSpan>()> m_timeLeft;
    std::function<void()> m_onRunOut;
    std::function<std::string(TimeSpan)> m_format;
    bool m_wasRunning = false;
    bool m_hasRunOut = false;
};

} // namespace rummage
