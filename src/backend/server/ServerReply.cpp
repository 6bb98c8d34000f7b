/*
 * Unpacks a response body in stages: the text is kept before it is parsed, so a document without
 * "data" can still be logged while data stays null.
 */
#include "backend/server/ServerReply.h"

#include "engine/io/Compression.h"
#include "engine/io/Crypto.h"

namespace rummage {

ServerReply ServerReply::Decode(int code, std::string_view body)
{
    ServerReply reply{code};
    if (const std::optional<std::string> compressed = Crypto::Base64Decode(body))
        reply.text = Compression::Gunzip(*compressed).value_or("");
    if (std::optional<Json> document = Json::TryParse(reply.text); document && document->Has("data"))
        reply.data = std::move(document->Edit("data"));
    return reply;
}

} // namespace rummage
