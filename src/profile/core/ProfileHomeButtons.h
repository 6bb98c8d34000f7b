// Which buttons of the home panel the player has opened today.
#pragma once

#include "engine/values/DateTime.h"
#include "profile/ProfileEntry.h"

#include <array>

namespace rummage {

class ProfileHomeButtons final : public ProfileEntry {
public:
    static constexpr int BUTTON_COUNT = 54;

    DateTime lastClickedDate;
    bool isNewRearrangementShown = false;
    bool isNewPictureEventPositionTutorialShown = false;
    std::array<bool, BUTTON_COUNT> didClickedArray{}; ///< By the button's priority.

    void ResetClickArray() { didClickedArray.fill(false); }
    void ResetTutorial() { isNewRearrangementShown = false; }

    void Load(const Json& node) override;

private:
    void List(Fields& fields) override;
};

} // namespace rummage
