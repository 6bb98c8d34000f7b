// One row of an issue list: where the issue lies, what it says, and a mark in its severity's colour.
#pragma once

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "tools/leveleditor/model/LevelEditorIssue.h"

#include <array>

namespace rummage {

class LevelEditorValidatorIssue : public Component {
public:
    using ClickCallback = Callback<const LevelEditorIssue&>;

    static constexpr std::string_view PREFAB_PATH = "LevelEditorValidatorIssue";
    /// By severity: INFO, WARNING, ERROR.
    static constexpr std::array<Color, 3> SEVERITY_COLORS = {Rgb(0x0A84FF), Rgb(0xFFD60A), Rgb(0xFF453A)};

    /// Without a callback, a tap does nothing.
    static Ref<LevelEditorValidatorIssue> Create(
        Object& parent, const LevelEditorIssue& issue, ClickCallback click = {});

    /// "Level 5 (easy)", or "Item 'bolt'".
    static std::string TitleOf(const LevelEditorIssue& issue);

    const LevelEditorIssue& issue() const { return m_issue; }
    /// "title :: Error :: description".
    std::string ToString() const;

private:
    void Init(const LevelEditorIssue& issue, ClickCallback click);

    LevelEditorIssue m_issue;
    ClickCallback m_clickCallback;
};

} // namespace rummage
