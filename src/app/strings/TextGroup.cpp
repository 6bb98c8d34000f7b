/*
 * Reads the first label and writes all of them, searching again on each call, so labels added
 * later are included.
 */
#include "app/strings/TextGroup.h"

#include "engine/graphics/Text.h"

namespace rummage {

std::string TextGroup::text() const
{
    const Text* first = object().GetInChildren<Text>();
    return first ? first->text() : std::string();
}

void TextGroup::setText(const std::string& text)
{
    for (Text* label : object().GetAllInChildren<Text>())
        label->setText(text);
}

} // namespace rummage
