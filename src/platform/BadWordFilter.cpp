/*
 * Looks for listed words in a text by cutting it into lower-case words and comparing these with
 * the entries for the requested languages. The search runs twice, first with digits and signs as
 * word breaks and then with some of them read as letters, and ends at the first hit. The lists are
 * parsed once, when the filter is made.
 */
#include "platform/BadWordFilter.h"

#include "engine/core/Assets.h"
#include "engine/values/Json.h"
#include "engine/values/Strings.h"

#include <algorithm>

namespace rummage {
namespace {

// Paired by position, so both strings must keep the same length and order: '3' at index 2 turns
// into 'e' at index 2.
constexpr std::u32string_view DISGUISES = U"013457@$áéíóú";
constexpr std::u32string_view DISGUISED = U"oieastasaeiou";

bool IsLetter(char32_t character)
{
    return (character >= U'a' && character <= U'z') || character >= U'À';
}

/// The text's words in lower case, with each run of single letters joined into one.
std::vector<std::string> WordsOf(std::string_view text, bool seesThroughDisguises)
{
    std::u32string plain = Utf8::Decode(ToLower(text));
    for (char32_t& character : plain) {
        if (const size_t at = DISGUISES.find(character); seesThroughDisguises && at != DISGUISES.npos)
            character = DISGUISED[at];
        else if (!IsLetter(character))
            character = U' ';
    }
    std::vector<std::string> words;
    bool isSpelling = false;
    for (std::string& word : SplitTrimmed(Utf8::Encode(plain), ' ')) {
        const bool isSingle = Utf8::Length(word) == 1;
        // "b a d" becomes "bad", while "a b cat" becomes "ab" and "cat". The flag is set only
        // after a word has been pushed, so back() has one to extend.
        if (isSingle && isSpelling)
            words.back() += word;
        else
            words.push_back(std::move(word));
        isSpelling = isSingle;
    }
    return words;
}

// The word arrives in lower case but the entry is compared as written, so entries have to be in
// lower case to match.
bool Matches(std::string_view word, std::string_view entry)
{
    return entry.starts_with('*') ? Contains(word, entry.substr(1)) : word == entry;
}

class WordListFilter final : public BadWordFilter {
public:
    bool Contains(std::string_view text, std::span<const std::string_view> languages) const override
    {
        // A digit may be a letter in disguise, or just a digit beside the word.
        for (const bool seesThroughDisguises : {false, true}) {
            // "bad1" gives "bad" in the first pass and "badi" in the second; "b4d" gives "bad"
            // only in the second.
            for (const std::string& word : WordsOf(text, seesThroughDisguises)) {
                if (std::ranges::any_of(languages, [&](std::string_view language) { return IsListed(word, language); }))
                    return true;
            }
        }
        return false;
    }

private:
    bool IsListed(std::string_view word, std::string_view language) const
    {
        return std::ranges::any_of(
            m_lists[language].items(), [word](const Json& entry) { return Matches(word, entry.asString()); });
    }

    Json m_lists = Json::Parse(Assets::Read("JSON/BadWords.json").value_or("{}"));
};

} // namespace

std::unique_ptr<BadWordFilter> BadWordFilter::MakeStandIn()
{
    return std::make_unique<WordListFilter>();
}

} // namespace rummage
