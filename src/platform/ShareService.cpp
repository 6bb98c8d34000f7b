#include "platform/ShareService.h"

#include "engine/Application.h"
#include "platform/analytics/StandIn.h"

namespace rummage {
namespace {

class ClipboardShareService final : public ShareService, StandIn {
public:
    ClipboardShareService() : StandIn("services/share.jsonl") { }

    void Share(const std::string& message, const std::string& title, Callback<Outcome> done) override
    {
        Write("Share", Json::Object({{"title", title}, {"message", message}}));
        Application::setClipboard(message);
        Later([done] { done(Outcome::COPIED); });
    }

    void ShareImage(const std::string& message, const std::string& picture, Callback<Outcome> done) override
    {
        Write("ShareImage", Json::Object({{"message", message}, {"image", picture}}));
        Application::setClipboard(message);
        Later([done] { done(Outcome::COPIED); });
    }
};

} // namespace

std::unique_ptr<ShareService> ShareService::MakeStandIn()
{
    return std::make_unique<ClipboardShareService>();
}

} // namespace rummage
