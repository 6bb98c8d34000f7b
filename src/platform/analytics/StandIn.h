// What the stand-ins of the analytics services share. Each writes the calls that it is given to a journal of JSON lines
// in the data folder, and nothing leaves the machine.
#pragma once

#include "engine/core/Event.h"
#include "engine/values/Json.h"

#include <functional>
#include <string_view>

namespace rummage {

class StandIn {
public:
    /// A journal that has reached this size becomes "<journal>.old", and a new one begins.
    static constexpr size_t MAX_JOURNAL_BYTES = 512 * 1024;

    /// For tests and the driver: the journal's name and the line, which names the operation under "call".
    static inline Event<std::string_view, const Json&> OnWritten;

    /// `journal` is kept, so it must be a literal.
    explicit StandIn(std::string_view journal) : m_journal(journal) { }

    /// A line that cannot be written is lost without a message.
    void Write(std::string_view call, const Json& arguments = {}) const;
    /// Runs `answer` on the next frame, as a reply from outside would come.
    void Later(std::function<void()> answer);

    /// A document of the data folder; null when it is missing, or with a warning when it is no JSON.
    static Json ReadAnswers(std::string_view file);

private:
    std::string_view m_journal;
    Tracked m_pendingAnswers;
};

} // namespace rummage
