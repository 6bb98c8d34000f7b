// The family of the two pages of remote parameters: what one remote source last delivered, one card a parameter, with
// a red bullet on each that names a configuration key the game lacks. A search and a switch narrow the list, and a
// button copies what is shown. Each page names only its source and its texts.
#pragma once

#include "segmentation/RemoteParameters.h"
#include "tools/debugmenu/DebugPopupBase.h"

namespace rummage {

class DebugLabelControl;

class DebugRemoteParametersPopup : public DebugPopupBase {
public:
    static constexpr std::string_view WARNING_ICON = "•";

    /// Shows the parameters whose key holds the lower-case text, and only the warnings while the switch is on. Logs
    /// the key of every warning.
    void ApplyFilter(std::string_view text);
    /// One line a parameter shown, "key: value".
    std::string CopiedText() const;

    /// The value's text on one line: trimmed, line feeds and tabs made blanks, then each four blanks made one.
    static std::string CleanValue(std::string_view text);
    /// Whether a "config_" parameter names a key that the configuration lacks.
    static bool IsWarning(std::string_view key);

protected:
    struct Texts {
        std::string missing; ///< Shown alone when the source has nothing.
        std::string header;  ///< {0} is the number of parameters.
        std::string copied;  ///< The toast of the copy.
    };

    virtual const RemoteParameters& source() const = 0;
    virtual Texts texts() const = 0;

    void CreateControls(Object& parent) override;

private:
    struct Element {
        bool visible() const;
        void setVisible(bool visible) const;

        std::string key;
        std::string value;
        bool warning = false;
        Ref<DebugLabelControl> keyLabel;
        Ref<DebugLabelControl> valueLabel;
        Ref<Object> spacer;
    };

    void AddElement(Object& parent, const std::string& key, const Json& value);

    std::vector<Element> m_elements;
    std::string m_filter;
    bool m_showOnlyWarnings = false;
};

/// "Remote Data": the engine's remote configuration.
class DebugRemoteDataPopup : public DebugRemoteParametersPopup {
public:
    std::string title() const override { return "Remote Data"; }

protected:
    const RemoteParameters& source() const override;
    Texts texts() const override;
};

/// "Braze Feature Flags": the properties of the customer engagement service's feature flags.
class DebugBrazeFeatureFlagsPopup : public DebugRemoteParametersPopup {
public:
    std::string title() const override { return "Braze Feature Flags"; }

protected:
    const RemoteParameters& source() const override;
    Texts texts() const override;
};

} // namespace rummage
