/*
 * Helpers shared by the areas: they check the members of a call's body on the way in and wrap
 * results as game replies or web pages on the way out. Bad client input leaves as a Refusal with
 * status 400, while an undeclared server value is a programming error and throws logic_error.
 */
#include "server/Routes.h"

#include "engine/io/Compression.h"
#include "engine/io/Crypto.h"

#include <fmt/core.h>

#include <stdexcept>

namespace rummage::server {

const std::string& SiteSettings::Value(std::string_view name) const
{
    const auto value = values.find(name);
    if (value == values.end())
        throw std::logic_error(fmt::format("no area declares the server value {}", name));
    return value->second;
}

std::string Call::Text(const char* key, size_t maxBytes) const
{
    const Json& value = body[key];
    if (!value.isString() || value.asString().size() > maxBytes)
        throw Refusal{Status::BAD_REQUEST, fmt::format("{} must be a text of at most {} bytes", key, maxBytes)};
    return value.asString();
}

int64_t Call::IntOf(const Json& value, const char* name, int64_t min)
{
    // The range is checked on the double before asInt converts it, so 3000000000 is refused
    // instead of overflowing.
    constexpr int MAX = std::numeric_limits<int32_t>::max();
    if (!value.isNumber() || value.asDouble() < min || value.asDouble() > MAX)
        throw Refusal{Status::BAD_REQUEST, fmt::format("{} must be a number from {} to {}", name, min, MAX)};
    return value.asInt();
}

Response Envelope(Json data, int status)
{
    return {status, Crypto::Base64Encode(Compression::Gzip(Json::Object({{"data", std::move(data)}}).Dump()))};
}

Response Page(std::string_view title, std::string_view content)
{
    // fmt reads braces as fields, so any literal brace added to this layout, as in a CSS rule,
    // must be doubled.
    constexpr const char* LAYOUT = R"(<!doctype html>
<html lang="en"><meta charset="utf-8"><meta name="viewport" content="width=device-width"><title>{0}</title>
<body style="font: 18px sans-serif; max-width: 30em; margin: 2em auto; padding: 0 1em">
<h1>{0}</h1>
{1}
</body></html>
)";
    return {Status::OK, fmt::format(LAYOUT, title, content), "text/html; charset=utf-8"};
}

} // namespace rummage::server
