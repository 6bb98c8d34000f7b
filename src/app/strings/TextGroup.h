// Treats every label on and under its object, inactive ones included, as one text.
#pragma once

#include "engine/scene/Component.h"

#include <string>

namespace rummage {

class TextGroup : public Component {
public:
    /// The first label's; empty when there is none.
    std::string text() const;
    void setText(const std::string& text);
};

} // namespace rummage
