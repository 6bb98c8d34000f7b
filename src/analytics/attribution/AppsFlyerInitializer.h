// Starts the attribution service once the terms are accepted, and keeps and announces what it answers: where the
// installation came from, the links that open the game, and invite links. A late reader takes the kept value.
#pragma once

#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "engine/scene/Component.h"

#include <string>

namespace rummage {

class Json;

class AppsFlyerInitializer : public Component, public Singleton<AppsFlyerInitializer> {
public:
    static inline Event<const std::string&> OnCoversionDataReceived;
    static inline Event<const std::string&> OnCoversionDataFail;
    static inline Event<const std::string&> OnAttributionDataReceived;
    /// True and the link, or false and the error.
    static inline Event<bool, const std::string&> OnInviteLinkGenerated;

    /// Starts the service; false when it has been started, or there is no instance.
    static bool TryInit();
    bool initialized() const { return m_initialized; }

    /// Asks for an invite link that carries this object of texts.
    void GenerateAppsFlyerLink(const Json& parameters);

    // Each is empty until it arrives.
    /// The text of a JSON object.
    static std::string conversionData() { return IsAlive() ? instance().m_conversionData : ""; }
    static std::string conversionDataFail() { return IsAlive() ? instance().m_conversionDataFail : ""; }
    /// The last link that opened the game.
    static std::string attributionData() { return IsAlive() ? instance().m_attributionData : ""; }

private:
    void OnCreate() override;
    void OnDeepLink(const Json& values);
    void OnAppOpenAttribution(const std::string& data);

    std::string m_conversionData;
    std::string m_conversionDataFail;
    std::string m_attributionData;
    bool m_initialized = false;
};

} // namespace rummage
