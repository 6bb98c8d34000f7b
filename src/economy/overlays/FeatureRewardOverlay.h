// A feature's own full-screen overlay for one unit of a reward kind that it owns, such as a pack that opens into
// cards. A RewardOverlay plays one after another among its prizes, through the feature's RewardHandler.
#pragma once

#include "engine/scene/Component.h"

namespace rummage {

class FeatureRewardOverlay : public Component {
public:
    /// Starts it. `useBackground` dims the screen behind it; a RewardOverlay has a background of its own.
    virtual void AnimateIn(bool useBackground) = 0;
    /// Sends it away before it has finished.
    virtual void AnimateOut() = 0;
    /// Whether what it shows has been granted; until then, a RewardOverlay that is cut short grants it.
    virtual bool hasGranted() const = 0;
};

} // namespace rummage
