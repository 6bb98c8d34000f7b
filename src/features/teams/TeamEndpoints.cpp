#include "features/teams/TeamEndpoints.h"

#include "backend/server/ServerReply.h"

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

} // namespace rummage
