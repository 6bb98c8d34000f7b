/*
 * SignIn asks the service for the id, and OnAnswered keeps it in per-run state for userId(); an
 * empty answer is logged and raises nothing.
 */
#include "analytics/services/FirebaseAuthController.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "platform/analytics/AppServices.h"

namespace rummage::FirebaseAuthController {
namespace {

struct State {
    Tracked request;
    std::string userId;
};

PerRun<State> s_state;

void OnAnswered(const std::string& id)
{
    if (id.empty())
        return Log::Error("Failed to get Analytics Instance ID");
    // Stored before the event is raised, so a subscriber can read userId() at once.
    s_state->userId = id;
    OnSignedIn.Raise();
}

} // namespace

void SignIn()
{
    AppServices::current().GetInstanceId({s_state->request, OnAnswered});
}

const std::string& userId()
{
    return s_state->userId;
}

} // namespace rummage::FirebaseAuthController
