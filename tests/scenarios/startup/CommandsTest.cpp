#include "tests/driver/Commands.h"
#include "tests/driver/Driver.h"

#include <gtest/gtest.h>

namespace rummage {
namespace {

TEST(Commands, ALineThatCannotBeCarriedOutSaysWhatItLacks)
{
    Driver game;
    const std::pair<const char*, const char*> faults[] = {
        {"tap", "tap: needs NAME or PATH, or X Y in pixels from the top left"},
        {"show", "show: needs ID"},
        {"until  ", "until: needs ID"},
        {"shot", "shot: needs FILE.png"},
        {"link", "link: needs URL"},
        {"wait", "wait: needs SECONDS"},
        {"skip -3", "skip: needs one number, not below 0"},
        {"online maybe", "online: needs on or off"},
        {"jump", "jump: no such command"},
    };
    for (const auto& [line, error] : faults) {
        const Json answer = RunCommand(game, line);
        EXPECT_EQ(answer.Dump(), Json::Object({{"ok", false}, {"error", error}}).Dump()) << line;
    }
    EXPECT_EQ(RunCommand(game, "  home ").Dump(), Json::Object({{"ok", true}}).Dump());
}

} // namespace
} // namespace rummage
