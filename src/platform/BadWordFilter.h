// Finds offensive words in what a player has written. The stand-in reads JSON/BadWords.json: a list by language, whose
// entries match whole words, or anywhere when they start with "*". Case, look-alike digits and spelling out do not
// help.
#pragma once

#include "platform/Service.h"

#include <span>
#include <string_view>

namespace rummage {

class BadWordFilter : public Service<BadWordFilter> {
public:
    static std::unique_ptr<BadWordFilter> MakeStandIn();

    /// A language that it has no list for finds nothing.
    virtual bool Contains(std::string_view text, std::span<const std::string_view> languages) const = 0;
};

} // namespace rummage
