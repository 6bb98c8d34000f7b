// The mobile analytics service, which measures ad revenue and early retention with a few events of its own.
#pragma once

#include "engine/core/Callback.h"
#include "engine/values/Enum.h"
#include "engine/values/Json.h"
#include "platform/Service.h"

#include <map>
#include <string>
#include <string_view>

namespace rummage {

class AppServices : public Service<AppServices> {
public:
    NESTED_ENUM(ConsentType, AD_STORAGE, ANALYTICS_STORAGE, AD_USER_DATA, AD_PERSONALIZATION);
    NESTED_ENUM(ConsentStatus, GRANTED, DENIED);
    using Consents = std::map<ConsentType, ConsentStatus>;

    /// The dependency status of a service that can be used.
    static constexpr int AVAILABLE = 0;

    /// The stand-in's, in the data folder.
    static constexpr std::string_view JOURNAL = "services/app-services.jsonl";
    static std::unique_ptr<AppServices> MakeStandIn();

    /// Calls back with the dependency status, or never when the check itself fails.
    virtual void CheckAndFixDependencies(Callback<int> onChecked) = 0;
    /// Calls back with the id of this installation, which is empty on failure.
    virtual void GetInstanceId(Callback<const std::string&> onAnswered) = 0;

    virtual void SetUserId(std::string_view userId) = 0;
    /// The parameters are texts and reals.
    virtual void LogEvent(std::string_view name, const Json& parameters = Json::Object()) = 0;
    virtual void SetConsent(const Consents& consents) = 0;
};

} // namespace rummage
