/*
 * Journals the calls that report something and raises the service's events itself. Start leads
 * through Later to AnswerStart, which tells where the player came from and then any deep link,
 * both read from the answers file. GenerateUserInviteLink builds its link at once and announces it
 * later. Listeners must therefore subscribe before the answer is due.
 */
#include "platform/analytics/AttributionService.h"

#include "engine/Settings.h"
#include "engine/values/Strings.h"
#include "platform/Device.h"
#include "platform/analytics/StandIn.h"

#include <fmt/core.h>

namespace rummage {
namespace {

constexpr const char* OFFLINE_ERROR = "No network connection";

class LocalAttributionService final : public AttributionService, StandIn {
public:
    LocalAttributionService() : StandIn(JOURNAL) { }

    void Prepare(std::string_view, std::string_view inviteTemplateId) override
    {
        // Every invite link carries this id in its path, so Prepare must come before the first
        // link is asked for. The developer key is ignored.
        m_inviteTemplateId = inviteTemplateId;
    }

    void Start(std::string_view customerUserId) override
    {
        Write("Start", Json::Object({{"userId", customerUserId}}));
        Later([this] { AnswerStart(); });
    }

    void StartObservingTransactions() override { Write("StartObservingTransactions"); }
    std::string installationId() const override { return "install-" + Device::uniqueIdentifier(); }

    void GenerateUserInviteLink(const Json& parameters) override
    {
        Write("GenerateUserInviteLink", Json::Object({{"params", parameters}}));
        // The link is fixed by the parameters and template id at the time of the call, while the
        // connection is checked only when the answer is due.
        Later([this, link = InviteLink(parameters)] {
            const bool isOnline = Device::current().isInternetReachable;
            OnInviteLinkGenerated.Raise(isOnline, isOnline ? link : OFFLINE_ERROR);
        });
    }

    void SendEvent(std::string_view name, const Json& values) override
    {
        Write("SendEvent", Json::Object({{"name", name}, {"params", values}}));
    }

    void SetAdditionalData(const Json& values) override
    {
        Write("SetAdditionalData", Json::Object({{"params", values}}));
    }

    void LogAdRevenue(const AdRevenue& revenue, const Json& values) override
    {
        Write("LogAdRevenue",
            Json::Object({{"monetizationNetwork", revenue.monetizationNetwork}, {"mediation", revenue.mediationName},
                {"currency", revenue.currency}, {"revenue", revenue.revenue}, {"params", values}}));
    }

private:
    void AnswerStart()
    {
        // Offline, the failure is the only event: the answers file is not read and no deep link
        // follows.
        if (!Device::current().isInternetReachable)
            return OnConversionDataFail.Raise(OFFLINE_ERROR);
        // Read afresh at each start, so an edited file takes effect at the next one.
        const Json answers = ReadAnswers(ANSWERS_FILE);
        const Json organic = Json::Object({{"af_status", "Organic"}});
        // Dumped because listeners receive the conversion data as text, whereas the deep link
        // below is passed as JSON.
        OnConversionDataSuccess.Raise((answers.Has("conversionData") ? answers["conversionData"] : organic).Dump());
        if (answers.Has("deepLink"))
            OnDeepLinkFound.Raise(answers["deepLink"]);
    }

    std::string InviteLink(const Json& parameters) const
    {
        std::string link = fmt::format("{}/invite/{}", Settings::WEB_HOST_URL, m_inviteTemplateId);
        // The first pair follows '?' and later ones '&', so a=1 and b=2 become "?a=1&b=2". The
        // "&link=" added below relies on this: its parameter is among the members, so a '?' is
        // already there.
        char separator = '?';
        for (const auto& [key, value] : parameters.members()) {
            link += fmt::format("{}{}={}", separator, UrlEncode(key), UrlEncode(value.asString()));
            separator = '&';
        }
        // No service stands behind this address, so it ends in the value that one would resolve it to.
        if (parameters.Has("deep_link_sub1"))
            link += "&link=invite-" + UrlEncode(parameters["deep_link_sub1"].asString());
        return link;
    }

    std::string m_inviteTemplateId;
};

} // namespace

std::unique_ptr<AttributionService> AttributionService::MakeStandIn()
{
    return std::make_unique<LocalAttributionService>();
}

} // namespace rummage
