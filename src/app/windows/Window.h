// The base of screens and popups: a template whose buttons report by name, and the hooks that its manager calls.
#pragma once

#include "app/strings/StringManager.h"
#include "app/windows/Params.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace rummage {

class Button;

class Window : public Component, public IOnLanguageChangeable {
public:
    /// Acts as if the button of that name had been pressed.
    void OnClick(const std::string& name);
    /// For a button made after the window was; those of its template are bound already.
    void AddButtonListener(Button& button, std::string name);
    /// What it was last shown with.
    const Params& shownParams() const { return m_shownParams; }

protected:
    /// Once, when it is made: bind children here.
    virtual void OnInit() { }
    virtual void OnShow(const Params&) { }
    /// Also called once right after OnInit, before the first showing.
    virtual void OnHide() { }
    /// Once a frame while a popup is fully shown. A screen overrides Update instead.
    virtual void OnUpdate() { }
    virtual void OnButtonClicked(const std::string& /*name*/) { }
    /// While it is active, after the labels that carry a string id have changed.
    void OnLanguageChanged(const std::string& /*languageID*/) override { }
    virtual void RaiseOnButtonClicked(const std::string& name) = 0;

    /// Binds its buttons and calls OnInit.
    void SetUp();
    /// Keeps the parameters and calls OnShow.
    void ShowWith(const Params& params);

private:
    Params m_shownParams;
};

} // namespace rummage
