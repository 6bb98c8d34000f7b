/*
 * Replaces the share sheet with effects on the desktop: a text ends as COPIED, a picture as
 * SHARED, or as CANCELLED when it could not be saved.
 */
#include "platform/ShareService.h"

#include "engine/Application.h"
#include "engine/io/Files.h"
#include "engine/render/Bitmap.h"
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

    void ShareImage(const std::string& message, const Bitmap& picture, Callback<Outcome> done) override
    {
        // Counts up before use, so the first file is picture1.png; a failed save uses up its
        // number too.
        const std::string file = fmt::format("services/shared/picture{}.png", ++m_pictures);
        std::error_code failure;
        std::filesystem::create_directories(Files::Path("services/shared"), failure);
        const bool saved = picture.SavePng(Files::Path(file));
        // Written after the save, because the entry names the file only if there is one.
        Write("ShareImage", Json::Object({{"message", message}, {"picture", saved ? file : ""}}));
        Later([done, saved] { done(saved ? Outcome::SHARED : Outcome::CANCELLED); });
    }

private:
    int m_pictures = 0;
};

} // namespace

std::unique_ptr<ShareService> ShareService::MakeStandIn()
{
    return std::make_unique<ClipboardShareService>();
}

} // namespace rummage
