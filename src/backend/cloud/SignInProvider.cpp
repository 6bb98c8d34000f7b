/*
 * Runs one sign-in at a time for a network, from the question put to the platform service to a
 * single call of the stored callback. SignIn keeps the callback and asks; the answer goes to the
 * network's HandleResult, which ends in Succeed or Fail or, for Google, may ask again. OnUpdate
 * drives the timeout and the delayed question, so it has to run each frame while a sign-in is
 * pending. The signed-in marks live in the profile, which is saved whenever one is written or
 * cleared.
 */
#include "backend/cloud/SignInProvider.h"

#include "base/EventSink.h"
#include "engine/Settings.h"
#include "engine/scene/Time.h"
#include "profile/Profile.h"
#include "profile/account/ProfileSaveProgress.h"

namespace rummage {

namespace {

using Outcome = SignInResult::Outcome;

ProfileSaveProgress& Marks()
{
    return Profile::instance().saveProgress();
}

/// Lets one warning through in every half minute.
class WarningCooldown {
public:
    void Report(std::string_view type, std::string_view info)
    {
        // A dropped warning does not move the window: after one at 10 s, another at 39 s is
        // dropped and one at 40 s passes. The window is shared by all types given to the same
        // object.
        if (m_lastReport && Time::realTimeSinceStartup() - *m_lastReport < REPORT_EVENT_COOLDOWN)
            return;
        m_lastReport = Time::realTimeSinceStartup();
        EventSink::ReportWarning(type, info);
    }

private:
    static constexpr double REPORT_EVENT_COOLDOWN = 30;

    std::optional<double> m_lastReport;
};

class GoogleSignInProvider final : public SignInProvider {
public:
    GoogleSignInProvider() : SignInProvider(SocialNetwork::GOOGLE)
    {
        SignInService::current().Configure(SocialNetwork::GOOGLE, Settings::GOOGLE_CLIENT_ID);
    }

    bool IsSignedIn() const override { return Marks().isGoogleSignedIn; }

private:
    /// For the whole run.
    static constexpr int MAX_RETRY_ATTEMPTS = 2;
    static constexpr float RETRY_DELAY = 0.5f;

    void WriteMark(const SignInResult* result) override { Marks().isGoogleSignedIn = result != nullptr; }

    void HandleResult(const SignInResult& result) override
    {
        if (result.outcome == Outcome::SUCCEEDED && !result.code.empty())
            return Succeed(result);
        // A success without a code is of no use to the server, so the question is put again. An
        // empty code at 4.0 s is asked again in the first frame at or after 4.5 s. Once two
        // retries are spent, it ends as a failure with no warning.
        if (result.outcome == Outcome::SUCCEEDED && m_retryCount < MAX_RETRY_ATTEMPTS) {
            ++m_retryCount;
            return AskAgain(RETRY_DELAY);
        }
        if (result.outcome == Outcome::FAILED)
            EventSink::ReportWarning("LoginFailed", "GoogleLoginFailed");
        ClearMark();
        Fail();
    }

    void HandleTimeout() override
    {
        ClearMark();
        Fail();
    }

    int m_retryCount = 0;
};

class FacebookSignInProvider final : public SignInProvider {
public:
    FacebookSignInProvider() : SignInProvider(SocialNetwork::FACEBOOK) { }

    bool IsSignedIn() const override { return Marks().isFacebookSignedIn; }
    void OnServerFailure() override { m_serverWarnings.Report("LoginFailed", "FacebookLoginFailed"); }

private:
    void WriteMark(const SignInResult* result) override { Marks().isFacebookSignedIn = result != nullptr; }

    void HandleResult(const SignInResult& result) override
    {
        // The player's own cancelling clears the mark but reports nothing.
        if (result.outcome == Outcome::CANCELLED)
            CompleteFailure(std::nullopt);
        else if (result.outcome == Outcome::FAILED)
            CompleteFailure(result.error.empty() ? "FacebookLoginFailed" : "login error: " + result.error);
        else if (result.code.empty())
            CompleteFailure("AccessToken string is empty");
        else
            Succeed(result);
    }

    void HandleTimeout() override { CompleteFailure("SignIn timed out"); }

    void CompleteFailure(const std::optional<std::string>& reasonToReport)
    {
        ClearMark();
        if (reasonToReport)
            m_loginWarnings.Report("facebookLoginFailed", *reasonToReport);
        Fail();
    }

    WarningCooldown m_loginWarnings;
    WarningCooldown m_serverWarnings;
};

class AppleSignInProvider final : public SignInProvider {
public:
    AppleSignInProvider() : SignInProvider(SocialNetwork::APPLE) { }

    bool IsSignedIn() const override { return !Marks().appleUserID.empty(); }

private:
    // The user id doubles as the mark, so IsSignedIn holds only if the result brought one that is
    // not empty.
    void WriteMark(const SignInResult* result) override { Marks().appleUserID = result ? result->userId : ""; }

    void HandleResult(const SignInResult& result) override
    {
        if (result.outcome == Outcome::SUCCEEDED)
            return Succeed(result);
        EventSink::ReportWarning("LoginFailed", "AppleLoginFailed");
        Fail();
    }
};

} // namespace

std::unique_ptr<SignInProvider> SignInProvider::Create(SocialNetwork network)
{
    if (network == SocialNetwork::GOOGLE)
        return std::make_unique<GoogleSignInProvider>();
    if (network == SocialNetwork::FACEBOOK)
        return std::make_unique<FacebookSignInProvider>();
    return std::make_unique<AppleSignInProvider>();
}

void SignInProvider::SignIn(SignInService::Callback callback)
{
    m_pendingCallback = std::move(callback);
    m_signInTimer = 0;
    Ask();
}

void SignInProvider::Ask()
{
    Withdraw();
    // The owner is taken after Withdraw has ended the previous life, so an answer to an earlier
    // question finds its own owner dead and is dropped.
    SignInService::current().SignIn(m_network, [this, question = Owner(m_question)](const SignInResult& result) {
        if (question.isAlive())
            HandleResult(result);
    });
}

void SignInProvider::AskAgain(float delay)
{
    m_askAgainAt = m_signInTimer + delay;
}

void SignInProvider::Withdraw()
{
    m_question.EndLife();
    m_askAgainAt.reset();
    SignInService::current().SignOut(m_network);
}

void SignInProvider::Cancel()
{
    // With nothing pending this does nothing, so a finished sign-in keeps its session with the
    // service. The mark stays in either case, unlike in SignOut.
    if (std::exchange(m_pendingCallback, {}))
        Withdraw();
}

void SignInProvider::SignOut()
{
    m_pendingCallback = {};
    Withdraw();
    ClearMark();
}

void SignInProvider::OnUpdate()
{
    if (!m_pendingCallback)
        return;
    // Counted from SignIn and not reset by Ask, so retries share the same 30 seconds.
    m_signInTimer += Time::unscaledDeltaTime();
    if (m_signInTimer >= SIGN_IN_TIMEOUT)
        HandleTimeout();
    else if (m_askAgainAt && m_signInTimer >= *m_askAgainAt)
        Ask();
}

void SignInProvider::Succeed(const SignInResult& result)
{
    WriteMark(&result);
    Profile::Save();
    // The member is emptied before the call, so the callback may start another sign-in without its
    // new callback being wiped.
    std::exchange(m_pendingCallback, {})(result);
}

void SignInProvider::Fail()
{
    // Must come before the callback, or it would withdraw a sign-in that the callback has just
    // begun.
    Withdraw();
    std::exchange(m_pendingCallback, {})(SignInResult());
}

void SignInProvider::ClearMark()
{
    WriteMark(nullptr);
    Profile::Save();
}

} // namespace rummage
