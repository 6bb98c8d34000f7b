// The game's log, on standard error. An error is a fault of ours: logging one fails a test.
// Bad outside data that the game recovers from is a warning.
#pragma once

#include <fmt/core.h>

#include <functional>
#include <string_view>

namespace rummage::Log {

enum class Level { INFO, WARNING, ERROR };

void Write(Level level, std::string_view message);

/// Sends every line to `sink` in place of standard error and answers the sink before it; empty is standard error.
using Sink = std::function<void(Level, std::string_view)>;
Sink Redirect(Sink sink);

/// Lines below this level are not printed. The default is WARNING.
void setThreshold(Level level);

/// How many errors this process has logged.
int errorCount();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::INFO, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::WARNING, fmt::vformat(format, fmt::make_format_args(args...)));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args)
{
    Write(Level::ERROR, fmt::vformat(format, fmt::make_format_args(args...)));
}

} // namespace rummage::Log
