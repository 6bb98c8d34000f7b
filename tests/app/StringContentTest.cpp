// Holds the string files of every module against each other.
#include "app/strings/StringManager.h"
#include "base/JSONUtils.h"
#include "engine/core/Assets.h"
#include "engine/values/Strings.h"
#include "tests/support/EngineTest.h"

#include <set>

namespace rummage {
namespace {

using StringContentTest = EngineTest;
using Texts = std::map<std::string, std::string>;

// Gathers one language's texts from each location that holds one of its listed files, since
// several modules may carry a share of the same file. An id may come up again as long as its text
// is identical. The EXPECT checks let the reading go on after a failure.
Texts ReadEveryShare(const Json& language)
{
    Texts texts;
    for (const Json& file : language["files"].items()) {
        for (const auto& path : Assets::Locate(file.asString())) {
            SCOPED_TRACE(path.string());
            const Json share = Json::Parse(Assets::ReadAt(path).value());
            for (const auto& [id, text] : share.members()) {
                EXPECT_TRUE(text.isString() && !IsBlank(text.asString())) << id << " has no text";
                // emplace keeps the text stored first, so a repeated id is compared with that one,
                // while a new id is compared with itself and passes.
                const auto earlier = texts.emplace(id, text.asString()).first;
                EXPECT_EQ(earlier->second, text.asString()) << "two modules disagree on " << id;
            }
        }
    }
    return texts;
}

/// The argument numbers that a text uses.
std::set<int> PlaceholdersOf(std::string_view text)
{
    std::set<int> numbers;
    // Doubled opening braces are escapes and must go first: "{1}/{0} {{0}}" turns into "{1}/{0}
    // 0}}", which yields just 0 and 1.
    const std::string plain = Replace(text, "{{", "");
    // The number ends at a comma, colon or closing brace, so "{0:02}" gives 0; a placeholder that
    // is no number counts as -1.
    for (size_t at = plain.find('{'); at != plain.npos; at = plain.find('{', at + 1))
        numbers.insert(ParseInt(plain.substr(at + 1, plain.find_first_of(",:}", at) - at - 1)).value_or(-1));
    return numbers;
}

TEST_F(StringContentTest, EveryLanguageHasTheSameIdsAndPlaceholders)
{
    const Json languages = JSONUtils::LoadResource(StringManager::PATH)["languages"];
    ASSERT_GE(languages.size(), 2u);
    const Texts reference = ReadEveryShare(languages[0]);
    ASSERT_FALSE(reference.empty());

    for (const Json& language : languages.items().subspan(1)) {
        SCOPED_TRACE(language["id"].asString());
        Texts texts = ReadEveryShare(language);
        for (const auto& [id, text] : reference) {
            // extract takes the id out of this language's texts, so whatever remains after the
            // loop has no counterpart in the first language.
            if (const auto translation = texts.extract(id))
                EXPECT_EQ(PlaceholdersOf(translation.mapped()), PlaceholdersOf(text)) << id;
            else
                ADD_FAILURE() << id << " is not translated";
        }
        for (const auto& [id, text] : texts)
            ADD_FAILURE() << id << " is missing from the first language";
    }
}

} // namespace
} // namespace rummage
