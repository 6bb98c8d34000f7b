// One page of the debug menu: a title, words that the root page's search also finds it by, and rows built into the
// hosting window's scrolling content. Leaving a page saves the profile.
#pragma once

#include "app/windows/Popup.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace rummage {

class DebugControl;

/// Tracked, so that what a page subscribes to ends when the page is hidden.
class DebugPopupBase : public Tracked {
public:
    /// Shows a message in the hosting window's toast strip.
    using ShowToastCallback = Callback<const std::string&>;

    virtual ~DebugPopupBase() = default;

    virtual std::string title() const = 0;
    /// Lower-case or not; the search compares them lower-cased.
    virtual std::set<std::string> keywords() const { return {}; }
    virtual bool showBackButton() const { return true; }

    /// Builds the rows under `parent`. Both callbacks belong to the hosting window.
    virtual void Show(Object& parent, ShowToastCallback showToast, Popup::ClosedCallback closeCallback);
    /// Saves the profile, and ends the page's subscriptions: nothing that answers later reaches a page gone.
    virtual void Hide();
    /// Once a frame while the window is fully shown.
    virtual void Update() { }
    /// True when the page handled the click of the window's button of that name.
    virtual bool OnButtonClicked(const std::string& /*name*/) { return false; }

protected:
    virtual void CreateControls(Object& parent) = 0;

    /// Destroys every row; they go at the end of the frame.
    void ClearControls();
    /// Builds the rows again, for an action that changes which rows there are.
    void Reload();
    /// Shows the rows' values again.
    void Refresh();

    void ShowToast(const std::string& message) const;
    void Close(bool canceled, const Params& parameters = {}) const;

    Ref<Object> m_contentContainer;
    std::vector<Ref<DebugControl>> m_controls;
    ShowToastCallback m_showToastCallback;
    Popup::ClosedCallback m_closeCallback;

private:
    void CollectControls();
};

/// How a page travels to the window "debugEntry", in its show parameter "content".
using DebugPage = std::shared_ptr<DebugPopupBase>;

} // namespace rummage
