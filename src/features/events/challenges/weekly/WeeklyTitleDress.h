// The title that an occasion lays over the weekly challenge's popups: a template with a text "TitleText", put in the
// place of the popup's own title, which it hides.
//
//     WeeklyTitleDress::titles.Fill("seasonalEvent", [] { return std::optional<std::string>("WinterWeeklyTitle"); });
#pragma once

#include "base/SlotList.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>

namespace rummage {

class Object;
class Text;

class WeeklyTitleDress {
public:
    /// The first template named dresses the popups as they open.
    static inline SlotList<std::optional<std::string>()> titles{"WeeklyTitleDress::titles", {"seasonalEvent"}};

    /// Writes `text` on `title`, or, when `mayDress` and an occasion has a dress, on the dress that it makes over it.
    void Apply(Text& title, const std::string& text, bool mayDress = true);

private:
    Ref<Object> m_dress;
    std::string m_template;
};

} // namespace rummage
