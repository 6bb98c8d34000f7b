// The frame rate in a corner of the screen, over the last half second of frames.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class Text;

class FpsMeter : public Component {
private:
    void OnCreate() override;
    void Update() override;

    Ref<Text> m_text;
    float m_elapsed = 0;
    int m_frames = 0;
};

} // namespace rummage
