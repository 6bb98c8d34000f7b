// The base of the overlays that explain a feature. Its object has clips with the state "TutorialOverlay", and a button
// that covers it; the piece SuperBoosterTutorialOverlay is one to copy. A subclass fills its texts in OnAnimate.
#pragma once

#include "level/tutorials/DismissibleOverlay.h"

namespace rummage {

class TutorialOverlay : public DismissibleOverlay {
public:
    static constexpr float OUT_ANIMATION_TIME = 0.5f;

    /// Once. A picture that is given goes on the image that the attribute `replaceableImage` names.
    void Init(const std::string& overridingPicture = {});
    /// A title that is given goes on the text "TitleText", if there is one.
    void Animate(Callback<> finishedCallback = {}, const std::string& titleOverrideText = {});

protected:
    virtual void OnInit() { }
    virtual void OnAnimate() { }

    void ReadProperties(Properties& properties) override;

private:
    void ShowState(State state) override;
    bool AnimateOut(float seconds) override;

    std::string m_replaceAbleImage;
};

} // namespace rummage
