// The attribution service: it knows which campaign brought the player, takes the events that campaigns are judged by,
// and makes and resolves links. The stand-in calls the installation organic unless ANSWERS_FILE says otherwise:
//
//     {"conversionData": {"media_source": "videos", "campaign": "x_cpi_1"}, "deepLink": {"deep_link_value": "..."}}
#pragma once

#include "engine/core/Event.h"
#include "engine/values/Json.h"
#include "platform/Service.h"

#include <string>
#include <string_view>

namespace rummage {

struct AdRevenue {
    std::string monetizationNetwork;
    std::string mediationName;
    std::string currency;
    double revenue = 0;
};

/// Every object that it is given holds only texts.
class AttributionService : public Service<AttributionService> {
public:
    // The stand-in's, in the data folder.
    static constexpr std::string_view ANSWERS_FILE = "Attribution.json";
    static constexpr std::string_view JOURNAL = "services/attribution.jsonl";
    static std::unique_ptr<AttributionService> MakeStandIn();

    /// With the text of a JSON object.
    Event<const std::string&> OnConversionDataSuccess;
    Event<const std::string&> OnConversionDataFail;
    Event<const std::string&> OnAppOpenAttribution;
    /// With the values of a link that it has resolved.
    Event<const Json&> OnDeepLinkFound;
    /// True and the link, or false and the error.
    Event<bool, const std::string&> OnInviteLinkGenerated;

    /// Collects nothing yet.
    virtual void Prepare(std::string_view developerKey, std::string_view inviteTemplateId) = 0;
    virtual void Start(std::string_view customerUserId) = 0;
    /// Has the revenue of the store's purchases and subscriptions logged from now on.
    virtual void StartObservingTransactions() = 0;
    /// The service's id of this installation.
    virtual std::string installationId() const = 0;

    virtual void GenerateUserInviteLink(const Json& parameters) = 0;
    virtual void SendEvent(std::string_view name, const Json& values = Json::Object()) = 0;
    /// Attached to the service's own reports.
    virtual void SetAdditionalData(const Json& values) = 0;
    virtual void LogAdRevenue(const AdRevenue& revenue, const Json& values) = 0;
};

} // namespace rummage
