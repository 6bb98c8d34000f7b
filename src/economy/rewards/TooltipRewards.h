// A speech bubble that lists what a chest or a prize holds, pops in and fades away by itself.
// In a template, <TooltipRewards name="Tip" tip="bottom" pos="0 90"/>: `pos` places the point of its tip.
#pragma once

#include "engine/scene/Component.h"
#include "profile/records/Reward.h"

#include <string>
#include <vector>

namespace rummage {

class Animator;

class TooltipRewards : public Component {
public:
    static constexpr int MAX_REWADS = 8;

    void Init(const std::vector<Reward>& rewards);
    void Init(const std::vector<Reward>& rewards, const std::string& titleText);
    void SetTitleText(const std::string& titleText);

    /// Pops in afresh.
    void Animate();
    /// Pops in and stays until Stop.
    void KeepOpen();
    /// Gone at once.
    void Stop();
    bool isPlaying() const;
    /// Seconds before it pops in.
    float initialDelay() const { return m_initialDelay; }
    void setInitialDelay(float seconds) { m_initialDelay = seconds; }

private:
    void OnCreate() override;
    void OnDisable() override { Stop(); }
    void ShowPlusSigns(int rewardCount, bool hasTwoRows);

    Ref<Animator> m_toast;
    Ref<Routine> m_delay;
    float m_initialDelay = 0;
};

} // namespace rummage
