#include "features/events/common/Countdown.h"

#include "app/TimeUtils.h"
#include "engine/graphics/Text.h"

namespace rummage {

void Countdown::Follow(std::function<std::optional<TimeSpan>()> timeLeft)
{
    m_timeLeft = std::move(timeLeft);
    Update();
}

void Countdown::Finish(const std::string& text)
{
    m_timeLeft = nullptr;
    object().Get<Text>()->setText(text);
}

void Countdown::Update()
{
    if (const auto left = m_timeLeft ? m_timeLeft() : std::nullopt)
        object().Get<Text>()->setText(TimeUtils::FormatTimeSpanMedium(*left));
}

} // namespace rummage
