/*
 * Checks the parts that several debug pages share: a list of dated records that can be sorted, a
 * chooser that turns an event into a time for the clock, and the rows that edit a sale's rewards.
 * Time targets and the reading and writing of rewards are tested as plain functions on values. The
 * controls are then built on a bare screen, stepped so that their options exist, and clicked
 * through the names of their objects.
 */
#include "app/widgets/WidgetsModule.h"
#include "engine/templates/Components.h"
#include "engine/ui/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/values/Json.h"
#include "tests/support/UiTest.h"
#include "tools/debugmenu/controls/DebugValueControl.h"
#include "tools/debugmenu/controls/MinMaxSlider.h"
#include "tools/debugpages/common/DebugDatedList.h"
#include "tools/debugpages/common/DebugEventChooser.h"
#include "tools/debugpages/common/DebugSaleRewardRows.h"

#include <gmock/gmock.h>

namespace rummage {
namespace {

class DebugPagesCommonTest : public UiTest {
protected:
    // Component types are registered before the screen is built, as the rows made by the tests
    // look them up.
    DebugPagesCommonTest()
    {
        InstallWidgets();
        Components::Register<MinMaxSlider>();
        Build("");
    }

    Object& content() { return *root().children().back(); }
    static Toggle& Option(const Object& row, std::string_view name) { return *Ref(Ref(row.Find(name))->Get<Toggle>()); }
    /// The options of the toggle group under `row`, in order, leaving out the hidden model.
    static std::vector<std::string> Options(const Object& row)
    {
        std::vector<std::string> names;
        for (const Object* option : row.children()) {
            if (option->isActive())
                names.push_back(option->name());
        }
        return names;
    }
};

TEST_F(DebugPagesCommonTest, ADatedListSortsItsRecordsReadAfreshAndHandsOnTheIdPicked)
{
    // The records start in neither order, so both sorts have work to do. By date they run 5
    // November, 1 December, 20 December.
    std::vector<DebugDatedList::Record> records{{"winterSale", DateTime(2026, 12, 1)},
        {"autumnSale", DateTime(2026, 12, 20)}, {"springSale", DateTime(2026, 11, 5)}};
    std::string picked = "autumnSale";
    std::vector<std::string> picks;
    DebugDatedList list(DebugDatedList::SortOrder::DATE);
    list.Create(
        content(), [&] { return records; }, [&] { return picked; },
        [&](const std::string& id) {
            picks.push_back(id);
            picked = id;
        });
    Step();
    // This reference is used again after the new sort, so the group's object has to outlive the
    // change of its options.
    Object& group = list.list()->object();
    EXPECT_THAT(Options(group), testing::ElementsAre("Spring Sale", "Winter Sale", "Autumn Sale"));
    EXPECT_TRUE(Option(group, "Autumn Sale").isOn());

    // Dated last but second by name, the new record shows both that the list was read again and
    // that the order is now by name.
    records.push_back({"flashSale", DateTime(2027, 1, 1)});
    Ref(Ref(content().Find("Name"))->Get<Button>())->Click();
    Step();
    EXPECT_EQ(list.sortOrder(), DebugDatedList::SortOrder::NAME);
    EXPECT_THAT(Options(group), testing::ElementsAre("Autumn Sale", "Flash Sale", "Spring Sale", "Winter Sale"))
        << "the records are read again at each sort";
    EXPECT_TRUE(Option(group, "Autumn Sale").isOn()) << "a new order keeps the pick";
    // Filling the list again marks the old pick, and that must not reach the setter as if the
    // player had chosen it.
    EXPECT_TRUE(picks.empty());

    Option(group, "Spring Sale").Click();
    // The option is labelled "Spring Sale", but what is handed on is the record's id.
    EXPECT_EQ(picks, std::vector<std::string>{"springSale"});
    EXPECT_FALSE(Option(group, "Autumn Sale").isOn());
}

TEST_F(DebugPagesCommonTest, AnEventChoiceLandsInsideItsRecordAndNoneOnThePagesDefault)
{
    using Chooser = DebugEventChooser;
    // Starts at 11:00, so an hour before the start is 10:00 on the same day.
    const DateTime first(2026, 12, 10, 11);
    const std::vector<Chooser::Record> records{{"Event #1", "1", first, first.AddDays(3)},
        {"Event #2", "2", DateTime(2026, 12, 20), DateTime(2026, 12, 23)},
        {"Event #2 again", "2", DateTime(2027, 1, 20), DateTime(2027, 1, 23)},
        {"Unnamed", "", DateTime(2027, 2, 1), DateTime(2027, 2, 2)}};
    // A match lands one second after the record's start. Key "2" occurs twice, so LAST gives 20
    // January and FIRST 20 December. An empty key means no event, even though the unnamed record
    // has an empty key too, and an unknown "9" is treated the same way: an hour before the first
    // start, or one second after the first end, 13 December at 11:00:01.
    const struct {
        const char* key;
        Chooser::Default whenNone;
        Chooser::Match match;
        DateTime target;
    } cases[] = {
        {"1", Chooser::Default::BEFORE_FIRST_START, Chooser::Match::LAST, first.AddSeconds(1)},
        {"2", Chooser::Default::BEFORE_FIRST_START, Chooser::Match::LAST, DateTime(2027, 1, 20, 0, 0, 1)},
        {"2", Chooser::Default::BEFORE_FIRST_START, Chooser::Match::FIRST, DateTime(2026, 12, 20, 0, 0, 1)},
        {"", Chooser::Default::BEFORE_FIRST_START, Chooser::Match::LAST, first.AddHours(-1)},
        {"", Chooser::Default::AFTER_FIRST_END, Chooser::Match::LAST, first.AddDays(3).AddSeconds(1)},
        {"9", Chooser::Default::AFTER_FIRST_END, Chooser::Match::LAST, first.AddDays(3).AddSeconds(1)},
    };
    for (const auto& [key, whenNone, match, target] : cases)
        EXPECT_EQ(Chooser::Target(records, key, whenNone, match), target) << "key " << key;
    EXPECT_EQ(Chooser::Target({}, "1", Chooser::Default::BEFORE_FIRST_START, Chooser::Match::LAST), std::nullopt)
        << "an empty schedule leaves the clock alone";

    std::string chosen = "2";
    const DebugTextChoice choice = Chooser::Create(
        content(), records, [&] { return chosen; }, [&](const std::string& key) { chosen = key; });
    Step();
    Object& group = choice.control()->object();
    EXPECT_THAT(Options(group), testing::ElementsAre("None", "Event #1", "Event #2", "Event #2 again", "Unnamed"));
    EXPECT_TRUE(Option(group, "Event #2").isOn());
    Option(group, "None").Click();
    // "None" is stored as an empty key, the same value that makes Target use the page's default.
    EXPECT_EQ(chosen, "");
}

TEST_F(DebugPagesCommonTest, SaleRewardsReadAsWrittenKeepTheLastOfAKindAndWriteOnlyWhatIsAboveZero)
{
    // Covers each way an entry can be lost: coins stand twice and end at 250, not at the sum 350;
    // the card pack has no row; and the magnet's 0 is read but not written back.
    const Json written = Json::Parse(R"([{"type":"coins","amount":100},{"type":"cardPackX2","amount":1},
        {"type":"coins","amount":250},{"type":"unlimitedLives","amount":120},{"type":"magnet","amount":0}])");
    DebugSaleRewardRows::Amounts amounts = DebugSaleRewardRows::Parse(written);
    EXPECT_EQ(amounts, (DebugSaleRewardRows::Amounts{250, 0, 0, 0, 0, 0, 0, 0, 120, 0, 0}))
        << "the later coins win and the card pack is no kind of the editor";
    EXPECT_EQ(DebugSaleRewardRows::Serialize(amounts),
        Json::Parse(R"([{"type":"coins","amount":250},{"type":"unlimitedLives","amount":120}])"));

    // Every kind's text reads back as that kind, so that what the editor writes is what the sale grants.
    DebugSaleRewardRows::Amounts all{};
    // Each kind gets its own number from 1 up. Two kinds swapped would then differ, and none is 0,
    // which writing would leave out.
    for (size_t i = 0; i < all.size(); ++i)
        all[i] = static_cast<int>(i) + 1;
    EXPECT_EQ(DebugSaleRewardRows::Parse(DebugSaleRewardRows::Serialize(all)), all);
    for (const DebugSaleRewardRows::Row& row : DebugSaleRewardRows::ROWS)
        EXPECT_EQ(Reward::ParseType(row.typeText), row.type) << row.typeText;

    // The rows stand in four cards and write their own amount.
    DebugSaleRewardRows::CreateRows(content(), amounts);
    Step();
    std::vector<std::string> rows;
    for (const Object* row : content().children())
        rows.push_back(row->name());
    // A spacer stands between two cards, so three of them make four cards.
    EXPECT_EQ(std::ranges::count(rows, std::string("Spacer")), 3);
    DebugValueControl& magnet = *Ref(Ref(content().Find("Magnet"))->Get<DebugValueControl>());
    DebugValueControl& doubleWeekly = *Ref(Ref(content().Find("Double Weekly"))->Get<DebugValueControl>());
    // The ends of a card are rounded, so a row must know its place: Magnet is inside its card,
    // Double Weekly is a card of one and so both top and bottom, and Freeze Time closes its card.
    EXPECT_FALSE(magnet.isTop() || magnet.isBottom());
    EXPECT_TRUE(doubleWeekly.isTop() && doubleWeekly.isBottom());
    EXPECT_TRUE(Ref(Ref(content().Find("Freeze Time"))->Get<DebugValueControl>())->isBottom());
}

} // namespace
} // namespace rummage
