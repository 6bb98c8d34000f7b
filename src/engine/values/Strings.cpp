/*
 * Trims, splits, joins, converts and escapes text held as UTF-8 bytes. Case changes, padding and
 * shortening work on characters and read them through Utf8::Next, which moves forward by at least
 * one byte and answers a replacement character for a broken sequence, so their loops end on
 * damaged text too. Number parsing trims first and answers nullopt on failure. Trim and Utf8::Left
 * answer views, so the caller's text must outlive their results.
 */
#include "engine/values/Strings.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cwctype>

namespace rummage {
namespace {

// The whole text must be one number that fits T: " +5 " gives 5, while "12px", an empty text and
// an out-of-range number give nullopt.
template <class T>
std::optional<T> ParseNumber(std::string_view text)
{
    text = Trim(text);
    // from_chars does not take a leading plus, so one is dropped. It stays in "+-5", which then
    // fails instead of reading as -5.
    if (text.starts_with('+') && !text.starts_with("+-"))
        text.remove_prefix(1);
    T value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars also reads "inf" and "nan" for the floating types; the last test turns them away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Maps one character to one character, though the byte length may change. Broken sequences come
// out as U+FFFD.
std::string ChangeCase(std::string_view text, wint_t (*change)(wint_t, locale_t))
{
    // Made once and kept for the life of the process. Naming the locale keeps the results
    // independent of the one the process has set.
    static const locale_t NEUTRAL = [] {
        const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    std::string result;
    for (size_t at = 0; at < text.size();)
        Utf8::Append(result, change(Utf8::Next(text, at), NEUTRAL));
    return result;
}

} // namespace

std::string_view Trim(std::string_view text)
{
    constexpr std::string_view BLANKS = " \t\r\n\v\f";
    const size_t first = text.find_first_not_of(BLANKS);
    // For " ab " the first is 1 and the last is 2, giving length 2. Without the test, a blank text
    // would pass npos to substr, which throws.
    return first == text.npos ? "" : text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

bool IsBlank(std::string_view text)
{
    return Trim(text).empty();
}

bool Contains(std::string_view text, std::string_view part)
{
    return text.find(part) != text.npos;
}

std::vector<std::string> Split(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1))
        parts.emplace_back(text.substr(0, end));
    // The rest after the last separator is always added, so n separators give n + 1 parts: "a,,b"
    // gives "a", "" and "b", and an empty text gives one empty part.
    parts.emplace_back(text);
    return parts;
}

std::vector<std::string> SplitTrimmed(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    for (const std::string& part : Split(text, separator)) {
        // Blank parts are dropped, so "a, ,b" gives two parts and an empty text none.
        if (!IsBlank(part))
            parts.emplace_back(Trim(part));
    }
    return parts;
}

std::string Join(std::span<const std::string> parts, std::string_view separator)
{
    std::string result;
    for (size_t i = 0; i < parts.size(); ++i)
        result.append(i > 0 ? separator : "").append(parts[i]);
    return result;
}

std::string Replace(std::string_view text, std::string_view from, std::string_view to)
{
    std::string result;
    // An empty `from` would be found at 0 forever, so it leaves the text unchanged. The search
    // goes on behind each match and never rereads what was put in: replacing "aa" by "a" in "aaa"
    // gives "aa".
    for (size_t at; !from.empty() && (at = text.find(from)) != text.npos; text.remove_prefix(at + from.size()))
        result.append(text.substr(0, at)).append(to);
    return result.append(text);
}

std::string PadLeft(std::string_view text, size_t length, char padding)
{
    // The length counts characters, not bytes. The min keeps the unsigned subtraction from
    // wrapping when the text is already longer, and such a text is returned whole.
    return std::string(length - std::min(length, Utf8::Length(text)), padding).append(text);
}

std::string ToLower(std::string_view text)
{
    return ChangeCase(text, towlower_l);
}

std::string ToUpper(std::string_view text)
{
    return ChangeCase(text, towupper_l);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b)
{
    return a == b || ToLower(a) == ToLower(b);
}

std::optional<int> ParseInt(std::string_view text)
{
    return ParseNumber<int>(text);
}

std::optional<int64_t> ParseLong(std::string_view text)
{
    return ParseNumber<int64_t>(text);
}

std::optional<float> ParseFloat(std::string_view text)
{
    return ParseNumber<float>(text);
}

std::optional<double> ParseDouble(std::string_view text)
{
    return ParseNumber<double>(text);
}

std::string NumberText(float value)
{
    // Negative zero equals 0 too, so it is written "0" and not "-0". Other values get the fewest
    // digits that read back as the same float.
    return fmt::format("{}", value == 0 ? 0.f : value);
}

std::string NumberText(double value)
{
    return fmt::format("{}", value == 0 ? 0.0 : value);
}

std::string ToHex(std::string_view bytes)
{
    std::string hex;
    for (const unsigned char byte : bytes)
        hex += fmt::format("{:02x}", byte);
    return hex;
}

std::string Legible(std::string_view bytes, size_t most)
{
    // Each character as it is shown, and how many characters it takes there, so that an escape is never cut.
    struct Shown {
        std::string text;
        size_t width;
    };
    std::vector<Shown> shown;
    size_t width = 0;
    for (size_t at = 0; at < bytes.size();) {
        size_t next = at;
        const char32_t character = Utf8::Next(bytes, next);
        const std::string_view original = bytes.substr(at, next - at);
        // A real U+FFFD in the text decodes to the same value as a broken sequence; only its bytes
        // tell the two apart.
        const bool isBroken = character == Utf8::REPLACEMENT && original != "\uFFFD";
        if (isBroken || character < 0x20 || (character >= 0x7F && character < 0xA0)) {
            // A broken sequence is told byte by byte: its next bytes may begin a character of their own.
            shown.push_back({fmt::format("\\x{:02X}", static_cast<unsigned char>(bytes[at])), 4});
            ++at;
        } else {
            shown.push_back({std::string(original), 1});
            at = next;
        }
        width += shown.back().width;
    }
    constexpr std::string_view GAP = "...";
    // With both at the end nothing is cut: every index lies below `first`, and the gap is never
    // written.
    size_t first = shown.size();
    size_t last = shown.size();
    if (width > most && most > GAP.size()) {
        // The end holds the file's own name, so it keeps the larger half. Escapes count as wide as they are shown,
        // so that a folder named in another encoding stays as short as any.
        const size_t headRoom = (most - GAP.size()) / 2;
        // The tail gets the odd one: with `most` at 10, 7 remain beside the gap, 3 for the head
        // and 4 for the tail, so "abcdefghijkl" becomes "abc...ijkl".
        const size_t tailRoom = most - GAP.size() - headRoom;
        first = 0;
        for (size_t taken = 0; first < shown.size() && taken + shown[first].width <= headRoom; ++first)
            taken += shown[first].width;
        for (size_t taken = 0; last > first && taken + shown[last - 1].width <= tailRoom; --last)
            taken += shown[last - 1].width;
    }
    std::string result;
    for (size_t index = 0; index < shown.size(); ++index) {
        if (index == first)
            result += GAP;
        if (index < first || index >= last)
            result += shown[index].text;
    }
    return result;
}

std::string UrlEncode(std::string_view text)
{
    std::string result;
    for (const unsigned char c : text) {
        // The range test comes first because isalnum depends on the locale for higher bytes. Those
        // are escaped one by one, so "é" becomes %C3%A9, and a space becomes %20.
        if (c < 128 && (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~'))
            result += static_cast<char>(c);
        else
            result += fmt::format("%{:02X}", c);
    }
    return result;
}

std::string UrlDecode(std::string_view text)
{
    std::string result;
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char byte = 0;
        const char* digits = text.data() + i + 1;
        // Both characters after the percent sign must exist and be hex digits. Otherwise the sign
        // is kept as it stands: "%41+b%" gives "A b%".
        if (text[i] == '%' && i + 2 < text.size() && std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {
            result += static_cast<char>(byte);
            i += 2;
        } else {
            result += text[i] == '+' ? ' ' : text[i];
        }
    }
    return result;
}

// `at` must be below the size. On a broken sequence it stops at the first byte that does not
// belong, so that byte can begin the next character.
char32_t Utf8::Next(std::string_view text, size_t& at)
{
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80)
        return lead;
    // The leading one bits of the first byte tell the length: 0xC3 has two. A continuation byte
    // has one and cannot start a character.
    const int length = std::countl_one(lead);
    if (length < 2 || length > 4)
        return REPLACEMENT;
    // Keeps the payload bits of the lead; each later byte adds six. For C3 A9 that is 3, then 3 <<
    // 6 | 0x29, which is 0xE9.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        if (at == text.size() || (text[at] & 0xC0) != 0x80)
            return REPLACEMENT;
        character = character << 6 | (text[at++] & 0x3F);
    }
    // The least value that needs each length, by length. C0 80 would decode to 0, below 0x80, and
    // is refused as overlong.
    constexpr char32_t SMALLEST[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < SMALLEST[length] || character > 0x10FFFF || isSurrogate ? REPLACEMENT : character;
}

void Utf8::Append(std::string& text, char32_t character)
{
    constexpr unsigned LEADS[] = {0, 0xC0, 0xE0, 0xF0};
    // The number of bytes after the lead. 0xE9 needs one: the lead is 0xC0 | 3 and the next byte
    // 0x80 | 0x29, giving C3 A9.
    const int following = (character >= 0x80) + (character >= 0x800) + (character >= 0x10000);
    text += static_cast<char>(LEADS[following] | character >> 6 * following);
    for (int i = following - 1; i >= 0; --i)
        text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

std::u32string Utf8::Decode(std::string_view text)
{
    std::u32string characters;
    for (size_t at = 0; at < text.size();)
        characters += Next(text, at);
    return characters;
}

std::string Utf8::Encode(std::u32string_view characters)
{
    std::string text;
    for (const char32_t character : characters)
        Append(text, character);
    return text;
}

size_t Utf8::Length(std::string_view text)
{
    // Each broken sequence counts as the one replacement character it decodes to.
    return Decode(text).size();
}

std::string_view Utf8::Left(std::string_view text, size_t count)
{
    // Moves by whole characters, so the cut never splits one. A count beyond the end gives the
    // whole text.
    size_t at = 0;
    for (; count > 0 && at < text.size(); --count)
        Next(text, at);
    return text.substr(0, at);
}

} // namespace rummage
