/*
 * Answers whether a feature is on, unlocked and within its dates, from the configuration under its
 * prefix, the saved level in the profile and the clock. The switch and the unlock level are cached
 * together and read again when the configuration's version changes. A subclass calls
 * ListenForChanges or ListenForRestores from its Init to be told of changes through the virtual
 * hooks.
 */
#include "backend/FeatureManagerBase.h"

#include "backend/cloud/SaveProgressManager.h"
#include "base/Clock.h"
#include "config/Config.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"

#include <fmt/core.h>

namespace rummage {

// Key reads m_prefix, so that member has to stay declared before the two keys built from it.
FeatureManagerBase::FeatureManagerBase(std::string prefix, std::string_view unlockKey)
    : m_prefix(std::move(prefix)), m_enabledKey(Key("enabled")), m_unlockKey(Key(unlockKey))
{
}

std::string FeatureManagerBase::Key(std::string_view name) const
{
    return fmt::format("{}.{}", m_prefix, name);
}

const FeatureManagerBase::Switches& FeatureManagerBase::switches() const
{
    const Config& config = Config::instance();
    // Comparing versions spares two lookups by string on each call. A missing switch reads as off
    // and a missing level as 0.
    if (m_switches.version != config.version())
        m_switches = {config.version(), config.GetValue(m_enabledKey, false), config.GetValue(m_unlockKey, 0)};
    return m_switches;
}

bool FeatureManagerBase::isEnabled() const
{
    return m_prefix.empty() || switches().enabled;
}

bool FeatureManagerBase::isUnlocked() const
{
    return isEnabled() && hasReachedUnlockLevel();
}

int FeatureManagerBase::unlockLevel() const
{
    return m_prefix.empty() ? -1 : switches().unlockLevel;
}

bool FeatureManagerBase::HasReachedLevel(int level)
{
    // Widened to 64 bits so that adding 1 cannot overflow. With savedLevel 4 the next level is 5,
    // so a level of 5 is reached and 6 is not.
    return int64_t{Profile::instance().progress().savedLevel} + 1 >= level;
}

bool FeatureManagerBase::isOngoing() const
{
    const DateTime now = Clock::utcNow();
    return isOnline() && startDate() < now && now < endDate();
}

bool FeatureManagerBase::isOnline() const
{
    return Clock::isReady();
}

TimeSpan FeatureManagerBase::timeRemaining() const
{
    return isOngoing() ? endDate() - Clock::utcNow() : TimeSpan();
}

void FeatureManagerBase::ListenForChanges()
{
    // By prefix and dot: a key of another feature that merely contains this one's name is not this feature's.
    Config::OnEntryChanged.Subscribe(this, [this](const std::string& key) {
        // An empty name gives the prefix with its dot: "race." matches "race.enabled" but not
        // "racer.enabled".
        if (key.starts_with(Key("")))
            OnConfigChanged();
    });
    ListenForRestores();
}

void FeatureManagerBase::ListenForRestores()
{
    SaveProgressManager::OnSyncFinished.Subscribe(
        this, [this](bool success, const SaveProgressManager::SyncResult& result) {
            // A sync that left the profile alone is ignored, whether or not it succeeded.
            if (result.isDataRestored)
                OnProfileRestored(success);
        });
}

} // namespace rummage
