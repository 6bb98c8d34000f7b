// The customer engagement service: it takes events and attributes of the player, and holds feature flags for them.
// The stand-in's flags are those in ANSWERS_FILE:
//
//     [{"id": "moreLives", "enabled": true, "properties": {"config_a_b": {"type": "string", "value": "on"}}}]
#pragma once

#include "engine/values/Json.h"
#include "platform/Service.h"

#include <string>
#include <string_view>
#include <vector>

namespace rummage {

struct FeatureFlag {
    std::string id;
    bool enabled = false;
    /// By name, objects of a "type" and a "value"; null when the flag has no properties.
    Json properties;
};

class MessagingService : public Service<MessagingService> {
public:
    // The stand-in's, in the data folder.
    static constexpr std::string_view ANSWERS_FILE = "FeatureFlags.json";
    static constexpr std::string_view JOURNAL = "services/messaging.jsonl";
    static std::unique_ptr<MessagingService> MakeStandIn();

    virtual void SetEnabled(bool enabled) = 0;
    virtual void ChangeUser(std::string_view userId) = 0;
    virtual void LogCustomEvent(std::string_view name, const Json& properties) = 0;

    /// A text, a flag, a 32-bit whole number, a float or an array of texts.
    virtual void SetAttribute(std::string_view key, const Json& value) = 0;
    virtual void UnsetAttribute(std::string_view key) = 0;
    virtual void AddToAttributeArray(std::string_view key, std::string_view value) = 0;
    virtual void RemoveFromAttributeArray(std::string_view key, std::string_view value) = 0;
    virtual void IncrementAttribute(std::string_view key, int amount) = 0;

    virtual std::vector<FeatureFlag> GetAllFeatureFlags() = 0;
};

} // namespace rummage
