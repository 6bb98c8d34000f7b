// A world as a failing disk may leave it: sound at the start, where a mere look at the schema reads, and overwritten
// further in.
#pragma once

#include "server/GameServer.h"

#include <filesystem>
#include <fstream>
#include <string>

namespace rummage::server {

/// Makes a world of every area's tables at `file`, then overwrites its pages 10 to 14.
inline void MakeDamagedWorld(const std::filesystem::path& file)
{
    constexpr int PAGE_BYTES = 4096;
    {
        const GameServer world(file);
    }
    std::fstream bytes(file, std::ios::in | std::ios::out | std::ios::binary);
    bytes.seekp(9 * PAGE_BYTES);
    bytes << std::string(5 * PAGE_BYTES, '\xa5');
}

} // namespace rummage::server
