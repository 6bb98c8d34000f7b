// The check that every text passes before other players may see it: nicknames, team texts and chat messages.
#pragma once

#include "engine/core/Event.h"

#include <string>
#include <string_view>
#include <vector>

namespace rummage {

class Censorship {
public:
    static inline Event<> OnLoaded;

    static Censorship& instance();

    /// Reads the words that chat is watched for. The other checks work without it.
    void Load();
    /// A tracked word is reported to analytics and refuses nothing.
    bool IsValidText(std::string_view text, bool isNickname, bool allowEmoji, bool checkWordsTracking) const;

private:
    void ReportTrackedWords(std::string_view text) const;

    std::vector<std::string> m_wordsTracking;
};

} // namespace rummage
