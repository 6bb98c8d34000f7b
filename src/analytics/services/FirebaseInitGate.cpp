/*
 * Shares one dependency check among its callers: the first starts it, those that come while it
 * runs are queued, and later ones are answered from the stored status.
 */
#include "analytics/services/FirebaseInitGate.h"

#include "engine/core/PerRun.h"
#include "platform/analytics/AppServices.h"

#include <optional>
#include <utility>
#include <vector>

namespace rummage::FirebaseInitGate {
namespace {

struct Caller {
    Callback<> onReady;
    Callback<int> onFailed;

    void Tell(int status) const { status == AppServices::AVAILABLE ? onReady() : onFailed(status); }
};

struct Check {
    Tracked request;
    std::optional<int> status;
    std::vector<Caller> waiting;
};

PerRun<Check> s_check;

void OnChecked(int status)
{
    s_check->status = status;
    // The list is emptied before anyone is told, so a callback that calls EnsureReady again cannot
    // disturb the loop; it finds the status set and is answered at once.
    for (const Caller& caller : std::exchange(s_check->waiting, {}))
        caller.Tell(status);
}

} // namespace

void EnsureReady(Callback<> onReady, Callback<int> onFailed)
{
    const Caller caller{std::move(onReady), std::move(onFailed)};
    if (s_check->status)
        return caller.Tell(*s_check->status);
    s_check->waiting.push_back(caller);
    // A size of 1 means that this caller is the first, so no check is running yet. It is queued
    // before the request, so even an immediate answer would reach it.
    if (s_check->waiting.size() == 1)
        AppServices::current().CheckAndFixDependencies({s_check->request, OnChecked});
}

} // namespace rummage::FirebaseInitGate
