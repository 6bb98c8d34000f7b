/*
 * Builds one funnel event for each step of an ad request and raises it through OnAnalyticsEvent.
 * The public methods gather the fields of their step, and Submit adds what all steps share.
 * Requests are kept by the address of their placement: the first step reported creates the entry,
 * later steps reuse its id, and a failure or dismissal removes it, so that the next load starts a
 * new one.
 */
#include "ads/library/EventReport.h"

#include "ads/library/Configurator.h"
#include "ads/library/Placement.h"
#include "engine/values/DateTime.h"

#include <fmt/core.h>

namespace rummage {
namespace {

constexpr const char* TECH_VERSION = "11.1.2";

const char* GetEventReportingName(AdFormat format)
{
    return format == AdFormat::BANNERS      ? "banner"
        : format == AdFormat::INTERSTITIALS ? "interstitial"
                                            : "rewarded_video";
}

Json WithSource(Json fields, const Placement& placement, std::string_view network = EventReport::UNKNOWN_NETWORK)
{
    // An unnamed network leaves the field out altogether, while the ad unit is given in either
    // case.
    if (network != EventReport::UNKNOWN_NETWORK)
        fields.Set("network", network);
    fields.Set("ad_unit_id", placement.adUnitId());
    return fields;
}

} // namespace

void EventReport::StartLoad(const Placement& placement)
{
    Submit(placement, "start_load", Json::Object());
}

void EventReport::LoadSuccess(const Placement& placement, const std::string& network)
{
    Submit(placement, "end_load_success", WithSource(Json::Object(), placement, network));
}

void EventReport::LoadFailure(const Placement& placement, const std::string& error)
{
    Submit(placement, "end_load_failure", WithSource(Json::Object({{"failure_reason", error}}), placement));
    // Erased only after the report, which still needs the id; the other way round, Submit would
    // create a fresh request and leave it behind.
    m_requests.erase(&placement);
}

void EventReport::Show(const Placement& placement, const std::string& network, double price)
{
    // Submit makes the same test, but RequestOf below would already have created an entry while
    // reporting is off.
    if (!m_eventLogging)
        return;
    // Kept for Dismiss, whose event may come without a network.
    if (network != UNKNOWN_NETWORK)
        RequestOf(placement).shownBy = network;
    Json fields = WithSource(Json::Object(), placement, network);
    fields.Set("value", price);
    fields.Set("placement_name", GetEventReportingName(placement.adFormat()));
    Submit(placement, "show", fields);
}

void EventReport::ShowFailure(const Placement& placement, const std::string& network, const std::string& error)
{
    Submit(placement, "unavailable", WithSource(Json::Object({{"failure_reason", error}}), placement, network));
    m_requests.erase(&placement);
}

void EventReport::Click(const Placement& placement, const std::string& network)
{
    Submit(placement, "click", WithSource(Json::Object(), placement, network));
}

void EventReport::Reward(const Placement& placement, const std::string& network)
{
    Submit(placement, "reward_trigger", WithSource(Json::Object(), placement, network));
}

void EventReport::Dismiss(const Placement& placement, const std::string& network)
{
    if (!m_eventLogging)
        return;
    Json fields = Json::Object();
    // A network named by the dismissal wins. Otherwise the one that showed the ad stands in and is
    // marked as such: "abc" becomes "abc (Assumed)". If neither is known, the field is missing.
    if (network != UNKNOWN_NETWORK)
        fields.Set("network", network);
    else if (const std::string& shownBy = RequestOf(placement).shownBy; !shownBy.empty())
        fields.Set("network", shownBy + " (Assumed)");
    Submit(placement, "dismiss", fields);
    m_requests.erase(&placement);
}

EventReport::Request& EventReport::RequestOf(const Placement& placement)
{
    // The lookup creates an empty entry for a new placement, and the empty id marks it as new.
    // User "p7" at 1000 milliseconds gets "p7@1000", which then stays the same until the entry is
    // erased.
    Request& request = m_requests[&placement];
    if (request.id.empty())
        request.id = fmt::format("{}@{}", m_library.userId(), DateTime::UtcNow().unixMilliseconds());
    return request;
}

void EventReport::Submit(const Placement& placement, std::string_view step, const Json& fields)
{
    if (!m_eventLogging)
        return;
    Json payload = Json::Object(
        {{"request_id", RequestOf(placement).id}, {"mediator", m_library.mediatorName()}, {"step", step}});
    // The fields of the step are laid flat into the payload, beside the shared ones.
    for (const auto& [key, value] : fields.members())
        payload.Set(key, value);
    const bool isVideo = placement.adFormat() == AdFormat::REWARDED_VIDEOS;
    // Videos have an event name of their own; interstitials and banners share one, so they need
    // the type to be told apart.
    if (!isVideo)
        payload.Set("type", GetEventReportingName(placement.adFormat()));
    payload.Set("tech_version", TECH_VERSION);
    OnAnalyticsEvent.Raise(Json::Object(
        {{"event_name", isVideo ? "video_ad_funnel" : "interstitial_banner_funnel"}, {"payload", payload}}));
}

} // namespace rummage
