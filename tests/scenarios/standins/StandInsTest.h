// What the stand-ins' scenarios share: commands given as scripts/drive takes them, which must succeed.
#pragma once

#include "tests/driver/Commands.h"
#include "tests/driver/Driver.h"

#include <gmock/gmock.h>

namespace rummage {

/// The answer of a command that succeeded.
inline Json Command(Driver& game, std::string_view line)
{
    Json answer = RunCommand(game, line);
    EXPECT_TRUE(answer["ok"].asBool()) << line << ": " << answer.Dump();
    return answer;
}

/// The first of a command's listed entries whose `key` holds `text`; null when there is none.
inline Json FindListed(const Json& list, std::string_view key, std::string_view text)
{
    for (const Json& entry : list.items()) {
        if (entry[key].asString().find(text) != std::string::npos)
            return entry;
    }
    return {};
}

} // namespace rummage
