// The native sign-in of the social networks that a player can link progress to.
// It proves who the player is with a code that the game server verifies.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace rummage {

enum class SocialNetwork { APPLE, GOOGLE, FACEBOOK };

struct SignInResult {
    enum class Outcome { SUCCEEDED, CANCELLED, FAILED };

    Outcome outcome = Outcome::FAILED;
    std::string code;   ///< The auth code or access token. A secret: never log it.
    std::string userId; ///< Apple only.
    std::string error;
};

class SignInService {
public:
    using Callback = std::function<void(const SignInResult&)>;

    /// This run's service: TestAccountSignIn unless another has been installed.
    static SignInService& current();
    static void Install(std::unique_ptr<SignInService> service);

    virtual ~SignInService() = default;

    /// Tells the network which client is asking.
    virtual void Configure(SocialNetwork network, std::string clientId) = 0;

    /// Asks the player to sign in. Calls back at most once, on the main thread, and perhaps never.
    virtual void SignIn(SocialNetwork network, Callback callback) = 0;

    /// Forgets the account, so that the next sign-in asks again, and withdraws a sign-in that is still open.
    virtual void SignOut(SocialNetwork network) = 0;
};

} // namespace rummage
