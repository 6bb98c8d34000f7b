/*
 * Gives each modifier code its label and colours, and works out which codes the picker has to
 * leave out.
 */
#include "tools/leveleditor/sections/ModifierEditor.h"

#include "engine/values/Enum.h"

#include <algorithm>
#include <array>

namespace rummage {
namespace {

constexpr Color FADED = Rgb(0x636366);

struct Entry {
    const char* text;
    Color background;
};

// The position is the code, so 1 shows "ELIMINATOR".
constexpr std::array<Entry, ModifierEditor::CODE_COUNT> ENTRIES = {{
    {"", {0, 0, 0, 0}},
    {"ELIMINATOR", Rgb(0xFF9B0A)},
    {"SPAMMER", Rgb(0xBF5AF2)},
}};

} // namespace

std::vector<int> ModifierEditor::GetFilter()
{
    std::vector<int> unknown;
    for (int code = 0; code < CODE_COUNT; ++code) {
        const auto& known = EnumValues<ItemModifier>();
        // A code that has a label but no enum value is filtered: if the enum held just 0 and 1,
        // the result would be {2}.
        if (std::ranges::find(known, static_cast<ItemModifier>(code)) == known.end())
            unknown.push_back(code);
    }
    return unknown;
}

SelectorButton::Look ModifierEditor::LookOf(int value) const
{
    // Converted to size_t, a negative value becomes huge, so it shows the last entry, as does any
    // code past the table.
    const Entry& entry = ENTRIES.at(std::clamp<size_t>(value, 0, ENTRIES.size() - 1));
    const Color foreground = value == 0 ? FADED : WHITE;
    return {entry.background, foreground, foreground, entry.text};
}

} // namespace rummage
