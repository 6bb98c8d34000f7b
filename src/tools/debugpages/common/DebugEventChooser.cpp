#include "tools/debugpages/common/DebugEventChooser.h"

namespace rummage {

std::optional<DateTime> DebugEventChooser::Target(
    const std::vector<Record>& records, std::string_view key, Default whenNone, Match match)
{
    if (records.empty())
        return std::nullopt;
    std::optional<DateTime> chosen;
    for (const Record& record : records) {
        if (record.key.empty() || record.key != key)
            continue;
        chosen = record.start.AddSeconds(1);
        if (match == Match::FIRST)
            break;
    }
    if (chosen)
        return chosen;
    return whenNone == Default::BEFORE_FIRST_START ? records.front().start.AddHours(-1)
                                                   : records.front().end.AddSeconds(1);
}

DebugTextChoice DebugEventChooser::Create(Object& parent, const std::vector<Record>& records,
    DebugTextChoice::GetValue selected, DebugTextChoice::SetValue chosen, bool isTop, bool isBottom)
{
    std::vector<DebugTextChoice::Option> options{{NONE, ""}};
    for (const Record& record : records)
        options.push_back({record.text, record.key});
    return DebugTextChoice::Create(parent, std::move(options), std::move(selected), std::move(chosen), isTop, isBottom);
}

} // namespace rummage
