#include "engine/core/Log.h"

#include <cstdio>
#include <mutex>
#include <utility>

namespace rummage::Log {
namespace {

// The local server logs from its own threads.
std::recursive_mutex s_mutex;
Sink s_sink;
Level s_threshold = Level::WARNING;
int s_errorCount = 0;

} // namespace

void Write(Level level, std::string_view message)
{
    static constexpr std::string_view PREFIXES[] = {"info", "warning", "error"};

    std::lock_guard lock(s_mutex);
    if (level == Level::ERROR)
        ++s_errorCount;
    if (s_sink)
        s_sink(level, message);
    else if (level >= s_threshold)
        // Not fmt::print, which throws when the log lies on a full disk.
        std::fputs(fmt::format("{}: {}\n", PREFIXES[static_cast<int>(level)], message).c_str(), stderr);
}

Sink Redirect(Sink sink)
{
    std::lock_guard lock(s_mutex);
    return std::exchange(s_sink, std::move(sink));
}

void setThreshold(Level level)
{
    std::lock_guard lock(s_mutex);
    s_threshold = level;
}

int errorCount()
{
    std::lock_guard lock(s_mutex);
    return s_errorCount;
}

} // namespace rummage::Log
