// The pickers of one value from a short list of toggles: containers, modifiers, platforms, sources and skill groups.
// Its template names the value's key, which chooses a row of the table of options. It opens with the current value
// on and the filtered values hidden; turning another on closes it with that value.
#pragma once

#include "tools/leveleditor/popups/LevelEditorPopup.h"

#include <vector>

namespace rummage {

class Toggle;

class LevelEditorOptionPopup : public LevelEditorPopup {
public:
    /// The parameter and result key, and the value that the toggle at index i stands for is i.
    const std::string& key() const { return m_key; }

private:
    void ReadProperties(Properties& properties) override;
    void OnBind() override;
    void OnShow(const Params& params) override;
    void OnHide() override;
    void OnToggleChanged();

    std::string m_key;
    std::vector<Ref<Toggle>> m_toggles;
    int m_value = 0;
};

} // namespace rummage
