/*
 * Looks up headers and form fields in a request that is already held in memory; each call searches
 * or parses afresh and keeps nothing.
 */
#include "server/Message.h"

#include <httplib.h>

#include <algorithm>
#include <cctype>

namespace rummage::server {

std::string Request::Header(std::string_view name) const
{
    // Taken as unsigned char because std::tolower is undefined for negative values, which bytes
    // above 127 would be where char is signed.
    auto isSameLetter = [](unsigned char a, unsigned char b) { return std::tolower(a) == std::tolower(b); };
    for (const auto& [key, value] : headers) {
        if (std::ranges::equal(key, name, isSameLetter))
            return value;
    }
    return {};
}

std::string Request::Parameter(const std::string& name) const
{
    httplib::Params parameters;
    if (size_t query = target.find('?'); query != std::string::npos)
        httplib::detail::parse_query_text(target.substr(query + 1), parameters);
    // The body is parsed as a form whatever its content type, into the same map as the query.
    httplib::detail::parse_query_text(body, parameters);
    auto found = parameters.find(name);
    return found == parameters.end() ? std::string() : found->second;
}

} // namespace rummage::server
