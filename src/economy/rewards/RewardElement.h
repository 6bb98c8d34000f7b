// One reward: its icon and its amount. In a template, <RewardElement name="Prize" size="180" fontSize="50"/>.
#pragma once

#include "engine/scene/Component.h"
#include "profile/records/Reward.h"

#include <string_view>

namespace rummage {

class Image;
class Text;

class RewardElement : public Component {
public:
    static constexpr std::string_view PREFAB_PATH_ELEMENT = "RewardElement";
    /// Its width and height at scale 1.
    static constexpr float SIZE = 200;

    static Ref<RewardElement> Create(Object& parent, const Reward& reward, float scale = 1);

    /// Shows the reward, or its alternative where one applies.
    void Init(const Reward& reward);
    /// Null while it shows none.
    Object* GetActiveIcon() const;

private:
    void OnCreate() override;

    Ref<Image> m_rewardIcon;
    Ref<Text> m_rewardAmountText;
    Ref<Object> m_unlimitedBoostIcon;
};

} // namespace rummage
