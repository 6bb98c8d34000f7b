/*
 * Collects the errors logged while one of these objects lives, and lets a test search them by
 * text.
 */
#include "tests/support/ExpectedErrors.h"

#include <algorithm>

namespace rummage {

ExpectedErrors::ExpectedErrors()
    : m_previous(Log::Redirect([this](Log::Level level, std::string_view message) {
          // Lines of other levels are dropped, not passed on.
          if (level == Log::Level::ERROR)
              m_errors.emplace_back(message);
      }))
{
}

ExpectedErrors::~ExpectedErrors()
{
    Log::Redirect(std::move(m_previous));
}

bool ExpectedErrors::Contain(std::string_view text) const
{
    return std::ranges::any_of(m_errors, [text](const std::string& error) { return error.find(text) != error.npos; });
}

} // namespace rummage
