// What the game asks of its other hosts, with no account: the time, the version manifest, the country, legal pages.
#include "engine/Settings.h"
#include "server/Routes.h"

namespace rummage::server {

namespace {

// Answers page requests from the visit's clock, settings and headers, without using the database.
// AddSite binds each handler to a method and path; the time goes out in an envelope, the manifest
// and the country as bare bodies. The manifest is a setting, which Versions must read under the
// same key that AddSite registers its default with.
constexpr const char* VERSION_MANIFEST = "versionManifest";

constexpr const char* LEGAL_NOTICE = "<p>This is Rummage's local test server. It keeps your test account and saved "
                                     "progress on this computer and sends nothing anywhere.</p>";

Response Time(const Visit& visit)
{
    return Envelope(Json::Object({{"servertime", visit.now.ToString("yyyy-MM-dd HH:mm:ss.ffffff")}}));
}

Response Versions(const Visit& visit)
{
    return {Status::OK, visit.settings.Value(VERSION_MANIFEST), "application/json"};
}

Response Country(const Visit& visit)
{
    if (visit.request.Header("HTTPS-OSTREL-AUTH") != Settings::COUNTRY_ACCESS_TEXT)
        throw Refusal{Status::FORBIDDEN, "wrong access text"};
    return {Status::OK, visit.settings.country};
}

} // namespace

void AddSite(Routes& routes)
{
    routes.pages["GET /"] = Time;
    routes.pages["GET /kelvara/live/versions.json"] = Versions;
    routes.values[VERSION_MANIFEST] = {R"({"versions":{}})", "The version manifest; the default asks nobody to update"};
    routes.pages["GET /country_corv"] = Country;
    // Both suffixes lead to the same text, so /terms-of-service and /terms-of-service-jp answer
    // alike. The suffix goes only into the key, so the handlers capture nothing.
    for (std::string suffix : {"", "-jp"}) {
        routes.pages["GET /terms-of-service" + suffix]
            = [](const Visit&) { return Page("Terms of service", LEGAL_NOTICE); };
        routes.pages["GET /privacy-policy" + suffix]
            = [](const Visit&) { return Page("Privacy policy", LEGAL_NOTICE); };
    }
}

} // namespace rummage::server
