/*
 * Turns the JSON of team replies into plain records. Chat entries, members and teams throw
 * std::invalid_argument for anything but an object, while search results and pending requests are
 * read without that test. A team reads its members through the member parser, and a chat entry
 * chooses between text and action content by its msg_type. Except for the chat entry, records are
 * filled by position, so the order of the reads must follow the order of the fields in the header.
 */
#include "features/teams/TeamRecords.h"

#include "engine/values/Json.h"

#include <stdexcept>

namespace rummage {
namespace {

// For these two types msg_content is read as a string; for others it must be an object.
bool IsTextKind(std::string_view type)
{
    return type == "text" || type == "chat_text";
}

TeamChatMessageContentResponse ContentFrom(const Json& data, std::string_view type)
{
    // The exception passes through TeamChatReadEntryResponse::From, so bad content rejects the
    // whole entry and not just its content.
    if (!data.isObject())
        throw std::invalid_argument("the content of a chat action must be an object");
    // The empty braces hold the place of metadata, which sits between received and can_response in
    // the record.
    TeamChatMessageContentResponse content{
        data["req_id"].asInt(), data["desired"].asInt(), data["received"].asInt(), {}, data["can_response"].asBool()};
    if (type == "team_sale")
        content.metadata = {data["metadata"]["unlimited_lives_amount"].asInt(), data["metadata"]["offer_type"].asInt()};
    return content;
}

} // namespace

TeamChatReadEntryResponse TeamChatReadEntryResponse::From(const Json& data)
{
    if (!data.isObject())
        throw std::invalid_argument("a chat entry must be an object");
    TeamChatReadEntryResponse entry;
    entry.nick = data["nick"].asString();
    entry.msg_type = data["msg_type"].asString();
    entry.last_updated = data["last_updated"].asLong();
    entry.created = data["created"].asLong();
    // Has() tells a missing avatar from a zero one: without the member the id is 1, but a sent 0
    // stays 0. The frame follows the same rule, whereas TeamMemberEntry has no such default and
    // reads a missing avatar as 0.
    entry.avatar_id = data.Has("avatar") ? data["avatar"].asInt() : 1;
    entry.frame_id = data.Has("frame") ? data["frame"].asInt() : 1;
    entry.owner_light_id = data["owner_light_id"].asInt();
    entry.req_id = data["req_id"].asInt();
    entry.weekly_pass = data["weekly_pass"].asBool();
    entry.season_pass = data["season_pass"].asBool();
    entry.avatar_url = data["avatar_url"].asString();
    // The type must already be read, as it decides how msg_content is taken. An action without
    // msg_content is accepted and keeps a content of zeros, with can_response false.
    if (IsTextKind(entry.msg_type))
        entry.text = data["msg_content"].asString();
    else if (data.Has("msg_content"))
        entry.msg_content = ContentFrom(data["msg_content"], entry.msg_type);
    return entry;
}

TeamMemberEntry TeamMemberEntry::From(const Json& data)
{
    if (!data.isObject())
        throw std::invalid_argument("a team member must be an object");
    // Ten values for ten fields, by position. Several neighbours are plain ints, so a swapped pair
    // would still compile.
    return {data["uid"].asInt(), data["nick"].asString(), data["lvl"].asInt(), data["helps"].asInt(),
        data["avatar"].asInt(), data["frame"].asInt(), data["weekly_pass"].asBool(), data["season_pass"].asBool(),
        data["user_current_weekly_levels"].asInt(), data["avatar_url"].asString()};
}

ReadTeamResponse ReadTeamResponse::From(const Json& data)
{
    if (!data.isObject())
        throw std::invalid_argument("a team must be an object");
    // The nested thresholds are flattened into two fields, up before down. The closing empty
    // braces are the member list, which the loop below fills.
    ReadTeamResponse team{data["team_id"].asInt(), data["team_name"].asString(), data["badge"].asInt(),
        data["description"].asString(), data["required_level"].asInt(), data["team_score"].asInt(),
        data["weekly_helps"].asInt(), DateTime::Parse(data["created"].asString()).value_or(DateTime::MIN),
        data["members_max"].asInt(), data["members_total"].asInt(), data["owner_light_id"].asInt(),
        data["team_type"].asString(), data["chest_level"].asInt(), data["required_league"].asInt(),
        data["team_league"].asInt(), data["team_league_thresholds"]["up"].asInt(),
        data["team_league_thresholds"]["down"].asInt(), data["team_current_weekly_levels"].asInt(),
        data["team_league_last_update"].asLong(), {}};
    // One member that is not an object rejects the whole team, because its exception is not caught
    // here.
    for (const Json& member : data["members"].items())
        team.members.push_back(TeamMemberEntry::From(member));
    return team;
}

SearchTeamEntryResponse SearchTeamEntryResponse::From(const Json& data)
{
    // The creation date stays as the text that was sent, while ReadTeamResponse parses its own
    // into a DateTime.
    return {data["owner_light_id"].asInt(), data["team_id"].asInt(), data["team_name"].asString(),
        data["badge"].asInt(), data["required_level"].asInt(), data["created"].asString(), data["members_max"].asInt(),
        data["members_total"].asInt(), data["team_type"].asString(), data["required_league"].asInt(),
        data["chest_level"].asInt(), data["team_league"].asInt()};
}

JoinUserPendingsResponse JoinUserPendingsResponse::From(const Json& data)
{
    // The parentheses belong to the key: the member is looked up under this exact text, and a
    // tidier name would not find it.
    return {data["req_id"].asInt(), data["team_id"].asInt(), data["status"].asString(),
        data["UNIX_TIMESTAMP(last_updated)"].asLong(), data["UNIX_TIMESTAMP(created)"].asLong()};
}

JoinTeamPendingsResponse JoinTeamPendingsResponse::From(const Json& data)
{
    // Seven fields by position. This record has no last_updated, so only the creation time is
    // read.
    return {data["req_id"].asInt(), data["user_light_id"].asInt(), data["avatar"].asInt(), data["nick"].asString(),
        data["UNIX_TIMESTAMP(created)"].asLong(), data["season_pass"].asBool(), data["avatar_url"].asString()};
}

} // namespace rummage
