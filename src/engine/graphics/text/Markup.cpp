/*
 * Walks the decoded text once and gives one styled character for each thing to be shown. At each
 * place a tag is tried first, then an emoji, and failing both the character is taken as it is.
 * Tags give no character, except a sprite; the others change the current colour, link and flags,
 * which Emit copies into the characters that follow.
 */
#include "engine/graphics/text/Markup.h"

#include "engine/graphics/text/Font.h"
#include "engine/values/Strings.h"

namespace rummage {
namespace {

constexpr char32_t JOINER = 0x200D;
constexpr char32_t AS_EMOJI = 0xFE0F;
constexpr char32_t KEYCAP = 0x20E3;
constexpr char32_t FIRST_SYMBOL = 0x2300;

bool IsFlagLetter(char32_t code)
{
    return code >= 0x1F1E6 && code <= 0x1F1FF;
}

bool ExtendsEmoji(char32_t previous, char32_t code)
{
    const bool isSkinTone = code >= 0x1F3FB && code <= 0x1F3FF, isTag = code >= 0xE0020 && code <= 0xE007F;
    return previous == JOINER || code == JOINER || code == AS_EMOJI || code == KEYCAP || isSkinTone || isTag;
}

class Parser {
public:
    Parser(std::string_view text, const Font& font) : m_text(Utf8::Decode(text)), m_font(font) { }

    std::vector<StyledCharacter> Parse(bool readTags)
    {
        while (m_at < m_text.size()) {
            if (!(readTags && TakeTag()) && !TakeEmoji())
                Emit(m_text[m_at++]);
        }
        return std::move(m_characters);
    }

private:
    void Emit(char32_t code, std::string picture = {})
    {
        // Dropping it makes a CR LF pair a single line feed. The result can thus be shorter than
        // the text, and indexes into one do not fit the other.
        if (code == '\r')
            return;
        const auto color = m_colors.empty() ? std::nullopt : std::optional(m_colors.back());
        m_characters.push_back(
            {code == '\t' ? U' ' : code, std::move(picture), color, m_link, m_isUnderlined, m_isUnbreakable});
    }

    bool TakeTag()
    {
        const size_t end = m_text[m_at] == '<' ? m_text.find('>', m_at) : m_text.npos;
        // A tag that Apply refuses leaves m_at on the bracket, so it is then shown as written.
        if (end == m_text.npos || !Apply(Utf8::Encode(m_text.substr(m_at + 1, end - m_at - 1))))
            return false;
        m_at = end + 1;
        return true;
    }

    bool Apply(std::string_view tag)
    {
        const bool opens = !tag.starts_with('/');
        tag.remove_prefix(opens ? 0 : 1);
        const std::string name = ToLower(tag.substr(0, tag.find_first_of("= ")));
        // For color=#ff0000 the argument is #ff0000; for a bare u the minimum stops at the end and
        // leaves it empty.
        const std::string_view argument = tag.substr(std::min(name.size() + 1, tag.size()));
        if (name == "color")
            return ApplyColor(opens, argument);
        if (name == "sprite")
            return opens && ApplySprite(argument);
        if (name == "u")
            m_isUnderlined = opens;
        else if (name == "nobr")
            m_isUnbreakable = opens;
        else if (name == "link")
            m_link = opens ? std::optional(m_linkCount++) : std::nullopt;
        else
            return false;
        return true;
    }

    bool ApplyColor(bool opens, std::string_view argument)
    {
        if (!opens) {
            if (!m_colors.empty())
                m_colors.pop_back();
            return true;
        }
        const std::optional<Color> color = ParseColor(argument);
        if (color)
            m_colors.push_back(*color);
        return color.has_value();
    }

    bool ApplySprite(std::string_view argument)
    {
        const size_t end = argument.starts_with('"') ? argument.find('"', 1) : argument.npos;
        // M is an ordinary letter, so a picture wraps like part of a word; ShapedText puts the
        // picture's advance in place of the letter's.
        if (end != argument.npos)
            Emit(U'M', std::string(argument.substr(1, end - 1)));
        return end != argument.npos;
    }

    bool TakeEmoji()
    {
        const char32_t first = m_text[m_at], second = m_at + 1 < m_text.size() ? m_text[m_at + 1] : 0;
        // Below FIRST_SYMBOL, or where the text's font has the glyph, a character stays text
        // unless AS_EMOJI follows: a plain 1 is a digit, while 1, AS_EMOJI, KEYCAP goes on to be
        // looked up.
        if (second != AS_EMOJI && (first < FIRST_SYMBOL || m_font.Has(first)))
            return false;
        // Two flag letters make one flag, so of four in a row the first two are tried together and
        // the other two wait for the next turn.
        size_t end = m_at + (IsFlagLetter(first) && IsFlagLetter(second) ? 2 : 1);
        while (end < m_text.size() && ExtendsEmoji(m_text[end - 1], m_text[end]))
            ++end;
        // A sequence that the font does not know is shown as its parts.
        for (; end > m_at; --end) {
            const std::string sequence = Utf8::Encode(m_text.substr(m_at, end - m_at));
            if (Emoji::Find(sequence)) {
                Emit(U'M', "emoji:" + sequence);
                m_at = end;
                return true;
            }
        }
        return false;
    }

    std::u32string m_text;
    const Font& m_font;
    size_t m_at = 0;
    std::vector<StyledCharacter> m_characters;
    std::vector<Color> m_colors;
    std::optional<int> m_link;
    int m_linkCount = 0;
    bool m_isUnderlined = false;
    bool m_isUnbreakable = false;
};

} // namespace

std::vector<StyledCharacter> ParseMarkup(std::string_view text, const Font& font, bool readTags)
{
    return Parser(text, font).Parse(readTags);
}

} // namespace rummage
