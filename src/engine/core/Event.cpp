/*
 * Adds a handler by swapping in a new list, and ends a subscription by emptying its owner, which a
 * raise checks before each call.
 */
#include "engine/core/Event.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace rummage {

void EventBase::Add(std::shared_ptr<Subscription> subscription)
{
    auto kept = std::make_shared<Subscriptions>();
    // Subscriptions whose owners are gone are left out here, so they do not pile up in a static
    // event.
    if (m_subscriptions)
        std::ranges::copy_if(*m_subscriptions, std::back_inserter(*kept), [](auto& s) { return s->owner.isAlive(); });
    kept->push_back(std::move(subscription));
    m_subscriptions = std::move(kept);
}

void EventBase::Unsubscribe(const Owner& owner)
{
    if (!m_subscriptions)
        return;
    for (const auto& subscription : *m_subscriptions) {
        if (subscription->owner == owner)
            subscription->owner = {};
    }
}

void EventBase::Clear()
{
    if (!m_subscriptions)
        return;
    // A raise under way still holds this list, so dropping it alone would not stop the remaining
    // handlers.
    for (const auto& subscription : *m_subscriptions)
        subscription->owner = {};
    m_subscriptions.reset();
}

bool EventBase::hasSubscribers() const
{
    return m_subscriptions && std::ranges::any_of(*m_subscriptions, [](auto& s) { return s->owner.isAlive(); });
}

void EventBase::ReportFailure(const std::exception& failure)
{
    Log::Error("[Event] A handler failed: {}", failure.what());
}

} // namespace rummage
