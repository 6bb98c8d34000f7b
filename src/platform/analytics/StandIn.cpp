#include "platform/analytics/StandIn.h"

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/scene/Coroutine.h"
#include "engine/values/DateTime.h"

#include <fstream>

namespace rummage {
namespace {

void AppendLine(std::string_view journal, const std::string& line)
{
    const std::filesystem::path path = Files::Path(journal);
    if (!path.has_parent_path())
        return;
    std::error_code failure;
    const auto size = std::filesystem::file_size(path, failure);
    // A size that cannot be read is taken as a missing file, so the folder is made first. The
    // check comes before the append: a journal one byte short of the limit still takes a whole
    // line, and the next call renames it.
    if (failure)
        std::filesystem::create_directories(path.parent_path(), failure);
    else if (size >= StandIn::MAX_JOURNAL_BYTES)
        Files::Rename(journal, std::string(journal) + ".old");
    std::ofstream(path, std::ios::app) << line << '\n';
}

Coroutine OnNextFrame(std::function<void()> action)
{
    // `action` is a by-value parameter so that it lives in the coroutine until the next frame.
    co_await NextFrame();
    action();
}

} // namespace

void StandIn::Write(std::string_view call, const Json& arguments) const
{
    Json line = Json::Object({{"time", DateTime::UtcNow().unixMilliseconds()}, {"call", call}});
    // Arguments land beside "time" and "call", so an argument with one of those names would
    // replace it.
    line.SetAll(arguments);
    AppendLine(m_journal, line.Dump());
    OnWritten.Raise(m_journal, line);
}

void StandIn::Later(std::function<void()> answer)
{
    Coroutines::Start(m_pendingAnswers, OnNextFrame(std::move(answer)));
}

Json StandIn::ReadAnswers(std::string_view file)
{
    const auto text = Files::Read(file);
    if (!text)
        return {};
    const auto document = Json::TryParse(*text);
    if (!document)
        Log::Warning("{} is not JSON", file);
    return document.value_or(Json());
}

} // namespace rummage
