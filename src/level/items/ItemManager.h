// The catalogue of every kind of item, read from JSON/Items.json. It also settles what the placeholders of level
// files stand for, and whether an item is shown in its classic or its new art.
#pragma once

#include "base/managers/ManagerBase.h"
#include "level/items/ItemProperties.h"

#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class ItemManager : public ManagerBase, public Singleton<ItemManager> {
public:
    using Records = std::vector<const ItemProperties*>;
    template <class T>
    using ByName = std::map<std::string, T, std::less<>>;

    static constexpr std::string_view PATH = "JSON/Items.json";

    /// A fault in the file is logged; the records before it stay available, but the manager is not initialised.
    void Init() override;
    /// Reads the file's tags again, as a tool that rewrote them wants, and leaves every record where it is. False, with
    /// the fault logged and the tags as they were, when the file cannot be read.
    bool ReloadTags();

    /// Null for an id that the catalogue lacks, and so for placeholders.
    const ItemProperties* GetProperties(std::string_view id) const;
    /// In file order.
    std::span<const ItemProperties* const> GetPropertiesByType(ItemType type) const;
    /// NORMAL for placeholders and unknown ids.
    ItemType GetItemType(std::string_view id) const;
    bool IsSpecialItem(std::string_view id) const { return IsSpecial(GetItemType(id)); }

    /// Empty when nothing is of that type or tag.
    std::string GetRandomID(ItemType type) const;
    std::string GetRandomID(std::string_view tag) const;
    /// Draws an id for a placeholder, then applies the choice of art.
    std::string ResolveID(std::string_view id) const;
    /// The id's twin in the art that the player has chosen, if it has one; otherwise the id.
    std::string OverrideItemVersion(std::string_view id) const;

    /// In order of first appearance.
    const std::vector<std::string>& GetTagsKeys() const { return m_tags; }
    /// Sorted by id.
    const Records& properties() const { return m_properties; }
    /// Each list is in file order.
    const ByName<Records>& propertiesByTags() const { return m_propertiesByTags; }

private:
    void Load();
    void Add(ItemProperties properties);
    void IndexTags(const ItemProperties* record);

    ByName<ItemProperties> m_propertiesById;
    Records m_properties;
    std::map<ItemType, Records> m_propertiesByType;
    ByName<Records> m_propertiesByTags;
    std::vector<std::string> m_tags;
};

} // namespace rummage
