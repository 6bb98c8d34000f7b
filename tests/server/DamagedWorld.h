// Worlds as a killed server or a failing disk may leave them: a -wal beside the world, or a world sound at the start,
// where a mere look at the schema reads, and overwritten further in.
#pragma once

#include "server/GameServer.h"
#include "tests/server/ServerClient.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include <filesystem>
#include <fstream>
#include <string>

namespace rummage::server {

/// Overwrites pages 10 to 14 of the world at `file`.
inline void DamageWorld(const std::filesystem::path& file)
{
    constexpr int PAGE_BYTES = 4096;
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    bytes.seekp(9 * PAGE_BYTES);
    bytes << std::string(5 * PAGE_BYTES, '\xa5');
}

/// Makes a world of every area's tables at `file`, then overwrites its pages 10 to 14.
inline void MakeDamagedWorld(const std::filesystem::path& file)
{
    {
        const GameServer world(file);
    }
    DamageWorld(file);
}

/// Makes a world of every area's tables at `file`, served once more by a server that is killed after some saves: their
/// -wal and -shm stay beside the world, which is sound.
inline void MakeKilledWorld(const std::filesystem::path& file)
{
    {
        const GameServer world(file);
    }
    if (const pid_t child = fork(); child == 0) {
        GameServer server(file);
        for (int player = 0; player < 8; ++player) {
            const Client client(server);
            client.SignIn(fmt::format("player{}", player));
            client.Upload(std::string(20'000, char('a' + player)));
        }
        raise(SIGKILL);
    } else {
        waitpid(child, nullptr, 0);
    }
}

/// As MakeKilledWorld, but the world is damaged after the kill.
inline void MakeKilledDamagedWorld(const std::filesystem::path& file)
{
    MakeKilledWorld(file);
    DamageWorld(file);
}

} // namespace rummage::server
