/*
 * Builds object trees from XML held in memory and checks what comes out of them. A template names
 * pieces, a piece fills in its parameters, repeats, conditions and slot, and a theme supplies
 * styles and constants. Assets have to be added, and component types registered, before the call
 * to Instantiate that uses them. Faulty templates must report an error that tells the writer where
 * to look.
 */
#include "engine/templates/Templates.h"
#include "engine/templates/Components.h"
#include "engine/templates/Properties.h"
#include "tests/support/EngineTest.h"

namespace rummage {
namespace {

// The initial values stand for attributes that the XML leaves out.
struct Dial : Component {
    void ReadProperties(Properties& properties) override
    {
        properties.Read("turns", turns);
        properties.Read("shade", shade);
    }

    int turns = 0;
    Color shade = WHITE;
};

class TemplatesTest : public EngineTest {
protected:
    TemplatesTest() { Components::Register<Dial>(); }
};

TEST_F(TemplatesTest, PiecesTakeParametersStylesAndChildren)
{
    AddAsset("Theme.xml",
        R"(<Theme><Constant name="ink" value="#FF0000"/><Style name="wound" turns="9" shade="@ink"/></Theme>)");
    // An empty parameter counts as not given: Small passes turns="" on, so the style's 9 holds,
    // while Big's 3 overrides the style. In the same way an empty lamp fails the condition and
    // leaves the Lamp out. Repeats count from 1, and the Slot marks where Gold goes.
    AddAsset("Pieces/Safe.xml", R"(<Piece dials="1" turns="" lamp="">
        <Object><Dial repeat="${dials}" name="Dial${i}" style="wound" turns="${turns}"/>
            <Object name="Lamp" if="${lamp}"/><Object name="Inside"><Slot/></Object></Object></Piece>)");
    AddAsset("Templates/Bank.xml", R"(<Object>
        <Safe name="Big" dials="2" turns="3" lamp="true" active="false"><Object name="Gold"/></Safe>
        <Safe name="Small"/></Object>)");

    const Ref<Object> bank = Templates::Instantiate("Bank", root());
    EXPECT_EQ(bank->Find("Big/Dial2")->Get<Dial>()->turns, 3);
    EXPECT_EQ(bank->Find("Small/Dial1")->Get<Dial>()->turns, 9);
    EXPECT_EQ(bank->Find("Small/Dial1")->Get<Dial>()->shade, Rgb(0xFF0000));
    EXPECT_EQ(bank->Find("Small/Dial2"), nullptr);
    EXPECT_EQ(bank->Find("Small/Lamp"), nullptr);
    EXPECT_NE(bank->Find("Big/Lamp"), nullptr);
    EXPECT_FALSE(bank->Find("Big/Inside/Gold")->isActiveInHierarchy());
    // A clone must have children of its own; finding the original's Gold in it would mean that the
    // two share one.
    EXPECT_NE(bank->Find("Big")->Clone().Find("Gold"), bank->Find("Gold"));
}

TEST_F(TemplatesTest, AFaultNamesItsFileAndLine)
{
    // Loop and Pool contain each other, so expanding either would never end unless the circle is
    // noticed.
    AddAsset("Pieces/Loop.xml", "<Piece><Object><Pool/></Object></Piece>");
    AddAsset("Pieces/Pool.xml", "<Piece><Loop/></Piece>");
    const std::pair<const char*, const char*> cases[] = {
        {"<Dial turns=\"many\"/>", "Broken0.xml:2: \"turns\""},
        {"<Dial trns=\"1\"/>", "Broken1.xml:2: \"trns\""},
        {"<Dail/>", "Broken2.xml:2: \"Dail\""},
        {"<Dial shade=\"@none\"/>", "Broken3.xml:2: the theme has no constant"},
        {"<Dial turns=3/>", "Broken4.xml:2"},
        {"<Loop/>", "circle"},
    };
    int number = 0;
    for (const auto& [element, message] : cases) {
        const std::string name = "Broken" + std::to_string(number++);
        AddAsset("Templates/" + name + ".xml", std::string("<Object>\n") + element + "\n</Object>");
        // A fresh collector for each case, so a message from an earlier one cannot satisfy this
        // check.
        ExpectedErrors errors;
        Templates::Instantiate(name, root());
        EXPECT_TRUE(errors.Contain(message)) << element;
    }
}

} // namespace
} // namespace rummage
