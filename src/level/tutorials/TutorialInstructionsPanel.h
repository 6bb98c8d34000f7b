// A panel of instructions that pops in and fades out. It has the child "Text" and the clips TutorialInstructions.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class TutorialInstructionsPanel : public Component {
public:
    /// After `delay` unscaled seconds.
    void Show(std::string text, float delay = 0);
    void Hide();

private:
    void Play(std::string_view state, std::string_view sound);
};

} // namespace rummage
