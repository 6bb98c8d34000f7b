// What the two kinds of mission card share: a mission's description and icon, its progress bar and count, and its
// token reward that a check mark replaces once it is finished.
#pragma once

#include "engine/scene/Component.h"
#include "profile/passes/ProfileMissions.h"

namespace rummage {

class Graphic;
class Image;
class Text;

class SeasonPassMissionView : public Component {
public:
    const SeasonPassMission& mission() const { return m_mission; }

protected:
    /// Binds the children, once.
    void BindChildren();
    /// The description, the icon and the reward.
    void RefreshStaticUI(const SeasonPassMission& mission);
    /// `fill` from 0 to 1; `shown` is the count written as "shown/amount".
    void SetProgress(float fill, int shown);

    SeasonPassMission m_mission;

private:
    Ref<Graphic> m_fill;
    Ref<Text> m_progressText;
    Ref<Text> m_description;
    Ref<Image> m_icon;
    Ref<Object> m_objective;
    Ref<Text> m_amountText;
    Ref<Object> m_checkmark;
    bool m_isBound = false;
};

} // namespace rummage
