// Any number of rewards side by side, centred in its rectangle and as large as it allows. They wrap onto more lines
// when that makes them larger. In a template, <RewardRow name="Prizes" size="776 200"/>.
#pragma once

#include "engine/scene/Component.h"
#include "profile/records/Reward.h"

#include <vector>

namespace rummage {

class RewardElement;

class RewardRow : public Component {
public:
    /// Replaces what it showed.
    void Init(const std::vector<Reward>& rewards);
    /// One for each reward.
    const std::vector<Ref<RewardElement>>& elements() const { return m_elements; }

private:
    void ReadProperties(Properties& properties) override;
    void LateUpdate() override;
    void Arrange();

    std::vector<Ref<RewardElement>> m_elements;
    float m_maxScale = 1; ///< The attribute "maxScale".
    Vec2 m_arrangedSize{0};
};

} // namespace rummage
