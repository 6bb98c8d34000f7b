/*
 * Edits the tags of the item catalogue on a private copy of its records. OnShow loads the copy,
 * the tag and item methods change it, and DoneButton writes it out. Most edits work on m_selected,
 * the tag whose items are listed, and end by rebuilding the lists from the records, so the rows
 * hold no state that must be saved.
 */
#include "tools/leveleditor/popups/items/LevelEditorTagManagerPopup.h"

#include "app/windows/PopupManager.h"
#include "base/JSONUtils.h"
#include "engine/ui/controls/ScrollView.h"
#include "level/items/ItemManager.h"
#include "level/items/ItemProperties.h"
#include "tools/leveleditor/model/LevelEditorFolder.h"
#include "tools/leveleditor/popups/items/LevelEditorTagManagerItemElement.h"
#include "tools/leveleditor/popups/items/LevelEditorTagManagerTagElement.h"

#include <algorithm>

namespace rummage {
namespace {

std::vector<std::string> TagsOf(const Json& record)
{
    return ItemProperties::FromJson(record).tags;
}

void SetTags(Json& record, const std::vector<std::string>& tags)
{
    // The record is parsed, changed and replaced as a whole by what Serialize gives, so its text
    // may differ in more than the tags.
    ItemProperties item = ItemProperties::FromJson(record);
    item.tags = tags;
    record = item.Serialize();
}

} // namespace

void LevelEditorTagManagerPopup::OnShow(const Params&)
{
    // Loading afresh drops edits left from an earlier showing that was closed without DoneButton.
    m_records.clear();
    const Json catalogue = JSONUtils::LoadResource(ItemManager::PATH);
    for (const Json& record : catalogue["items"].items())
        m_records.push_back(record);
    // The tag list comes from the running catalogue, not from m_records, so a tag stays listed
    // here after its last item loses it.
    m_tags = ItemManager::instance().GetTagsKeys();
    m_selected = m_tags.empty() ? "" : m_tags.front();
    ShowTags();
    ShowItems();
}

void LevelEditorTagManagerPopup::ShowTags()
{
    Object& list = Bind<ScrollView>("TagList")->content().object();
    list.DestroyChildren();
    m_tagElements.clear();
    for (const std::string& tag : m_tags) {
        m_tagElements.push_back(
            LevelEditorTagManagerTagElement::Create(list, tag, {this, &LevelEditorTagManagerPopup::SelectTag}));
    }
    // Create gives null when the row can't be made; the loops here and in SelectTag use the
    // elements without a check.
    std::erase(m_tagElements, nullptr);
    for (const auto& element : m_tagElements)
        element->setSelected(element->id() == m_selected);
}

void LevelEditorTagManagerPopup::ShowItems()
{
    Object& list = Bind<ScrollView>("TagItemList")->content().object();
    list.DestroyChildren();
    for (const std::string& id : ItemsOf(m_selected)) {
        LevelEditorTagManagerItemElement::Create(
            list, id, {this, &LevelEditorTagManagerPopup::Retag}, {this, &LevelEditorTagManagerPopup::Untag});
    }
}

void LevelEditorTagManagerPopup::SelectTag(const std::string& tag)
{
    m_selected = tag;
    for (const auto& element : m_tagElements)
        element->setSelected(element->id() == tag);
    ShowItems();
}

std::vector<std::string> LevelEditorTagManagerPopup::ItemsOf(const std::string& tag) const
{
    std::vector<std::string> ids;
    for (const Json& record : m_records) {
        // Kept in a local because find returns an iterator into it, which is then compared with
        // its end.
        const auto tags = TagsOf(record);
        if (std::ranges::find(tags, tag) != tags.end())
            ids.push_back(record["id"].asString());
    }
    return ids;
}

// The pointer leads into m_records, so it holds only until that vector is refilled.
Json* LevelEditorTagManagerPopup::RecordOf(const std::string& id)
{
    const auto found
        = std::ranges::find_if(m_records, [&id](const Json& record) { return record["id"].asString() == id; });
    return found == m_records.end() ? nullptr : &*found;
}

// A tag that is already listed is selected, not added twice. A new one lives only in m_tags until
// an item gets it: CatalogueText writes records alone, so a tag without items isn't saved.
void LevelEditorTagManagerPopup::AddTag(const std::string& tag)
{
    if (!tag.empty() && std::ranges::find(m_tags, tag) == m_tags.end())
        m_tags.push_back(tag);
    m_selected = tag;
    ShowTags();
    ShowItems();
}

void LevelEditorTagManagerPopup::Retag(const std::string& from, const std::string& to)
{
    // Untagging must come first: when both ids are the same, the item loses the tag and gets it
    // back, whereas the other order would leave it without.
    Untag(from);
    TagItem(to);
}

void LevelEditorTagManagerPopup::Untag(const std::string& id)
{
    if (Json* record = RecordOf(id)) {
        auto tags = TagsOf(*record);
        std::erase(tags, m_selected);
        SetTags(*record, tags);
    }
    ShowItems();
}

void LevelEditorTagManagerPopup::TagItem(const std::string& id)
{
    Json* record = RecordOf(id);
    if (!record || m_selected.empty())
        return;
    auto tags = TagsOf(*record);
    // An item that already carries the tag keeps a single copy of it.
    if (std::ranges::find(tags, m_selected) == tags.end())
        tags.push_back(m_selected);
    SetTags(*record, tags);
    ShowItems();
}

std::string LevelEditorTagManagerPopup::CatalogueText() const
{
    // One record a line, as the file is kept.
    std::string text = "{\n    \"items\": [\n";
    // A comma follows each record but the last: of two records, the first ends in ",\n" and the
    // second in "\n". Without records the array is empty and still valid JSON.
    for (size_t i = 0; i < m_records.size(); ++i)
        text += "        " + m_records[i].Dump() + (i + 1 < m_records.size() ? ",\n" : "\n");
    return text + "    ]\n}\n";
}

void LevelEditorTagManagerPopup::OnButtonClicked(const std::string& name)
{
    if (name == "DoneButton") {
        // The running catalogue takes the tags at once, so that the reloaded level and the validator see them.
        if (LevelEditorFolder::WriteBuiltIn(ItemManager::PATH, CatalogueText()) && ItemManager::instance().ReloadTags())
            Close(false);
    } else if (name == "NewTagButton") {
        // Cancelling leaves the selection as it was.
        PopupManager::instance().Show("levelEditorNewTag", {this, [this](bool canceled, const Params& result) {
                                                                if (!canceled)
                                                                    AddTag(result.Get<std::string>("tag"));
                                                            }});
    } else if (name == "AddItemButton") {
        PopupManager::instance().Show("levelEditorSelectItem",
            {this,
                [this](bool canceled, const Params& result) {
                    const auto id = result.Get<std::string>("item");
                    // The empty check must stand before front(), which is undefined on an empty
                    // string.
                    if (!canceled && !id.empty() && id != RANDOM_ID && id.front() != PRE_TAG)
                        TagItem(id);
                }},
            {{"tags", false}});
    } else {
        LevelEditorPopup::OnButtonClicked(name);
    }
}

} // namespace rummage
