/*
 * Holds the run's sign-in service, made on first use. Install destroys the one it replaces, so
 * references from an earlier current() must not be kept.
 */
#include "platform/SignInService.h"

#include "engine/core/PerRun.h"
#include "platform/TestAccountSignIn.h"

namespace rummage {

namespace {

PerRun<std::unique_ptr<SignInService>> s_service;

} // namespace

SignInService& SignInService::current()
{
    if (!*s_service)
        Install(std::make_unique<TestAccountSignIn>());
    return **s_service;
}

void SignInService::Install(std::unique_ptr<SignInService> service)
{
    *s_service = std::move(service);
}

} // namespace rummage
