/*
 * Turns one element of a chat reply into an entry, reading the common fields first and then
 * msg_content in the form that the entry's kind calls for. A wrong shape throws
 * std::invalid_argument, so callers must be ready to catch it.
 */
#include "features/teams/TeamChatEntry.h"

#include "engine/values/Json.h"

#include <stdexcept>

namespace rummage {
namespace {

bool IsTextKind(std::string_view type)
{
    return type == "text" || type == "chat_text";
}

TeamChatContent ContentFrom(const Json& data, std::string_view type)
{
    if (!data.isObject())
        throw std::invalid_argument("the content of a chat action must be an object");
    // The braces fill the fields in the order of their declaration, so reordering the members of
    // TeamChatContent would silently mix up these values.
    TeamChatContent content{
        data["req_id"].asInt(), data["desired"].asInt(), data["received"].asInt(), data["can_response"].asBool()};
    if (type == "team_sale") {
        content.unlimited_lives_amount = data["metadata"]["unlimited_lives_amount"].asInt();
        content.offer_type = data["metadata"]["offer_type"].asInt();
    }
    return content;
}

} // namespace

TeamChatEntry TeamChatEntry::From(const Json& data)
{
    if (!data.isObject())
        throw std::invalid_argument("a chat entry must be an object");
    TeamChatEntry entry;
    entry.nick = data["nick"].asString();
    entry.msg_type = data["msg_type"].asString();
    entry.last_updated = data["last_updated"].asLong();
    entry.created = data["created"].asLong();
    // Only an absent avatar or frame becomes 1; a 0 that was sent stays 0.
    entry.avatar_id = data.Has("avatar") ? data["avatar"].asInt() : 1;
    entry.frame_id = data.Has("frame") ? data["frame"].asInt() : 1;
    entry.owner_light_id = data["owner_light_id"].asInt();
    entry.req_id = data["req_id"].asInt();
    entry.weekly_pass = data["weekly_pass"].asBool();
    entry.season_pass = data["season_pass"].asBool();
    entry.avatar_url = data["avatar_url"].asString();
    // Text kinds carry a plain string, the others an object. An action without content keeps the
    // defaults, so it cannot be answered.
    if (IsTextKind(entry.msg_type))
        entry.text = data["msg_content"].asString();
    else if (data.Has("msg_content"))
        entry.content = ContentFrom(data["msg_content"], entry.msg_type);
    return entry;
}

} // namespace rummage
