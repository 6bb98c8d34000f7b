// Drives several named labels as one, such as the copies of a caption on each state of a button.
#pragma once

#include "engine/scene/Object.h"

#include <string>
#include <vector>

namespace rummage {

class Text;
class TextLocalization;

class LocalizationMultipleWrapper {
public:
    /// A name that is not under `parent` is skipped.
    void Init(const std::vector<std::string>& names, const Object& parent);

    void SetLocalizationStringId(const std::string& stringId) const;
    /// Lasts until the language changes, when labels with a string id are filled from it again.
    void SetText(const std::string& text) const;

private:
    std::vector<Ref<Text>> m_texts;
    std::vector<Ref<TextLocalization>> m_textLocalizations;
};

} // namespace rummage
