// Rows over a field of the profile that write it and save it at once.
#pragma once

#include <functional>
#include <string>

namespace rummage {

class Object;

/// A switch over the flag `field`.
void CreateSavedFlagRow(Object& parent, const std::string& title, bool& field, bool isTop, bool isBottom);
/// A button that sets `field` back to false, as a "Reset Start Popup" does, then calls `confirm` when there is one.
void CreateFlagResetRow(
    Object& parent, const std::string& title, bool& field, std::function<void()> confirm, bool isTop, bool isBottom);

} // namespace rummage
