// An HTTP request and its response as the server's handlers see them,
// whether they came over a socket or from the same process.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace rummage::server {

namespace Status {
inline constexpr int OK = 200;
inline constexpr int ACCEPTED = 202;
inline constexpr int BAD_REQUEST = 400;
inline constexpr int UNAUTHORIZED = 401;
inline constexpr int FORBIDDEN = 403;
inline constexpr int NOT_FOUND = 404;
inline constexpr int METHOD_NOT_ALLOWED = 405;
inline constexpr int TOO_LARGE = 413;
inline constexpr int INTERNAL_ERROR = 500;
} // namespace Status

struct Request {
    std::string method;
    std::string target; ///< The path and the query.
    std::string body;
    std::map<std::string, std::string> headers;

    std::string path() const { return target.substr(0, target.find('?')); }

    /// The header's value whatever the case of its name; empty without it.
    std::string Header(std::string_view name) const;

    /// A field of the query or of a posted form, decoded; empty without it.
    std::string Parameter(const std::string& name) const;
};

struct Response {
    int status = Status::OK;
    std::string body;
    std::string contentType = "text/plain";
};

/// Thrown by a handler to answer with a 4xx and undo what it has written.
struct Refusal {
    int status;
    std::string reason;
};

} // namespace rummage::server
