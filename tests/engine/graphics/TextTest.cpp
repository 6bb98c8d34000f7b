/*
 * Checks how text is split into lines, measured, shrunk to a box, searched for links, styled and
 * cleaned of characters that cannot be drawn. Line breaking and tags are tested on ShapedText
 * alone, whose glyphs are turned back into a string for comparison. The other tests put a Text
 * component under the fixture's root and compare its measurements with one another, so few
 * expectations depend on exact font metrics.
 */
#include "engine/graphics/Text.h"

#include "engine/graphics/text/Font.h"
#include "engine/templates/Templates.h"
#include "engine/values/Strings.h"
#include "tests/support/EngineTest.h"

namespace rummage {
namespace {

class TextTest : public EngineTest {
protected:
    Text& Label(Vec2 size, std::string words)
    {
        // Both anchors sit at the parent's centre, so the size set next is the label's own and
        // doesn't stretch with the root.
        Text& text = root().AddChild("Label").Add<Text>();
        text.rectTransform().setAnchors(Vec2(0.5f), Vec2(0.5f));
        text.rectTransform().setSize(size);
        text.setText(std::move(words));
        return text;
    }

    /// The lines at the width of `ruler`, parted by bars, with each picture's name in brackets.
    static std::string Broken(std::string_view text, std::string_view ruler, bool readTags = true)
    {
        const ShapedText shaped(text, Font::Black(), readTags);
        std::vector<std::string> lines;
        // The ruler is shaped in the same font and broken at a width it cannot reach, which yields
        // its natural width. That width is then the limit for the text, so words exactly as wide
        // as the ruler must still fit.
        for (const auto& line : shaped.Break(ShapedText(ruler, Font::Black(), true).Break(1e6f).width).lines) {
            std::string& words = lines.emplace_back();
            // A line is a half-open range of glyph indices: `end` is one past its last glyph.
            for (const auto& glyph : shaped.glyphs().subspan(line.begin, line.end - line.begin)) {
                if (glyph.character.picture.empty())
                    Utf8::Append(words, glyph.character.code);
                else
                    words += "[" + glyph.character.picture + "]";
            }
        }
        return Join(lines, "|");
    }
};

TEST_F(TextTest, LinesBreakWhereAReaderExpects)
{
    // Spaces at a break belong to neither line, however many there are. An empty line survives as
    // nothing between two bars. A word wider than the ruler is cut, "00000" into 2, 2 and 1
    // characters, and even a ruler of no width leaves one character to a line.
    const char* const cases[][3]{
        {"one two  three", "one two", "one two|three"},
        {"a\n\nb", "wide enough", "a||b"},
        {"well-known", "known", "well-|known"},
        {"go on !", "go on", "go on|!"},
        {"go on<NOBR> !</NOBR>", "go on", "go|on !"},
        {"00000", "00", "00|00|0"},
        {"ab", "", "a|b"},
    };
    for (const auto& [text, ruler, lines] : cases)
        EXPECT_EQ(Broken(text, ruler), lines);
}

TEST_F(TextTest, BalancingLeavesNoWordAlone)
{
    const ShapedText shaped("00 00 00 00 00 00", Font::Black(), true);
    // Half a unit less than the full width forces a second line. Filling the first line greedily
    // would leave one "00" below five; balanced, both hold three and are equally wide.
    const ShapedText::Lines balanced = shaped.Balance(shaped.Break(shaped.Break(1e6f).width - 0.5f));
    ASSERT_EQ(balanced.lines.size(), 2u);
    EXPECT_FLOAT_EQ(balanced.lines[0].width, balanced.lines[1].width);
}

TEST_F(TextTest, TagsAndEmojiAreReadAndAnythingElseIsShown)
{
    const std::string wide(60, 'W');
    // A surplus closing tag vanishes, while an unknown tag, a colour that isn't hexadecimal and an
    // unclosed sprite stay as typed.
    const char* const cases[][2]{
        {"<color=#ff0010>a</color></color><u color=#ffffff>b</u>", "ab"},
        {"<sprite=\"Coin\" index=1>900", "[Coin]900"},
        {"1 < 2 <3 <b> <color=red> <sprite=\"", "1 < 2 <3 <b> <color=red> <sprite=\""},
        {"ñ❤️👩🏽‍🚀🇪🇸🍎🍎",
            "ñ[emoji:❤️][emoji:👩🏽‍🚀][emoji:🇪🇸][emoji:🍎][emoji:🍎]"},
    };
    for (const auto& [text, shown] : cases)
        EXPECT_EQ(Broken(text, wide), shown);
    EXPECT_EQ(Broken("<u>me", wide, false), "<u>me");
}

TEST_F(TextTest, ShrinksToItsBoxAndSaysWhenItCannot)
{
    Text& text = Label({300, 60}, "Play");
    EXPECT_EQ(text.fittedFontSize(), text.fontSize());

    text.setText("Enhorabuena, campeona");
    EXPECT_LT(text.fittedFontSize(), text.fontSize());
    EXPECT_FALSE(text.overflows());

    // Too narrow for the long word even after shrinking, despite the ample height.
    text.rectTransform().setSize({60, 600});
    EXPECT_TRUE(text.overflows());

    text.rectTransform().setSize(text.PreferredSize(400));
    EXPECT_EQ(text.fittedFontSize(), text.fontSize());
}

TEST_F(TextTest, FindsTheLinkUnderAPoint)
{
    Text& text = Label({1000, 100}, "<link>Terms</link> and then <link>Terms</link>");
    text.object().setLocalPosition({0, 300, 0});
    // The words are centred on the label, so this lies 20 units inside either end, within a link.
    const float nearEnd = text.preferredWidth() / 2 - 20;
    EXPECT_EQ(text.LinkAt({-nearEnd, 300}), 0);
    EXPECT_EQ(text.LinkAt({nearEnd, 300}), 1);
    EXPECT_EQ(text.LinkAt({0, 300}), std::nullopt);
    // The label spans 250 to 350 vertically, so the right x alone is not enough.
    EXPECT_EQ(text.LinkAt({nearEnd, 0}), std::nullopt);
}

TEST_F(TextTest, AStyleLaidOverALabelChangesItsSizeAndFace)
{
    Text& label = Label(Vec2(1000, 200), "Wonderful");
    const float black = label.preferredWidth();
    label.ApplyStyle("light");
    EXPECT_EQ(label.fontSize(), 44.f);
    // Were only the size changed, the width would scale by exactly 44/48.
    EXPECT_GT(std::abs(label.preferredWidth() - black * 44 / 48), 1) << "light words are bold, not black";

    AddAsset("Templates/OtherFace.xml", "<Text text='Wonderful' font='Lato-Black.ttf'/>");
    Text& other = *Templates::Instantiate<Text>("OtherFace", root());
    EXPECT_GT(std::abs(other.preferredWidth() - black), 1) << "another face measures otherwise";
    other.setText("Wonderful \u540d\u524d");
    // The whole text falls back, not just the two missing characters; otherwise "Wonderful" would
    // keep the other face's width.
    EXPECT_EQ(other.preferredWidth(), Label(Vec2(1000, 200), other.text()).preferredWidth())
        << "a face that lacks a character gives way to the game's own";

    // Must exist before the two failures below, the unknown font and the unknown style, which it
    // counts.
    ExpectedErrors errors;
    AddAsset("Templates/NoFace.xml", "<Text text='Wonderful' font='Nothing.otf'/>");
    EXPECT_EQ(Templates::Instantiate<Text>("NoFace", root())->preferredWidth(), black) << "it keeps the game's own";
    label.ApplyStyle("noSuchStyle");
    EXPECT_EQ(errors.all().size(), 2u);
}

TEST_F(TextTest, WhatNoFontCanDrawIsReplacedAndEmojiStay)
{
    const Text& label = Label(Vec2(400, 100), "");
    const char* const cases[][2]{
        {"Toy Box", "Toy Box"},
        {"caf\u00e9 \u00f1", "caf\u00e9 \u00f1"},
        {"\u0f40\u0f41 team", "?? team"},
        {"love \u2764\ufe0f", "love \u2764\ufe0f"},
        {"\U0001F600 and \U0001F469\u200D\U0001F680", "\U0001F600 and \U0001F469\u200D\U0001F680"},
        {"\xFF bad", "? bad"},
        {"", ""},
    };
    for (const auto& [typed, shown] : cases)
        EXPECT_EQ(label.ReplaceAllMissingCharacters(typed, U'?'), shown) << typed;
}

} // namespace
} // namespace rummage
