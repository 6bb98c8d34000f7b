// A row of a debug page: made from its template under the page's content, bound to callbacks that read and write the
// value it shows. The value always lives with the callbacks' owner; the row only shows it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/templates/Templates.h"

#include <functional>
#include <optional>
#include <string>

namespace rummage {

class DebugControl : public Component {
public:
    /// The folder of the rows' templates.
    static constexpr std::string_view TEMPLATES = "DebugControls/";

    /// Reads the bound getters again and shows the result.
    virtual void Refresh() { }

    /// Whether the row rounds its top or bottom corners, as the first or last row of a card.
    bool isTop() const { return m_isTop; }
    bool isBottom() const { return m_isBottom; }
    void setTop(bool isTop);
    void setBottom(bool isBottom);
    /// Both at once.
    void SetCorners(bool isTop, bool isBottom);
    /// The same for a part of a row that has corners of its own, such as an option of a list.
    static void ShowCorners(Object& row, bool isTop, bool isBottom);

protected:
    /// A typed whole number in decimal, with nothing else in the text.
    static std::optional<int64_t> ParseInteger(std::string_view text);

    /// Makes the template "DebugControls/<kind>" the last child of `parent`, named `name` (the template's own name when
    /// empty), with the control T on it.
    template <class T>
    static T& Make(Object& parent, std::string_view kind, const std::string& name = {})
    {
        const Ref<Object> row = Templates::Instantiate(std::string(TEMPLATES) + std::string(kind), parent);
        if (!name.empty())
            row->setName(name);
        return row->Add<T>();
    }

    bool m_isTop = false;
    bool m_isBottom = false;
};

} // namespace rummage
