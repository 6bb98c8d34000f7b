/*
 * Fills an issue row and forwards taps on it with the issue it shows. Create makes the row and
 * Init fills it; TitleOf is shared by the row's name, its title text and ToString, so they agree.
 */
#include "tools/leveleditor/popups/levels/LevelEditorValidatorIssue.h"

#include "base/Utils.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/values/Strings.h"
#include "tools/leveleditor/popups/LevelEditorElement.h"

#include <fmt/core.h>

namespace rummage {

Ref<LevelEditorValidatorIssue> LevelEditorValidatorIssue::Create(
    Object& parent, const LevelEditorIssue& issue, ClickCallback click)
{
    auto* row = MakeElement<LevelEditorValidatorIssue>(parent, TitleOf(issue));
    // A row that couldn't be made is returned as null.
    if (row)
        row->Init(issue, std::move(click));
    return row;
}

std::string LevelEditorValidatorIssue::TitleOf(const LevelEditorIssue& issue)
{
    // Item issues are told apart first, since their level fields don't enter the title.
    if (issue.type == LevelEditorIssue::Type::ITEM)
        return fmt::format("Item '{}'", issue.item);
    if (issue.mode == LevelMode::HOLIDAY_CHALLENGE)
        return fmt::format("{} Level {}", Utils::ToTitleCase(issue.id), issue.index + 1);
    return fmt::format("Level {} ({})", issue.index + 1, ToLower(EnumName(issue.difficulty)));
}

void LevelEditorValidatorIssue::Init(const LevelEditorIssue& issue, ClickCallback click)
{
    m_issue = issue;
    m_clickCallback = std::move(click);
    Bind<TextGraphic>("TitleText")->setText(TitleOf(issue));
    Bind<TextGraphic>("BodyText")->setText(issue.description);
    // The colour is picked by the enum's number, so the table must keep the severities' order;
    // at() throws for a value beyond it.
    Bind<Graphic>("Severity")->setColor(SEVERITY_COLORS.at(static_cast<size_t>(issue.severity)));
    // Each button in the row gets the same handler, which passes the stored copy of the issue.
    for (Button* button : object().GetAllInChildren<Button>())
        button->OnClick.Subscribe(this, [this] { m_clickCallback(m_issue); });
}

std::string LevelEditorValidatorIssue::ToString() const
{
    return fmt::format("{} :: {} :: {}", TitleOf(m_issue), Utils::ToTitleCase(ToLower(EnumName(m_issue.severity))),
        m_issue.description);
}

} // namespace rummage
