// Signs the player in with one social network and keeps that network's signed-in mark in the profile.
// An answer that comes after the sign-in has been given up is dropped.
#pragma once

#include "engine/core/Ref.h"
#include "platform/SignInService.h"

#include <memory>
#include <optional>

namespace rummage {

class SignInProvider {
public:
    /// Seconds that a sign-in waits for the player.
    static constexpr float SIGN_IN_TIMEOUT = 30;

    static std::unique_ptr<SignInProvider> Create(SocialNetwork network);
    virtual ~SignInProvider() = default;

    virtual bool IsSignedIn() const = 0;

    /// Calls back once, unless it is cancelled or another sign-in begins.
    void SignIn(SignInService::Callback callback);
    /// Gives up a pending sign-in without calling back.
    void Cancel();
    void SignOut();
    /// The game server has not accepted the code that the sign-in gave.
    virtual void OnServerFailure() { }

    /// Once a frame.
    void OnUpdate();

protected:
    explicit SignInProvider(SocialNetwork network) : m_network(network) { }

    /// Sets the mark for a successful sign-in, and clears it for null.
    virtual void WriteMark(const SignInResult* result) = 0;
    /// Ends the sign-in by Succeed or Fail, or calls AskAgain.
    virtual void HandleResult(const SignInResult& result) = 0;
    /// By default the sign-in goes on waiting.
    virtual void HandleTimeout() { }

    void Succeed(const SignInResult& result);
    void Fail();
    void AskAgain(float delay);
    void ClearMark();

private:
    void Ask();
    void Withdraw();

    SocialNetwork m_network;
    SignInService::Callback m_pendingCallback;
    Tracked m_question; ///< Owns the service's answer.
    float m_signInTimer = 0;
    std::optional<float> m_askAgainAt;
};

} // namespace rummage
