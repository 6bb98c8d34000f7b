/*
 * Draws the counter from what its subclass reports: the types, the picture, the count and whether
 * the challenge runs.
 */
#include "features/events/challenges/EventItemCounter.h"

#include "engine/graphics/Image.h"
#include "engine/graphics/Text.h"
#include "level/Level.h"

namespace rummage {

void EventItemCounter::Init(Level& level)
{
    // Set before the callback and the first refresh, since a subclass may read level() in either,
    // and a null level would be dereferenced there.
    m_level = level;
    m_types = itemTypes();
    m_icon = Bind<Image>("Icon");
    m_countText = Bind<Text>(countTextName());
    OnInitCallback();
    Refresh(true);
}

void EventItemCounter::Refresh(bool needToRefreshIcon)
{
    if (needToRefreshIcon) {
        if (std::string shown = picture(); !shown.empty())
            m_icon->setPicture(std::move(shown));
    }
    const int counted = count();
    setActive(isRunning() && (counted >= 1 || isForceVisible()));
    m_countText->setText(std::to_string(counted));
}

Object& EventItemCounter::GetLocation() const
{
    return m_icon->object();
}

} // namespace rummage
