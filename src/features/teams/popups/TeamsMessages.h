// The message popup "serverResponse" with the teams screens' texts.
#pragma once

#include <string_view>

namespace rummage::TeamsMessages {

/// A title and a body by their string ids, and the teams' OK.
void Show(std::string_view title, std::string_view body);
/// The server could not do what was asked.
inline void ShowOops()
{
    Show("serverTitleMessageOops", "serverBodyMessageOops");
}

} // namespace rummage::TeamsMessages
