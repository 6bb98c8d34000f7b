// Hears of each file that is begun or put in place in one folder, so that a kill can be timed by the writes of the
// process that it stops: a moment taken from the clock would hardly ever fall between two of them.
#pragma once

#include <gtest/gtest.h>

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <filesystem>
#include <functional>

namespace rummage {

class WriteWatch {
public:
    explicit WriteWatch(const std::filesystem::path& folder)
    {
        inotify_add_watch(m_events, folder.c_str(), IN_CREATE | IN_MOVED_TO);
    }
    WriteWatch(const WriteWatch&) = delete;
    ~WriteWatch() { close(m_events); }

    /// Returns at the next write, or as soon as `isWriterRunning` says that none will come.
    void AwaitOne(const std::function<bool()>& isWriterRunning) const
    {
        for (pollfd waiting{m_events, POLLIN}; poll(&waiting, 1, 100) <= 0;) {
            if (!isWriterRunning())
                return;
        }
        char events[4096];
        ASSERT_GT(read(m_events, events, sizeof events), 0);
    }

private:
    int m_events = inotify_init1(IN_CLOEXEC);
};

} // namespace rummage
