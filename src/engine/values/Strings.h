// Small operations on UTF-8 text. None depends on the device's language.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

/// Without white space at either end. The result views `text`.
std::string_view Trim(std::string_view text);
/// Empty, or white space only.
bool IsBlank(std::string_view text);
bool Contains(std::string_view text, std::string_view part);

/// Empty parts are kept, so the empty text has one part.
std::vector<std::string> Split(std::string_view text, char separator);
/// Each part trimmed, and empty ones left out: "a, b," gives a and b.
std::vector<std::string> SplitTrimmed(std::string_view text, char separator);
std::string Join(std::span<const std::string> parts, std::string_view separator);
/// Replaces every occurrence.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);
std::string PadLeft(std::string_view text, size_t length, char padding = ' ');

// Letter case, for the Latin, Greek and Cyrillic alphabets.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// The whole text must be the number, but for blanks around it and a sign. Reals must be finite.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseLong(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

/// The fewest digits that read back as `value`: "2", "0.1", "1e+20".
std::string NumberText(float value);
std::string NumberText(double value);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);
/// Bytes, such as a file's path, as a line that a person can read in a message: each byte that is not UTF-8 and each
/// control character as "\xNN", and past `most` characters as shown the middle left out as "...", so both ends stay.
std::string Legible(std::string_view bytes, size_t most = std::string_view::npos);
/// Percent-encodes all but letters, digits and "-_.~".
std::string UrlEncode(std::string_view text);
/// Undoes percent-encoding, and reads "+" as a space.
std::string UrlDecode(std::string_view text);

namespace Utf8 {

inline constexpr char32_t REPLACEMENT = 0xFFFD;

/// The character at byte `at`, which must lie inside the text and is moved past it. Broken bytes read as REPLACEMENT.
char32_t Next(std::string_view text, size_t& at);
void Append(std::string& text, char32_t character);
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
/// The number of characters.
size_t Length(std::string_view text);
/// The first `count` characters. The result views `text`.
std::string_view Left(std::string_view text, size_t count);

} // namespace Utf8

} // namespace rummage
