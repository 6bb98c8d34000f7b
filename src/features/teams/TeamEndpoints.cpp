/*
 * Judges a result code by the endpoint's own success rule, and builds a request body by pairing
 * the endpoint's keys with the caller's values by position.
 */
#include "features/teams/TeamEndpoints.h"

#include "backend/server/ServerReply.h"
#include "engine/values/Strings.h"

#include <stdexcept>

namespace rummage {

bool TeamEndpoint::IsSuccess(int code) const
{
    switch (success) {
    case Success::ACCEPTED_ONLY: return code == ResultCode::ACCEPTED_RESPONSE_CLIENT;
    case Success::OK_ONLY: return code == ResultCode::SUCCESS_RESPONSE_CLIENT;
    case Success::OK_OR_ACCEPTED: break;
    }
    return ResultCode::IsSuccess(code);
}

Json TeamEndpoint::Body(std::initializer_list<Json> values) const
{
    const std::vector<std::string> names = SplitTrimmed(keys, ' ');
    // Only the number is compared. The caller must keep the order of the keys, since swapped
    // values would go out under each other's names.
    if (names.size() != values.size())
        throw std::logic_error(std::string(path) + " takes other members than it was given");
    Json body = Json::Object();
    auto value = values.begin();
    for (const std::string& name : names)
        body.Set(name, *value++);
    return body;
}

} // namespace rummage
