/*
 * Checks that segmented sales survive being written to text and read back, and how the reader
 * treats text with missing or broken parts.
 */
#include "features/sales/storesales/segmented/SegmentedSalesRemote.h"

#include <gtest/gtest.h>

namespace rummage {
namespace {

TEST(SegmentedSalesRemote, ReadsBackWhatItWritesAndRefusesATextWhoseTopIsNoObject)
{
    SegmentedSaleEntry entry;
    entry.lastLevelPopupShown = 12;
    entry.data.id = "spring";
    entry.data.endTime = DateTime(2027, 3, 1, 11);
    entry.data.rewards = Json::Parse(R"([{"type":"coins","amount":300}])");
    const std::vector<SegmentedSaleEntry> read
        = SegmentedSalesRemote::Deserialize(SegmentedSalesRemote::Serialize({entry}));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0].lastLevelPopupShown, 12);
    EXPECT_EQ(read[0].data.id, "spring");
    EXPECT_EQ(read[0].data.endTime, entry.data.endTime);
    EXPECT_EQ(read[0].data.rewards, entry.data.rewards);

    EXPECT_TRUE(SegmentedSalesRemote::Deserialize(R"({"other":1})").empty()) << "no list is an empty one";
    // An entry without fields takes the defaults, and a missing popup interval has to mean that
    // the popup does not open by itself.
    EXPECT_EQ(SegmentedSalesRemote::Deserialize(R"({"segmentedSales":[{}]})")[0].data.autoOpenPopupEveryXLevel,
        SegmentedSaleData::NEVER_AUTO_OPEN);
    // The last text starts as an object but is cut short, so it fails as JSON before its top is
    // looked at.
    for (const char* text : {"plainword", "[]", R"("text")", "{\"segmentedSales\":"})
        EXPECT_THROW(SegmentedSalesRemote::Deserialize(text), JsonError) << text;
}

} // namespace
} // namespace rummage
