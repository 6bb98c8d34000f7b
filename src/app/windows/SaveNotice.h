// The notice that the player's progress is not reaching the disk. It shows from a save that fails until one
// succeeds: a banner that says why, which then folds into a small badge. Meanwhile it tries the save, and the device's
// preferences that could not be written, again every little while, and once more as the game quits or goes to the
// background, so that both are kept as soon as room is made. The banner tells a full device from a save file that is
// damaged and could not be set aside, which no save of the run writes over.
#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

namespace rummage {

class Animator;
class TextLocalization;

class SaveNotice : public Component {
public:
    /// Seconds between tries while saves fail, on unscaled time.
    static constexpr float RETRY_SECONDS = 10;

    /// Tries again once more each time the game quits or goes to the background, for as long as `owner` lives.
    static void TryAgainOnLeaving(const Owner& owner);

private:
    void OnCreate() override;
    void Update() override;
    /// The save if it is behind, and the preferences if they are: each writes, or fails as it would at any time.
    static void TryAgain();
    void SetShown(bool isShown);
    void Fold();

    float m_sinceTry = 0;
    bool m_isShown = false;
    Ref<Animator> m_banner;
    Ref<Animator> m_badge;
    Ref<TextLocalization> m_label;
};

} // namespace rummage
