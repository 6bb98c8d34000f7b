// rummage-server as whoever runs it starts it: a process of its own, on a free loopback port, set by its command line.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <csignal>

#include <sys/types.h>

namespace rummage {

/// A running rummage-server beside the test program, stopped as an operator stops it when this goes.
class ServerProcess {
public:
    /// `arguments` follow those that give it the world `database` and, unless they give a port, a free one.
    ServerProcess(const std::filesystem::path& database, const std::vector<std::string>& arguments);
    ServerProcess(const ServerProcess&) = delete;
    ~ServerProcess();

    /// The first line that it writes: its address once it listens, or why it would not start, or, before either,
    /// that it is checking a world that it found. Empty when it writes none within the test's patience.
    std::string FirstLine() const;
    /// The line that it writes after the last one read.
    std::string NextLine() const { return FirstLine(); }

    /// How it ended; none while it still runs after the test's patience.
    std::optional<int> ExitStatus() const;

    /// Sends `signal` and waits for it to go; true when it ended cleanly.
    bool Stop(int signal = SIGTERM);

private:
    static constexpr int PATIENCE_MS = 30'000;
    /// -1 once it has been waited for.
    mutable pid_t m_id = -1;
    int m_output = -1;
};

} // namespace rummage
