// Sends the attribution service the events that campaigns are judged by: level progress, purchases and spending
// milestones, segments, ads, and who the player is once that is known. All values are texts.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class AppsFlyerEventReporter : public Component {
    void OnCreate() override;
    void SubscribeToAds();

    /// Sends whichever of the two identity events has all that it needs and has not gone out in this run.
    void Identify();
    void OnAppsflyerLogin();
    void OnUpdateFriendlyId();
    void OnWebshopAuthenticated(const std::string& cuid);
    void OnConversionDataReceived(const std::string& json);

    std::string m_cuid;
    float m_loadingTime = 0;
    bool m_appsflyerLoginSent = false;
    bool m_friendlyIdUpdated = false;
    bool m_appleSearchAdsReported = false;
};

} // namespace rummage
