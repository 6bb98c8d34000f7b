// A list of handlers, called in the order they subscribed. A subscription ends with its owner, so an event may be
// static. Handlers may subscribe, unsubscribe and destroy anything while it is raised.
#pragma once

#include "engine/core/Ref.h"

#include <exception>
#include <functional>
#include <memory>
#include <vector>

namespace rummage {

class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;

    /// Ends every subscription of `owner`, at once even in the middle of a raise.
    void Unsubscribe(const Owner& owner);
    void Clear();
    bool hasSubscribers() const;

protected:
    struct Subscription {
        Owner owner;
    };
    using Subscriptions = std::vector<std::shared_ptr<Subscription>>;

    void Add(std::shared_ptr<Subscription> subscription);
    static void ReportFailure(const std::exception& failure);

    /// Replaced, never changed, so that a raise can keep the list that it began with.
    std::shared_ptr<const Subscriptions> m_subscriptions;
};

template <class... Args>
class Event : public EventBase {
public:
    /// The handler takes the event's arguments, or none.
    template <class Function>
    void Subscribe(const Owner& owner, Function function)
    {
        auto handler = std::make_shared<Handler>();
        handler->owner = owner;
        if constexpr (std::is_invocable_v<Function&, Args...>)
            handler->function = std::move(function);
        else
            handler->function = [function = std::move(function)](Args...) mutable { function(); };
        Add(std::move(handler));
    }

    /// `OnClick.Subscribe(this, &Panel::Refresh)`; the method takes the event's arguments, or none.
    template <class T, class Method>
    requires std::is_member_function_pointer_v<Method>
    void Subscribe(T* owner, Method method)
    {
        if constexpr (std::is_invocable_v<Method, T*, Args...>)
            Subscribe(Owner(owner), [owner, method](Args... args) { (owner->*method)(args...); });
        else
            Subscribe(Owner(owner), [owner, method](Args...) { (owner->*method)(); });
    }

    /// A handler that throws is logged as an error and does not stop the others.
    void Raise(Args... args) const
    {
        const auto subscriptions = m_subscriptions;
        if (!subscriptions)
            return;
        for (const auto& subscription : *subscriptions) {
            try {
                if (subscription->owner.isAlive())
                    static_cast<Handler&>(*subscription).function(args...);
            } catch (const std::exception& failure) {
                ReportFailure(failure);
            }
        }
    }

private:
    struct Handler : Subscription {
        std::function<void(Args...)> function;
    };
};

} // namespace rummage
