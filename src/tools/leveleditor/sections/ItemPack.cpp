/*
 * Derives an item's pack from the folder in its prefab path and turns it into a short label and a
 * coloured badge. ShowBadge and LabelOf both build on LookOf, which asks GetPack, so label and
 * badge follow one rule. Nothing is cached here: each look starts from the item's properties
 * again.
 */
#include "tools/leveleditor/sections/ItemPack.h"

#include "base/Utils.h"
#include "engine/ui/Graphic.h"
#include "level/items/ItemManager.h"
#include "tools/leveleditor/sections/LevelEditorColors.h"

#include <cctype>

namespace rummage::ItemPack {
namespace {

constexpr std::string_view PACKS_FOLDER = "ItemPacks/";
constexpr Color DEFAULT_PREFIX_BACKGROUND_COLOR = Rgb(0x48484A);
constexpr Color DEFAULT_PREFIX_TEXT_COLOR = Rgb(0x8D8D8F);

/// The same for a name in every run, so that a pack keeps its colours.
size_t StableHash(std::string_view text)
{
    size_t hash = 2166136261u;
    // The cast to unsigned char keeps bytes above 127 from being sign-extended, which would make
    // the hash depend on the platform's char.
    for (const char c : text)
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    return hash;
}

} // namespace

std::string GetPack(std::string_view id)
{
    const ItemProperties* item = ItemManager::instance().GetProperties(id);
    if (!item)
        return "";
    const size_t at = item->prefab.find(PACKS_FOLDER);
    if (at == std::string::npos)
        return "";
    const std::string_view rest = std::string_view(item->prefab).substr(at + PACKS_FOLDER.size());
    // For "ItemPacks/Farm/Cow" the rest is "Farm/Cow" and only "Farm" is converted. Without a
    // further slash, find returns npos and the whole rest is taken.
    return Utils::ToCamelCase(rest.substr(0, rest.find('/')));
}

Look LookOf(std::string_view id)
{
    const std::string pack = GetPack(id);
    if (pack.empty())
        return {std::string(id), "basic", DEFAULT_PREFIX_BACKGROUND_COLOR, DEFAULT_PREFIX_TEXT_COLOR};
    const size_t hash = StableHash(pack);
    Look look{std::string(id), pack, LevelEditorColors::BACKGROUND[hash % LevelEditorColors::BACKGROUND.size()],
        LevelEditorColors::FOREGROUND[hash % LevelEditorColors::FOREGROUND.size()]};
    // An id that does not begin with its pack's name keeps its whole name.
    if (id.size() > pack.size() && id.starts_with(pack)) {
        // With pack "farm", the id "farmCow" becomes "cow". The id must be strictly longer than
        // the pack's name, or label[0] would have no character to lower.
        look.label = id.substr(pack.size());
        look.label[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(look.label[0])));
    }
    return look;
}

void ShowBadge(std::string_view id, TextGraphic& badgeText, Graphic& badgeBackground)
{
    const Look look = LookOf(id);
    badgeText.setText(look.badge);
    badgeText.setColor(look.text);
    badgeBackground.setColor(look.background);
}

std::string LabelOf(std::string_view id)
{
    // The empty test has to come first, because front() on an empty view is undefined.
    if (id.empty() || id == RANDOM_ID)
        return "random";
    if (id.front() == PRE_TAG)
        return std::string(id.substr(1));
    return LookOf(id).label;
}

} // namespace rummage::ItemPack
