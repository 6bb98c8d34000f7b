/*
 * Indexes which levels use each item and lets the user go from an item to one of those levels.
 * OnShow clears the index and restarts the scan, OnUpdate carries the scan on step by step, and
 * item picks are ignored until it has finished. OnItemPicked then makes one button per use and
 * notes its level under the button's name, where OnButtonClicked looks it up.
 */
#include "tools/leveleditor/popups/items/LevelEditorItemBrowserPopup.h"

#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/values/Strings.h"
#include "level/items/ItemManager.h"
#include "tools/leveleditor/popups/items/LevelEditorSelectItemElement.h"
#include "tools/leveleditor/popups/levels/LevelEditorSelectLevelPopup.h"

#include <fmt/core.h>

namespace rummage {

void LevelEditorItemBrowserPopup::OnBind()
{
    m_items = Bind<ScrollView>("ItemList")->content().object();
    m_levels = Bind<ScrollView>("LevelList")->content().object();
    m_heading = Bind<TextGraphic>("Heading");
    for (const ItemProperties* item : ItemManager::instance().properties()) {
        if (item->type != ItemType::RESERVED)
            LevelEditorSelectItemElement::Create(
                *m_items, item->id, {this, &LevelEditorItemBrowserPopup::OnItemPicked});
    }
}

void LevelEditorItemBrowserPopup::OnShow(const Params&)
{
    m_uses.clear();
    m_scan.Restart();
    m_scanning = true;
    m_levels->DestroyChildren();
    m_heading->setText("Reading the levels…");
}

void LevelEditorItemBrowserPopup::OnUpdate()
{
    // This override replaces the base's OnUpdate, so the back key has to be handled here again.
    ClickOnBackKey();
    if (!m_scanning)
        return;
    m_scanning = m_scan.Step([this](int index, LevelDifficulty difficulty, const LevelProperties& level) {
        // The set holds a level and difficulty once, however many goals and board items name the
        // id, so the heading counts files and not uses.
        for (const GoalItemProperties& goal : level.goals.items)
            m_uses[goal.id].insert({index, difficulty});
        for (const BoardItemProperties& item : level.board.items)
            m_uses[item.id].insert({index, difficulty});
    });
    if (!m_scanning)
        m_heading->setText("Choose an item");
}

void LevelEditorItemBrowserPopup::OnItemPicked(const std::string& id)
{
    if (m_scanning)
        return;
    m_levels->DestroyChildren();
    m_levelPerButton.clear();
    // An id that no level names gets an empty set here, which shows as "0 files" and no buttons.
    const auto& uses = UsesOf(id);
    m_heading->setText(fmt::format("{}: {} files", id, uses.size()));
    for (const auto& [index, difficulty] : uses) {
        const Ref<Object> button = Templates::Instantiate(LevelEditorSelectLevelPopup::BUTTON_PREFAB_PATH, *m_levels);
        if (!button)
            return;
        // The name is the lookup key and counts from 0, while the label counts from 1: index 6 is
        // named "Level 0006" with its difficulty and reads "Level 7".
        button->setName(fmt::format("Level {:04} {}", index, EnumName(difficulty)));
        button->GetInChildren<TextGraphic>()->setText(
            fmt::format("Level {0} ({1})", index + 1, ToLower(EnumName(difficulty))));
        AddButtonListener(*button->Get<Button>(), button->name());
        m_levelPerButton[button->name()] = {index, difficulty};
    }
}

void LevelEditorItemBrowserPopup::OnButtonClicked(const std::string& name)
{
    if (const auto level = m_levelPerButton.find(name); level != m_levelPerButton.end()) {
        return Close(false,
            {{"mode", LevelMode::STANDARD}, {"level", level->second.first}, {"difficulty", level->second.second}});
    }
    LevelEditorPopup::OnButtonClicked(name);
}

} // namespace rummage
