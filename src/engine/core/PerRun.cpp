#include "engine/core/PerRun.h"

#include <vector>

namespace rummage {
namespace {

std::vector<PerRunBase*>& Live()
{
    // Never destroyed, so that values still alive at exit stay reachable.
    static auto* live = new std::vector<PerRunBase*>;
    return *live;
}

} // namespace

void PerRunBase::Enlist()
{
    Live().push_back(this);
}

void PerRunBase::ResetAll()
{
    while (!Live().empty()) {
        PerRunBase* newest = Live().back();
        Live().pop_back();
        newest->Reset();
    }
}

} // namespace rummage
