#include "base/SlotList.h"
#include "game/EveryFeature.h"
#include "tests/driver/Driver.h"

#include <gmock/gmock.h>

#include <fmt/format.h>

namespace rummage {
namespace {

// With every module installed, each slot that a host declares is filled by its feature, or is named by its host as
// one that is left empty on purpose.
TEST(Slots, EveryDeclaredSlotIsFilledOrLeftEmptyOnPurpose)
{
    Driver game({.profile = PlayerAtLevel(110), .config = EveryFeatureOn()});
    game.Home();
    std::vector<std::string> unfilled;
    for (const auto& [list, slot] : SlotNames::Unfilled())
        unfilled.push_back(fmt::format("{} \"{}\"", list, slot));
    EXPECT_THAT(unfilled, testing::IsEmpty()) << "filled by nothing and not left empty by its host";
    EXPECT_TRUE(SlotNames::CheckAll());
}

} // namespace
} // namespace rummage
