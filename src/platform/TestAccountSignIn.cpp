/*
 * Keeps at most one sign-in request, and its stored callback doubles as the sign that a choice is
 * awaited. SignIn announces the request, Choose and Cancel settle it through Answer, and SignOut
 * drops it without an answer.
 */
#include "platform/TestAccountSignIn.h"

#include <fmt/core.h>

namespace rummage {

void TestAccountSignIn::SignIn(SocialNetwork network, Callback callback)
{
    // A request still waiting is withdrawn first; its callback is never called.
    SignOut(m_network);
    m_network = network;
    m_callback = std::move(callback);
    OnChoiceNeeded.Raise(network);
}

void TestAccountSignIn::SignOut(SocialNetwork network)
{
    if (pending() != network)
        return;
    m_callback = {};
    OnChoiceWithdrawn.Raise();
}

std::optional<SocialNetwork> TestAccountSignIn::pending() const
{
    return m_callback ? std::optional(m_network) : std::nullopt;
}

void TestAccountSignIn::Choose(std::string_view account)
{
    // Indexed by the network's numeric value, so the order must match SocialNetwork: value 1 with
    // "tester1" gives "test.google.tester1".
    constexpr const char* SERVER_NAMES[] = {"ios", "google", "facebook"};
    const std::string code = fmt::format("test.{}.{}", SERVER_NAMES[static_cast<size_t>(m_network)], account);
    Answer({SignInResult::Outcome::SUCCEEDED, code, std::string(account)});
}

void TestAccountSignIn::Answer(const SignInResult& result)
{
    // Emptied before the call, so the callback may sign in again and a second answer does nothing.
    if (const Callback callback = std::exchange(m_callback, {}))
        callback(result);
}

} // namespace rummage
