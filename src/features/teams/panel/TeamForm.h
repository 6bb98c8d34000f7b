// What the create and the edit form of a team share: the open or private toggle, the required level with its limits,
// and the check of the description. Each form is one of these over its own part of the panel.
#pragma once

#include "engine/core/Ref.h"

#include <string>

namespace rummage {

class InputField;
class Object;
class TeamBadgeElement;

class TeamForm {
public:
    /// `prefix` starts the names of the form's buttons; the toasts have names of their own in each form.
    TeamForm(Object& root, std::string prefix, std::string_view levelInput, std::string_view levelToast,
        std::string_view typeToast);

    /// Shows the type.
    void SetPrivate(bool isPrivate);
    bool isPrivate() const { return m_isPrivate; }
    /// Handles the form's type and level buttons; false for a name that is not one of them.
    bool OnButtonClicked(const std::string& name);
    /// The player's text, read as a level and held between 0 and the player's own.
    void OnLevelEdited(const std::string& text);
    /// The level that the input holds; one that does not read is 0.
    int requiredLevel() const;
    /// Whether a description may be shown to other players; a refused one shows its toast.
    bool CheckDescription(const std::string& text) const;
    void SetLevel(int level);

    TeamBadgeElement& badge() const { return *m_badge; }
    Object& root() const { return *m_root; }
    InputField& levelInput() const { return *m_levelInput; }

private:
    void ToggleType();

    Ref<Object> m_root;
    std::string m_prefix;
    Ref<InputField> m_levelInput;
    Ref<Object> m_levelToast;
    Ref<Object> m_typeToast;
    Ref<TeamBadgeElement> m_badge;
    bool m_isPrivate = false;
};

} // namespace rummage
