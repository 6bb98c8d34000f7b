// A help box of the editor: its window shows it, and its backdrop, its close button and Escape close it.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class LevelEditorTooltip : public Component {
public:
    bool visible() const;
    void setVisible(bool visible);

private:
    void OnStart() override;
    void Update() override;

    Ref<Object> m_content;
};

} // namespace rummage
