// One reward: its icon and its amount. In a template, <RewardElement name="Prize" size="180" fontSize="50"/>.
#pragma once

#include "engine/scene/Component.h"
#include "profile/records/Reward.h"

#include <string_view>
#include <vector>

namespace rummage {

class Image;
class Text;

class RewardElement : public Component {
public:
    static constexpr std::string_view PREFAB_PATH_ELEMENT = "RewardElement";
    /// Its width and height at scale 1.
    static constexpr float SIZE = 200;

    static Ref<RewardElement> Create(Object& parent, const Reward& reward, float scale = 1);
    /// Fills the elements under `root` whose names `nameFormat` gives for 1 to `places` ("Gift_{0:D2}"), and hides
    /// those that are left over. Answers how many rewards found a place.
    static int FillAll(Object& root, std::string_view nameFormat, int places, const std::vector<Reward>& rewards);

    /// Shows the reward, or its alternative where one applies.
    void Init(const Reward& reward);
    /// Null while it shows none.
    Object* GetActiveIcon() const;

private:
    void OnCreate() override;

    Ref<Image> m_rewardIcon;
    Ref<Text> m_rewardAmountText;
    Ref<Object> m_unlimitedBoostIcon;
    Ref<Object> m_doubleWeeklyIcon;
};

} // namespace rummage
