// rummage-server: the local game server alone, so that several games (--server URL) share one world.
#include "engine/io/FileLock.h"
#include "engine/io/Files.h"
#include "engine/values/Json.h"
#include "server/Database.h"
#include "server/GameServer.h"
#include "server/LoopbackServer.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <csignal>
#include <cstdio>
#include <optional>
#include <stdexcept>

namespace {

/// Missing, or of no bytes.
bool IsEmpty(const std::string& file)
{
    std::error_code error;
    const auto bytes = std::filesystem::file_size(file, error);
    return error || bytes == 0;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace rummage::server;

    int port = 8470;
    std::string database = "rummage-server.db";
    std::string country = "US";
    std::vector<std::string> values;
    std::string manifest;
    CLI::App app("Rummage's local game server. It listens on the loopback interface only.");
    app.add_option("--port", port, "The port; 0 takes a free one")->check(CLI::Range(0, 65535))->capture_default_str();
    app.add_option("--database", database, "The file that holds the world, which one server at a time serves")
        ->capture_default_str();
    app.add_option("--country", country, "The country that every player is told to be in")->capture_default_str();
    app.add_option("--value", values,
           "NAME=JSON sets a server value (listed below) to JSON of the type of its default; repeatable")
        ->allow_extra_args(false);
    app.add_option("--manifest", manifest, "A file of one JSON object, served as the version manifest");
    app.footer("Server values:\n" + GameServer().DescribeValues());
    CLI11_PARSE(app, argc, argv);

    // Blocked before any thread starts, so that only the wait below receives them.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    try {
        // The first two keep the world in memory, where it is gone when the server stops. A name that begins with
        // file: is written as an SQLite address (file:world.db?mode=memory), which the world is not opened as: it
        // would be a file of that very name.
        if (database.empty() || database == ":memory:" || database.starts_with("file:"))
            throw std::invalid_argument(fmt::format("--database must name a file by its path, not \"{}\"", database));
        // The arguments are tried on a world in memory first, so that a start that they refuse makes no file.
        std::optional<std::string> manifestText;
        if (!manifest.empty()) {
            manifestText = rummage::Files::ReadAt(manifest);
            if (!manifestText)
                throw std::runtime_error("cannot read " + manifest);
            // Told of as the file it is, not as the server value that it sets.
            if (const auto json = rummage::Json::TryParse(*manifestText); !json || !json->isObject())
                throw std::invalid_argument(fmt::format("the manifest {} is no JSON object", manifest));
        }
        const auto configure = [&](GameServer& server) {
            server.setCountry(country);
            for (const std::string& value : values)
                server.SetValue(value);
            if (manifestText)
                server.SetValue("versionManifest", *manifestText);
        };
        {
            GameServer trial;
            configure(trial);
        }

        // Gone in this order: the listener, then the server that it answers from, then the lock.
        std::optional<rummage::FileLock> lock;
        std::optional<GameServer> server;
        // The port too is had before anything of the world is made or opened: opening a killed server's world, even
        // to close it again, moves its -wal into it. Clients that come meanwhile wait until it serves.
        LoopbackServer listener(port);
        if (const std::filesystem::path folder = std::filesystem::path(database).parent_path(); !folder.empty())
            std::filesystem::create_directories(folder);
        // Before the database opens, so that a second server on it touches nothing.
        lock.emplace(database);
        // The check reads the whole world, some seconds a gigabyte, before the server answers. A new world has
        // nothing to read.
        if (!IsEmpty(database) || !IsEmpty(database + "-wal"))
            fmt::print(stderr, "rummage-server: checking the world in {} before serving it\n", database);
        // Another's world is not set aside unasked, nor served as it is.
        if (const auto damage = Database::Damage(database))
            throw std::runtime_error(fmt::format("database: {}: {}", database, *damage));
        configure(server.emplace(database));
        listener.Serve(*server);
        fmt::print("{}\n", listener.url());
        std::fflush(stdout);
        int signal;
        sigwait(&stopSignals, &signal);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "rummage-server: {}\n", failure.what());
        return 1;
    }
}
