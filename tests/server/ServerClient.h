// One installation of the game talking to a server in the same process, as the server's tests play it.
#pragma once

#include "engine/Settings.h"
#include "engine/io/Compression.h"
#include "engine/io/Crypto.h"
#include "server/GameServer.h"

#include <fmt/core.h>

namespace rummage::server {

// `data` holds the "data" member of the unpacked answer. It stays a null Json for a refusal, so a
// test that expects one reads the status alone.
struct Reply {
    int status;
    Json data;
};

// Hands the body to the server as plain text and returns the raw answer, still packed, so that a
// caller can check a refusal without unpacking it.
inline Response PostText(GameServer& server, std::string_view path, std::string body)
{
    return server.Handle({"POST", fmt::format("/1.0.0/{}/{}", Settings::GAME_ID, path), std::move(body)});
}

/// One installation of the game, holding a token.
struct Client {
    explicit Client(GameServer& server) : server(&server)
    {
        // `token` is still empty while this request is made, so it goes out with an empty one and
        // the answer fills it for the requests that follow.
        token = Post("user/gettoken", {{"secret", Settings::APP_SECRET}}).data["token"].asString();
    }

    Reply Post(std::string_view path, std::initializer_list<Json::Member> members = {}) const
    {
        Response response = PostText(*server, path, Json::Object(members).Set("token", token).Dump());
        if (response.status != Status::OK && response.status != Status::ACCEPTED)
            return {response.status, {}};
        // An accepted body is gzip inside Base64, so the Base64 comes off first; a refusal has
        // returned above before its body is touched.
        std::string text = Compression::Gunzip(Crypto::Base64Decode(response.body).value()).value();
        return {response.status, Json::Parse(text)["data"]};
    }

    Reply SignIn(std::string name) const { return Post("user/signin_google", {{"authcode", "test.google." + name}}); }
    Reply Upload(std::string save) const
    {
        return Post("user/set/data", {{"blackbox", save}, {"last_version", "1.0"}});
    }
    std::string Download() const { return Post("user/get/data").data["blackbox"].asString(); }
    Json AppOpen() const { return Post("user/appopen_v6").data; }

    GameServer* server;
    std::string token;
};

} // namespace rummage::server
