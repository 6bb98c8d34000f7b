/*
 * Forwards time queries to callbacks kept in per-run state, and tests that their owner is alive
 * before each call, so a callback never runs after its owner is gone.
 */
#include "base/Clock.h"

#include "engine/core/PerRun.h"

namespace rummage::Clock {
namespace {

struct Source {
    Owner owner;
    std::function<DateTime()> utcNow;
    std::function<bool()> isReady;
};
PerRun<Source> s_source;

} // namespace

DateTime utcNow()
{
    return s_source->owner.isAlive() ? s_source->utcNow() : DateTime::UtcNow();
}

DateTime now()
{
    return utcNow().ToLocalTime();
}

bool isReady()
{
    return s_source->owner.isAlive() && s_source->isReady();
}

void Install(const Owner& owner, std::function<DateTime()> utcNow, std::function<bool()> isReady)
{
    *s_source = {owner, std::move(utcNow), std::move(isReady)};
}

} // namespace rummage::Clock
