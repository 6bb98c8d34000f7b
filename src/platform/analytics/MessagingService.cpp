/*
 * Plays the engagement service by writing each call except GetAllFeatureFlags as one journal line.
 * The attribute calls go through WriteAttribute, so their lines share a shape and differ by the
 * name under "call". No state is kept between calls: an attribute that was set cannot be read back
 * and does not affect the flags, which come from a file alone.
 */
#include "platform/analytics/MessagingService.h"

#include "platform/analytics/StandIn.h"

namespace rummage {
namespace {

class LocalMessagingService final : public MessagingService, StandIn {
public:
    LocalMessagingService() : StandIn(JOURNAL) { }

    void SetEnabled(bool enabled) override { Write("SetEnabled", Json::Object({{"enabled", enabled}})); }
    void ChangeUser(std::string_view userId) override { Write("ChangeUser", Json::Object({{"userId", userId}})); }

    void LogCustomEvent(std::string_view name, const Json& properties) override
    {
        Write("LogCustomEvent", Json::Object({{"name", name}, {"params", properties}}));
    }

    void SetAttribute(std::string_view key, const Json& value) override { WriteAttribute("SetAttribute", key, value); }
    // Passes null as the value, where the other attribute calls pass a real one.
    void UnsetAttribute(std::string_view key) override { WriteAttribute("UnsetAttribute", key, {}); }

    void AddToAttributeArray(std::string_view key, std::string_view value) override
    {
        WriteAttribute("AddToAttributeArray", key, value);
    }

    void RemoveFromAttributeArray(std::string_view key, std::string_view value) override
    {
        WriteAttribute("RemoveFromAttributeArray", key, value);
    }

    void IncrementAttribute(std::string_view key, int amount) override
    {
        WriteAttribute("IncrementAttribute", key, amount);
    }

    std::vector<FeatureFlag> GetAllFeatureFlags() override
    {
        // Read again on each call, so an edited file counts from the next call. A missing or
        // malformed file gives null, which yields no flags.
        const Json answers = ReadAnswers(ANSWERS_FILE);
        std::vector<FeatureFlag> flags;
        // The loop walks elements held by `answers`, so that must stay a named local.
        for (const Json& flag : answers.items())
            flags.push_back({flag["id"].asString(), flag["enabled"] == true, flag["properties"]});
        return flags;
    }

private:
    void WriteAttribute(std::string_view call, std::string_view key, const Json& value) const
    {
        Write(call, Json::Object({{"key", key}, {"value", value}}));
    }
};

} // namespace

std::unique_ptr<MessagingService> MessagingService::MakeStandIn()
{
    return std::make_unique<LocalMessagingService>();
}

} // namespace rummage
