/*
 * Gathers stateless helpers for scene search, weighted draws, rounding, identifier case and device
 * facts. The case conversions share one path: SplitWords marks the word breaks that a predicate
 * finds and lowers the text, then CapitalizeWords raises the first letter of each word where the
 * style wants it. Title, Pascal, snake and kebab case differ in predicate and separator, and camel
 * case starts from the Pascal form. The device functions build on IsTablet, which judges by the
 * size of the display.
 */
#include "base/Utils.h"

#include "engine/Application.h"
#include "engine/scene/Object.h"
#include "engine/ui/Display.h"
#include "engine/values/Checked.h"
#include "engine/values/Strings.h"

#include <fmt/core.h>

#include <numeric>

namespace rummage::Utils {
namespace {

bool IsLower(char c)
{
    return c >= 'a' && c <= 'z';
}

bool IsUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}

bool IsLetter(char c)
{
    // A byte with the high bit set belongs to a multi-byte UTF-8 character and counts as a letter,
    // so an accented letter does not end a word.
    return IsLower(c) || IsUpper(c) || (c & 0x80) != 0;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// The text in lower case, with `separator` wherever `breaks(previous, current, next)`.
std::string SplitWords(std::string_view text, char separator, bool (*breaks)(char, char, char))
{
    std::string words;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && breaks(text[i - 1], text[i], i + 1 < text.size() ? text[i + 1] : '\0'))
            words += separator;
        words += text[i];
    }
    // Lowered only now, because the predicates need the original capitals to find the breaks.
    return ToLower(words);
}

std::string CapitalizeWords(std::string_view text)
{
    std::string result;
    bool isWordBegun = false;
    while (!text.empty()) {
        const std::string_view character = Utf8::Left(text, 1);
        const char c = character[0];
        result += isWordBegun ? std::string(character) : ToUpper(character);
        // Digits and apostrophes leave the state as it was: "don't" becomes "Don't", while "1st"
        // becomes "1St" because no letter has begun the word yet.
        if (!IsDigit(c) && c != '\'')
            isWordBegun = IsLetter(c);
        text.remove_prefix(character.size());
    }
    return result;
}

bool BreaksTitle(char previous, char current, char next)
{
    // A capital after another capital or a digit breaks only before a lower-case letter, which
    // keeps acronyms whole: "HTMLParser" breaks at the P alone and ends as "Html Parser".
    if (IsUpper(current))
        return IsLower(previous) || ((IsUpper(previous) || IsDigit(previous)) && IsLower(next));
    return IsDigit(current) && IsLetter(previous);
}

bool BreaksSnake(char, char current, char)
{
    // The neighbours don't matter here, so a run of capitals is split too: "HTML" gives "h_t_m_l".
    return IsUpper(current) || IsDigit(current);
}

} // namespace

std::vector<Object*> FindGameObjects(Object& root, std::string_view name, bool ignoreCase)
{
    std::vector<Object*> found;
    // A destroyed object ends the search of its whole branch, children included.
    if (root.isDestroyed())
        return found;
    if (ignoreCase ? EqualsIgnoreCase(root.name(), name) : root.name() == name)
        found.push_back(&root);
    for (Object* child : root.children())
        std::ranges::copy(FindGameObjects(*child, name, ignoreCase), std::back_inserter(found));
    return found;
}

size_t GetRandomIndexByWeight(const std::vector<float>& weights)
{
    // The draw falls on the running sum of the weights. With weights 1 and 3, a draw of 2.5 passes
    // the sum of 1 and stops at 4, so index 1 is chosen.
    const float draw = Random::shared().Range(0.f, std::accumulate(weights.begin(), weights.end(), 0.f));
    float sum = 0;
    for (size_t i = 0; i < weights.size(); ++i) {
        sum += weights[i];
        if (sum >= draw)
            return i;
    }
    return 0;
}

int RoundToNearest(int value, int interval)
{
    // 15 and 25 both round to 20 for an interval of 10, as 1.5 and 2.5 both go to 2. The product
    // is clamped because the nearest multiple can lie outside int.
    return ClampToInt(RoundToLong(Divide(static_cast<float>(value), static_cast<float>(interval))) * interval);
}

float RoundToNearest(float value, float interval)
{
    return static_cast<float>(RoundHalfEven(Divide(value, interval))) * interval;
}

double RoundToNearest(double value, double interval)
{
    return RoundHalfEven(Divide(value, interval)) * interval;
}

std::string ToTitleCase(std::string_view text)
{
    return CapitalizeWords(SplitWords(text, ' ', BreaksTitle));
}

std::string ToPascalCase(std::string_view text)
{
    const auto breaks = [](char, char current, char) { return IsUpper(current); };
    // "inOutCubic" passes through "in out cubic" and "In Out Cubic" before the blanks are dropped.
    // Blanks already in the text go the same way.
    return Replace(CapitalizeWords(SplitWords(text, ' ', breaks)), " ", "");
}

std::string ToCamelCase(std::string_view text)
{
    const std::string pascal = ToPascalCase(text);
    const std::string_view first = Utf8::Left(pascal, 1);
    // Cuts by the byte size of the first character, which can be more than one in UTF-8.
    return first.size() == pascal.size() ? pascal : ToLower(first) + pascal.substr(first.size());
}

std::string ToSnakeCase(std::string_view text)
{
    return SplitWords(text, '_', BreaksSnake);
}

std::string ToKebabCase(std::string_view text)
{
    return SplitWords(text, '-', BreaksSnake);
}

std::string Truncate(std::string_view text, int length)
{
    // A negative length keeps nothing. The ellipsis comes on top of `length`, so "abcdef" cut to 3
    // has four characters.
    const std::string_view kept = Utf8::Left(text, std::max(length, 0));
    return std::string(kept) + (kept.size() < text.size() ? "…" : "");
}

std::string NormalizedString(std::string_view text)
{
    std::string result = ToLower(text);
    std::erase_if(result, [](char c) { return c == '_' || c == '-' || c == ' ' || c == '\''; });
    return std::string(Trim(result));
}

std::string ColorToHex(Color color)
{
    // Clamping keeps a channel at two digits: 1.2 gives "ff" instead of a three-digit 132.
    const auto byte = [](float channel) { return RoundToInt(Clamp01(channel) * 255); };
    return fmt::format("{:02x}{:02x}{:02x}", byte(color.r), byte(color.g), byte(color.b));
}

bool IsTablet()
{
    const Vec2 pixels = Display::size();
    const float dpi = Display::hardware().dpi;
    // 1600 by 2560 pixels at 320 dpi measure about 9.4 inches, a tablet; 1080 by 2400 at 400 dpi
    // measure about 6.6, a phone. Without a known dpi the longer side in pixels decides.
    return dpi > 0 ? glm::length(pixels) / dpi >= TABLET_DIAGONAL_INCHES : std::max(pixels.x, pixels.y) > 999;
}

EDeviceType GetDeviceType()
{
    return IsTablet() ? EDeviceType::TABLET : EDeviceType::PHONE;
}

std::string GetDeviceTypeAsString()
{
    return EnumName(GetDeviceType());
}

int GetOptimizedTargetFrameRate()
{
    const int refreshRate = Display::hardware().refreshRate;
    // 90 Hz gives 90, while 120 and 180 divide by 60 and give 60. A rate that fits neither, such
    // as 144, also gives 60.
    return refreshRate % 60 != 0 && refreshRate % 90 == 0 ? 90 : 60;
}

void SendEmail(std::string_view to, std::string_view subject, std::string_view body)
{
    // Encoding keeps an "&" in the subject or body from starting another field of the link.
    const std::string bodyField = body.empty() ? "" : "&body=" + UrlEncode(body);
    Application::OpenUrl(fmt::format("mailto:{}?subject={}{}", to, UrlEncode(subject), bodyField));
}

} // namespace rummage::Utils
