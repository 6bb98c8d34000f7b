/*
 * Starts the mediation under the player's privacy answer and passes the plugin's reply on as an
 * event. It also hands out the keys by which the plugin tells ads apart.
 */
#include "ads/library/Configurator.h"

#include "ads/library/ThreadDispatcher.h"
#include "engine/core/Log.h"

namespace rummage {
namespace {

const char* GetMediationName(DAdsMediation mediation)
{
    switch (mediation) {
    case DAdsMediation::AD_MOB: return "admob";
    case DAdsMediation::APP_LOVIN: return "applovin";
    case DAdsMediation::IRON_SOURCE: return "ironSource";
    }
    return "";
}

} // namespace

void Configurator::SetupDAds(DAdsMediation mediation, const std::string& appKey, DataProtection policy)
{
    if (m_plugin.IsInitialized())
        return Log::Info("DAds SDK has already been initialized - Mediation: {}", m_mediatorName);
    m_mediatorName = GetMediationName(mediation);
    // The answer goes to the plugin before the start. The second call takes an opt-out, hence the
    // negation: consent true passes false. With no regime neither is called.
    if (policy.regime == DataProtection::Regime::GDPR)
        m_plugin.SetGDPRDataProtection(policy.consent);
    else if (policy.regime == DataProtection::Regime::CCPA)
        m_plugin.SetCCPADataProtection(!policy.consent);

    m_plugin.StartMediation(mediation, appKey, [weak = std::weak_ptr(m_self)](bool started, const std::string& error) {
        ThreadDispatcher::Invoke([weak, started, error] {
            // The lock fails once this object has gone, and the late reply is dropped.
            if (const auto self = weak.lock())
                (*self)->OnDadsInitialized.Raise(started, error);
        });
    });
}

void Configurator::SetUserId(std::string userId)
{
    m_userId = std::move(userId);
    m_plugin.SetUserId(m_userId);
}

std::string Configurator::CreateUniqueKey(AdFormat format)
{
    // The count rises with each key, so ads of one format differ: count 3 and format value 1 give
    // "31", the next "41".
    return fmt::format("{}{}", m_keyCount++, static_cast<int>(format));
}

} // namespace rummage
