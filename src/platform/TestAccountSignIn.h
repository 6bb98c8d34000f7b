// The desktop's stand-in for the social networks' sign-in. It offers a few test accounts that only the local server
// accepts. It has no window of its own: whoever hears OnChoiceNeeded shows the accounts and calls Choose or Cancel.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "platform/SignInService.h"

#include <optional>
#include <string_view>

namespace rummage {

class TestAccountSignIn final : public SignInService, public Singleton<TestAccountSignIn> {
public:
    static constexpr const char* ACCOUNTS[] = {"tester1", "tester2", "tester3"};

    static inline Event<SocialNetwork> OnChoiceNeeded;
    /// The game has stopped waiting for the choice.
    static inline Event<> OnChoiceWithdrawn;

    void Configure(SocialNetwork, std::string) override { }
    void SignIn(SocialNetwork network, Callback callback) override;
    void SignOut(SocialNetwork network) override;

    /// The network that waits for a choice.
    std::optional<SocialNetwork> pending() const;

    // These do nothing unless a choice is awaited.
    void Choose(std::string_view account);
    void Cancel() { Answer({SignInResult::Outcome::CANCELLED}); }
    void Answer(const SignInResult& result);

private:
    SocialNetwork m_network{};
    Callback m_callback;
};

} // namespace rummage
