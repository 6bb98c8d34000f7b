#include "features/events/common/Countdown.h"

#include "app/TimeUtils.h"
#include "app/windows/Popup.h"
#include "base/Clock.h"
#include "engine/graphics/Text.h"

namespace rummage {

void Countdown::Follow(std::function<std::optional<TimeSpan>()> timeLeft, std::function<void()> onRunOut)
{
    m_timeLeft = std::move(timeLeft);
    m_onRunOut = std::move(onRunOut);
    // A popup that comes back from under another counts on from what it saw before: a count that it saw running and
    // that is now at nought has run out under that one, and one that it saw at nought has not.
    const Popup* popup = object().GetInParents<Popup>();
    m_wasRunning = popup && popup->isReturning() && m_wasRunning;
    m_hasRunOut = false;
    Update();
}

void Countdown::Finish(const std::string& text)
{
    m_timeLeft = nullptr;
    object().Get<Text>()->setText(text);
}

void Countdown::Update()
{
    const auto left = m_timeLeft ? m_timeLeft() : std::nullopt;
    if (!left)
        return;
    const TimeSpan shown = std::max(*left, TimeSpan::ZERO);
    object().Get<Text>()->setText(m_format ? m_format(shown) : TimeUtils::FormatTimeSpanMedium(shown));
    if (*left > TimeSpan::ZERO) {
        m_wasRunning = true;
    } else if (m_wasRunning && Clock::isReady() && !m_hasRunOut) {
        m_hasRunOut = true;
        if (m_onRunOut)
            std::exchange(m_onRunOut, nullptr)();
    }
}

} // namespace rummage
