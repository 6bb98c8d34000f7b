// What came of a request to the game server. The result code is the HTTP status,
// and the body is Base64 of gzip of a JSON document whose payload lies under "data".
#pragma once

#include "engine/values/Json.h"

#include <string>
#include <string_view>

namespace rummage {

namespace ResultCode {
/// The request was not sent, or its reply could not be read.
inline constexpr int ERROR_RESPONSE_CLIENT = -1;
/// No response arrived.
inline constexpr int FAILED_TO_SEND_REQUEST = 0;
inline constexpr int SUCCESS_RESPONSE_CLIENT = 200;
inline constexpr int ACCEPTED_RESPONSE_CLIENT = 202;
inline constexpr int NICKNAME_INAPPROPRIATE_TXT = 231;
inline constexpr int UNAUTHORIZED_TOKEN_RESPONSE = 401;
inline constexpr int INVALID_TOKEN_RESPONSE = 420;
inline constexpr int TOKEN_NEEDS_REFRESH_RESPONSE = 424;

constexpr bool IsSuccess(int code)
{
    return code == SUCCESS_RESPONSE_CLIENT || code == ACCEPTED_RESPONSE_CLIENT;
}
} // namespace ResultCode

struct ServerReply {
    /// A body that cannot be read leaves the code as it is.
    static ServerReply Decode(int code, std::string_view body);

    bool isSuccess() const { return ResultCode::IsSuccess(code); }
    /// A success that brought an object.
    bool hasRecord() const { return isSuccess() && data.isObject(); }

    int code = ResultCode::FAILED_TO_SEND_REQUEST;
    std::string text; ///< The decoded document; empty when the body could not be decoded.
    Json data;        ///< Null when there is none.
};

} // namespace rummage
