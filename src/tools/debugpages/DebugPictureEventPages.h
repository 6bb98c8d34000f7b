// The pages of the picture event, the colouring page and the decoration expansion: which scheduled event runs, with
// the clock brought into its window, the jump to its end, and the progress, currencies and first-time help it keeps.
#pragma once

#include "engine/values/Enum.h"
#include "tools/debugpages/common/DebugScheduledEventPage.h"

namespace rummage {

class RevealEventManager;

/// What the three pages share: the chooser of their scenes' windows and the jump to the event's end.
class DebugRevealEventPage : public DebugScheduledEventPage {
protected:
    virtual RevealEventManager& manager() const = 0;

    /// A toggle for each window, "Event #n" for its scene n; "None" puts the clock at `whenNone`.
    void CreateEventChooser(Object& parent, DebugEventChooser::Default whenNone, bool isTop, bool isBottom);
    /// "Reset" in a card of its own, then the chooser under the header "Current Event".
    void CreateResetAndChooser(Object& parent, const std::string& toast, DebugEventChooser::Default whenNone);
    /// "To the event's end": a minute before the saved end. Without a saved end the clock stays.
    void CreateToEndRow(Object& parent, bool isTop, bool isBottom);
    /// The running event's scene is read and the save says that it runs.
    bool isShowingEvent() const;
};

/// "Picture Event".
class DebugPictureEventPopup : public DebugRevealEventPage {
public:
    std::string title() const override { return "Picture Event"; }

protected:
    RevealEventManager& manager() const override;
    void CreateControls(Object& parent) override;

private:
    void CreateStateRows(Object& parent);
    void CreateProgressRows(Object& parent);
};

/// "Coloring Page Event".
class DebugColoringPageEventPopup : public DebugRevealEventPage {
public:
    std::string title() const override { return "Coloring Page Event"; }
    std::set<std::string> keywords() const override { return {"color splash", "bucket", "buckets"}; }

protected:
    RevealEventManager& manager() const override;
    void CreateControls(Object& parent) override;
};

/// "Decoration Expansion Event".
class DebugDecorationExpansionEventPopup : public DebugRevealEventPage {
public:
    /// The colour of one decoration step; NONE for none.
    NESTED_ENUM(StepOptionsEnum, NONE, S1, S2, S3, S4, S5);

    std::string title() const override { return "Decoration Expansion Event"; }
    std::set<std::string> keywords() const override { return {"decoration event", "bucket", "buckets"}; }

protected:
    RevealEventManager& manager() const override;
    void CreateControls(Object& parent) override;
};

} // namespace rummage
