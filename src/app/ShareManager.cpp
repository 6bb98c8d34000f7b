/*
 * Hands the picture to the device's share service and reduces its outcome to a yes or no, where
 * anything but SHARED is a no.
 */
#include "app/ShareManager.h"

#include "platform/ShareService.h"

namespace rummage::ShareManager {

void ShareImage(const std::string& message, const Bitmap& picture, const Owner& owner, std::function<void(bool)> done)
{
    using Outcome = ShareService::Outcome;
    ShareService::current().ShareImage(message, picture, {owner, [done = std::move(done)](Outcome outcome) {
                                                              // Calling an empty std::function throws, so a caller
                                                              // that wants no answer may pass none.
                                                              if (done)
                                                                  done(outcome == Outcome::SHARED);
                                                          }});
}

} // namespace rummage::ShareManager
