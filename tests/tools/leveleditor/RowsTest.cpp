/*
 * Checks the limits and rules of single board and goal rows, and the button that asks a service
 * for a complexity score. Row tests load a section with made-up items, act on its first row, and
 * read the outcome from the row, from the section's Save or from what is visible. Score tests
 * parse replies directly first, then send a real request through the game's network with an
 * interceptor supplying the answer.
 */
#include "server/InProcessTransport.h"
#include "tests/tools/leveleditor/LevelEditorTest.h"
#include "tools/leveleditor/screen/LevelEditorComplexityButton.h"
#include "tools/leveleditor/sections/BoardEditor.h"
#include "tools/leveleditor/sections/GoalsEditor.h"

namespace rummage {
namespace {

class Rows : public LevelEditorTest {
protected:
    // Loads the board with one "book" row and sets the snap step after that. Each call replaces
    // the board's items, so take a new reference for each case instead of keeping an earlier one.
    ItemRowEditor& BoardRow(int count, int snap)
    {
        auto& board = *screen().object().GetInChildren<BoardEditor>();
        board.Load({{{.id = "book", .count = count}}});
        board.setSnap(snap);
        return *board.rows().front();
    }
};

TEST_F(Rows, CountsMoveByTheStepWithinTheirLimits)
{
    struct Case {
        int count;
        int snap;
        std::function<void(ItemRowEditor&)> act;
        int expected;
    };
    // Steps land on multiples of the snap: 4 plus 3 gives 6, not 7. The ceiling is 999, and
    // buttons or typing go no lower than one step, so a typed 0 becomes 3, or 1 with a snap of 1.
    // Text that is not a number changes nothing. The last two cases do nothing after loading: Load
    // itself cuts 1000 to 999 and raises -5 to 0, not to the step.
    const Case cases[] = {
        {4, 3, [](ItemRowEditor& row) { row.Plus(3); }, 6},
        {3, 3, [](ItemRowEditor& row) { row.Minus(3); }, 3},
        {998, 3, [](ItemRowEditor& row) { row.Plus(3); }, 999},
        {6, 3, [](ItemRowEditor& row) { row.TypeCount("1000"); }, 999},
        {6, 3, [](ItemRowEditor& row) { row.TypeCount("0"); }, 3},
        {6, 3, [](ItemRowEditor& row) { row.TypeCount("12a"); }, 6},
        {6, 1, [](ItemRowEditor& row) { row.TypeCount("0"); }, 1},
        {1000, 3, [](ItemRowEditor&) {}, 999},
        {-5, 3, [](ItemRowEditor&) {}, 0},
    };
    for (const Case& each : cases) {
        ItemRowEditor& row = BoardRow(each.count, each.snap);
        each.act(row);
        EXPECT_EQ(row.count(), each.expected) << "from " << each.count << " by " << each.snap;
    }
}

TEST_F(Rows, ABoardRowKeepsItsContainerUntilItsItemChanges)
{
    auto& board = *screen().object().GetInChildren<BoardEditor>();
    board.Load({{{.id = "book", .count = 3, .container = ItemContainer::MYSTERY_BOX_2}}});
    game.Step();
    // A board row does not show its container or modifier, yet it must carry the loaded container
    // through to Save, or saving would lose it.
    EXPECT_FALSE(game.IsVisible("Container/book/ContainerEditor"));
    EXPECT_FALSE(game.IsVisible("Container/book/ModifierEditor"));
    EXPECT_EQ(board.Save().items.front().container, ItemContainer::MYSTERY_BOX_2);
    // Choosing "?" keeps the container, whereas "die" below resets it to NONE. The count of 3
    // survives both choices.
    board.rows().front()->ChooseItem("?");
    EXPECT_EQ(board.Save().items.front().container, ItemContainer::MYSTERY_BOX_2);
    board.rows().front()->ChooseItem("die");
    EXPECT_EQ(board.Save().items.front().container, ItemContainer::NONE);
    EXPECT_EQ(board.Save().items.front().count, 3);
}

TEST_F(Rows, AGoalRowHoldsAtMostNinetyNineAndTheSectionSixRows)
{
    auto& goals = *screen().object().GetInChildren<GoalsEditor>();
    GoalsProperties six;
    // 150 is above the goal limit, so loading has to cut it to 99. Six rows fill the section,
    // which hides the add button.
    for (const char* id : {"book", "die", "brick", "ring", "potion", "diamond"})
        six.items.push_back({.id = id, .count = 150});
    goals.Load(six);
    EXPECT_EQ(goals.rows().front()->count(), 99);
    EXPECT_FALSE(game.IsVisible("ItemsContainer/AddItemButton"));
    // Down to one row, the section has room again, and the button is back after one frame.
    goals.Load({{{.id = "book"}}});
    game.Step();
    EXPECT_TRUE(game.IsVisible("ItemsContainer/AddItemButton"));
}

TEST_F(Rows, TheDesignerScoreIsAWholeNumberFromOneToNine)
{
    auto& button = *screen().Find<LevelEditorComplexityButton>("ComplexityButton");
    // An empty score means the reply must be refused. Scores are cut to 1 through 9 and lose their
    // fraction: 0 gives 1, 14 gives 9, and 6.8 gives 6, not 7. A reply without "complexity" is
    // refused even when it has a designer score, as are an array and empty text.
    const std::pair<const char*, std::optional<int>> replies[] = {
        {R"({"complexity": 3.2, "designer_score": 0})", 1},
        {R"({"complexity": 3, "designer_score": 14})", 9},
        {R"({"complexity": 3, "designer_score": 6.8})", 6},
        {R"({"designer_score": 4})", std::nullopt},
        {R"([4])", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& [reply, score] : replies) {
        EXPECT_EQ(button.ParseResponse(reply), score.has_value()) << reply;
        // The button's score is compared just for accepted replies; a refused one makes no promise
        // about it.
        if (score) {
            EXPECT_EQ(button.complexity(), *score) << reply;
        }
    }
}

TEST_F(Rows, TheComplexityButtonShowsTheServiceScoreOfTheLevelAsSent)
{
    constexpr std::string_view PATH = "/complexity";
    // Set through the class before the tap, because the request needs both the address and the
    // key.
    LevelEditorComplexityButton::UseService("http://127.0.0.1:9/complexity", "designers-key");
    std::string reply = R"({"complexity": 4.1, "designer_score": 6.8})";
    // The reply is captured by reference, so clearing it later turns the next answer into a status
    // 500. Returning nullopt for another path leaves that request to the transport.
    game.network().setInterceptor([&reply, PATH](std::string_view path) -> std::optional<HttpResponse> {
        if (path != PATH)
            return std::nullopt;
        return reply.empty() ? HttpResponse{.status = 500} : HttpResponse{.status = 200, .body = reply};
    });
    game.Tap("ComplexityButton");
    // The answer arrives after the tap has returned, so the test waits for the text. 6.8 is shown
    // as 6.
    game.WaitFor("the score", [this] { return game.TextOf("ComplexityButton/ComplexityText") == "6"; });
    const auto& sent = game.network().log().back().request;
    EXPECT_EQ(sent.method, "POST");
    EXPECT_EQ(Json::Parse(sent.body)["mode"].asString(), "aggregate");
    // Parsing the sent level back and comparing it with the editor's shows that the request lost
    // nothing on the way.
    EXPECT_EQ(LevelProperties::FromJson(Json::Parse(sent.body)["level"]), editor().level());
    EXPECT_NE(std::ranges::find(sent.headers, std::pair<std::string, std::string>("X-API-Key", "designers-key")),
        sent.headers.end());

    // An edit validates again, which clears the score; a failed request shows none.
    screen().object().GetInChildren<GoalsEditor>()->rows().front()->Plus(3);
    EXPECT_EQ(game.TextOf("ComplexityButton/ComplexityText"), "-");
    reply.clear();
    game.Tap("ComplexityButton");
    // A fixed wait, because the text is "-" already and waiting for it would end before the failed
    // answer came in.
    game.Wait(1);
    EXPECT_EQ(game.TextOf("ComplexityButton/ComplexityText"), "-");
}

} // namespace
} // namespace rummage
