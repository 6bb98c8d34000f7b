// What the latest grant of progress did to a pass, which its button and view read as they catch up. Both passes count
// a grant alike: it may finish a tier and complete the pass, and both are reported.
#pragma once

#include <functional>
#include <string_view>

namespace rummage {

class PassProgress {
public:
    virtual ~PassProgress() = default;

    /// Completed tiers while the pass is unlocked; -1 otherwise.
    virtual int CurrentTierIndex() const = 0;
    /// The latest grant completed the pass.
    bool GetIfPassCompletedRightNow() const { return !m_wasPassCompleted && isCompleted(); }
    /// Set by every grant; the pass's view clears it once it has shown the grant.
    bool isProgressChanged = false;
    /// The latest grant finished a tier.
    bool isTierFinished = false;

protected:
    /// One grant: `advance` moves the saved progress on, the profile is saved, and a finished tier and the
    /// completion are reported.
    void Grant(const std::function<void()>& advance);
    /// The pass's own rule of being complete.
    virtual bool isCompleted() const = 0;
    /// Reports `action` of the pass as a challenge.
    virtual void SendChallenge(std::string_view action) const = 0;

private:
    bool m_wasPassCompleted = true;
};

} // namespace rummage
