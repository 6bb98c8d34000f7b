/*
 * Passes a text through up to three steps in a fixed order: a refusal of characters beyond the
 * basic plane, a report of watched words to analytics, and a search by the bad word filter. The
 * filter's languages are worked out anew for each call from the profile's settings, so a change of
 * language counts from the next check on. The watched words come from a JSON resource through
 * Load; until that has run, the list is empty and nothing is reported.
 */
#include "social/Censorship.h"

#include "analytics/AnalyticsManager.h"
#include "base/JSONUtils.h"
#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/values/Strings.h"
#include "platform/BadWordFilter.h"
#include "profile/Profile.h"
#include "profile/core/ProfileSettings.h"

#include <algorithm>

namespace rummage {
namespace {

constexpr const char* JSON_PATH = "JSON/Censorship.json";
constexpr size_t MAX_REPORTED_UTF16_UNITS = 255;

// Only the two letters before the separator are compared, so the mix of "_" and "-" makes no
// difference.
constexpr std::pair<std::string_view, std::string_view> LOCALE_TO_LANGUAGE_TABLE[]
    = {{"en_US", "english"}, {"cs_CZ", "czech"}, {"da_DK", "danish"}, {"de_DE", "german"}, {"el_GR", "greek"},
        {"es_ES", "spanish"}, {"fi-FI", "finnish"}, {"fr_FR", "french"}, {"hi-IN", "hindi"}, {"hu_HU", "hungarian"},
        {"it_IT", "italian"}, {"ja_JA", "japanese"}, {"ko-KR", "korean"}, {"nl-NL", "dutch"}, {"nb_NO", "norwegian"},
        {"pl-PL", "polish"}, {"pt_BR", "portuguese"}, {"ru_RU", "russian"}, {"sv-SE", "swedish"}, {"th_TH", "thai"},
        {"tr-TR", "turkish"}, {"vi-VN", "vietnamese"}, {"zh-CN", "chinese"}, {"ar_SA", "arabic"}, {"fa-IR", "persian"}};

PerRun<Censorship> s_instance;

/// Most emoji lie beyond the basic plane, and take two UTF-16 units.
bool IsBeyondBasicPlane(char32_t character)
{
    return character > 0xFFFF;
}

// Cuts between whole characters, so no surrogate pair is split: after 254 units an emoji would
// make 256, which is over 255, and the cut ends at 254.
std::string CutForReport(std::string_view text)
{
    std::string cut;
    size_t units = 0;
    for (const char32_t character : Utf8::Decode(text)) {
        units += IsBeyondBasicPlane(character) ? 2 : 1;
        if (units > MAX_REPORTED_UTF16_UNITS)
            break;
        Utf8::Append(cut, character);
    }
    return cut;
}

// English is there for everyone and the player's language joins it: "de" gives english and german,
// while "en", or an id that the table lacks, gives english alone. The views point at string
// literals, so they stay valid after the return.
std::vector<std::string_view> FilterLanguages(bool isNickname)
{
    // The game's own language ids name no region.
    const std::string chosen = Profile::instance().settings().general.language.substr(0, 2);
    std::vector<std::string_view> languages{"english"};
    for (const auto& [id, language] : LOCALE_TO_LANGUAGE_TABLE) {
        if (id.substr(0, 2) == chosen && language != languages.front())
            languages.push_back(language);
    }
    if (isNickname)
        languages.push_back("nicknames");
    return languages;
}

} // namespace

Censorship& Censorship::instance()
{
    return *s_instance;
}

// OnLoaded is raised only when the whole list was read. A null resource or a JsonError ends the
// load without it, and words added before the error stay. Each call appends to the list.
void Censorship::Load()
{
    try {
        const Json file = JSONUtils::LoadResource(JSON_PATH);
        if (file.isNull())
            return;
        for (const Json& word : file["words_tracking"].items())
            m_wordsTracking.push_back(word.asString());
    } catch (const JsonError& error) {
        return Log::Error("[Censorship] {}", error.what());
    }
    OnLoaded.Raise();
}

bool Censorship::IsValidText(std::string_view text, bool isNickname, bool allowEmoji, bool checkWordsTracking) const
{
    if (!allowEmoji && std::ranges::any_of(Utf8::Decode(text), IsBeyondBasicPlane))
        return false;
    // The report comes before the filter, so a tracked word is reported even if the text is then
    // refused. A text already refused for its emoji is not reported.
    if (checkWordsTracking)
        ReportTrackedWords(text);
    return !BadWordFilter::current().Contains(text, FilterLanguages(isNickname));
}

void Censorship::ReportTrackedWords(std::string_view text) const
{
    for (const std::string& word : Split(text, ' ')) {
        // Only the text's word is lowered, so an entry of the list must be in lower case to match.
        // Words are split at spaces alone: "word," with its comma does not match "word".
        if (std::ranges::count(m_wordsTracking, ToLower(word)) > 0) {
            AnalyticsManager::ReportEvent(
                "chatTracking", Json::Object({{"chatWord", word}, {"chatText", CutForReport(text)}}));
        }
    }
}

} // namespace rummage
