/*
 * Supplies the container selector's filter and the look of its values, from a fixed table and the
 * row's item.
 */
#include "tools/leveleditor/sections/ContainerEditor.h"

#include "level/items/ItemManager.h"

#include <array>

namespace rummage {
namespace {

constexpr Color CLEAR{0, 0, 0, 0};
constexpr Color FADED = Rgb(0x636366);

struct Entry {
    const char* text;
    Color background;
};

// Indexed by the container's value, so the order matters: 1 is the chest, 2 to 6 the boxes.
constexpr std::array<Entry, 7> ENTRIES = {{
    {"", CLEAR},
    {"CHEST", Rgb(0x30D158)},
    {"BOX #1", Rgb(0x0A84FF)},
    {"BOX #2", Rgb(0xBF5AF2)},
    {"BOX #3", Rgb(0xAC8E68)},
    {"BOX #4", Rgb(0xFF453A)},
    {"BOX #5", Rgb(0xFFD60A)},
}};

} // namespace

std::vector<int> ContainerEditor::GetFilter() const
{
    // A key gets the small chest alone; other items, and ids without properties, get an empty
    // list.
    const ItemProperties* properties = ItemManager::instance().GetProperties(item());
    if (properties && properties->type == ItemType::KEY)
        return {static_cast<int>(ItemContainer::SMALL_CHEST)};
    return {};
}

SelectorButton::Look ContainerEditor::LookOf(int value) const
{
    // A value past the table, such as 9, takes the last entry, index 6.
    const Entry& entry = ENTRIES.at(std::clamp<size_t>(value, 0, ENTRIES.size() - 1));
    const Color foreground = value == 0 ? FADED : WHITE;
    return {entry.background, foreground, foreground, entry.text};
}

} // namespace rummage
