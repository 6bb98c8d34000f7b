// The pulse of the progress bar's icon as the coins reach it.
#pragma once

#include "engine/core/Callback.h"
#include "engine/scene/Component.h"

namespace rummage {

class JuiceBarProgressBarFeedback : public Component {
public:
    static constexpr std::string_view CLIP = "JuiceBarScreenProgressBarFeedback";

    void Animate(Callback<> onDone);
    void ClearFinishCallback() { m_onDone = {}; }

private:
    Callback<> m_onDone;
};

} // namespace rummage
