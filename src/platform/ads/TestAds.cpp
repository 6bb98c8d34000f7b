/*
 * Plays the part of an ad network with timers and templates. CreateAd registers an ad, LoadAd
 * makes it ready after a delay, and ShowAd or ShowBanner uses that readiness up in Open. None of
 * these calls the game back directly: they queue kinds of event in the ad's news, which Update
 * turns into events and delivers. While a full-screen ad is open its queue is held, so the game
 * hears of the show, the clicks, the reward and the dismissal together once it has closed.
 */
#include "platform/ads/TestAds.h"

#include "engine/core/PerRun.h"
#include "engine/scene/Time.h"
#include "engine/templates/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/pointer/Input.h"
#include "engine/values/Checked.h"
#include "platform/Device.h"
#include "platform/ads/AdsCalls.h"

namespace rummage {
namespace {

using Kind = AdEvent::Kind;

PerRun<TestAds::Faults> s_faults;

// Fills in only the fields that belong to the kind. A banner's impression earns a tenth of a
// full-screen ad's, 0.001 against 0.01.
AdEvent MakeEvent(Kind kind, AdFormat format)
{
    AdEvent event{.kind = kind, .network = "Test network"};
    if (kind == Kind::FAILED_TO_LOAD || kind == Kind::FAILED_TO_SHOW)
        event.error = "no ad";
    if (kind == Kind::IMPRESSION) {
        event.revenue = format == AdFormat::BANNERS ? 0.001 : 0.01;
        event.currency = "USD";
    }
    if (kind == Kind::REWARDED) {
        event.product = "Test reward";
        event.amount = 1;
    }
    return event;
}

} // namespace

TestAds::Faults& TestAds::faults()
{
    return *s_faults;
}

void TestAds::SetGDPRDataProtection(bool consent)
{
    AdsCalls::Note("SetGDPRDataProtection", Json::Object({{"consent", consent}}));
    m_isPersonalised = consent;
}

void TestAds::SetCCPADataProtection(bool optedOut)
{
    AdsCalls::Note("SetCCPADataProtection", Json::Object({{"optedOut", optedOut}}));
    m_isPersonalised = !optedOut;
}

void TestAds::SetUserId(const std::string& userId)
{
    AdsCalls::Note("SetUserId", Json::Object({{"userId", userId}}));
}

void TestAds::SetLoggingDebug(bool enabled)
{
    AdsCalls::Note("SetLoggingDebug", Json::Object({{"enabled", enabled}}));
}

void TestAds::StartMediation(DAdsMediation mediation, const std::string&, StartCallback callback)
{
    AdsCalls::Note("StartMediation", Json::Object({{"mediation", EnumName(mediation)}}));
    ++m_startCount;
    // The callback is read when the answer is due, so two starts in quick succession both answer
    // through the newer one.
    m_startCallback = std::move(callback);
    AfterUnscaled(0, [this] {
        // Once initialized it stays so: a later start succeeds even when offline or with the fault
        // set.
        m_isInitialized = m_isInitialized || (!faults().start && Device::current().isInternetReachable);
        m_startCallback(m_isInitialized, m_isInitialized ? "" : "no connection");
    });
}

void TestAds::CreateAd(const std::string& id, AdFormat format, const std::string& adUnitId, EventCallback callback)
{
    AdsCalls::Note("CreateAd", Json::Object({{"id", id}, {"format", EnumName(format)}, {"adUnitId", adUnitId}}));
    // Creating an id again replaces the whole entry, with its readiness, view and untold news.
    // Entries are never erased, which is why the delayed lambdas here can use at(id).
    m_ads[id] = {.format = format, .callback = std::move(callback)};
}

TestAds::Ad* TestAds::FindAd(const std::string& id)
{
    const auto found = m_ads.find(id);
    return found == m_ads.end() ? nullptr : &found->second;
}

bool TestAds::IsReady(const std::string& id) const
{
    return m_ads.contains(id) && m_ads.at(id).isReady;
}

bool TestAds::LoadAd(const std::string& id)
{
    AdsCalls::Note("LoadAd", Json::Object({{"id", id}}));
    Ad* ad = FindAd(id);
    // An unknown id answers false. A load already under way answers true and starts no second
    // timer, so it yields one result.
    if (!ad || ad->loading)
        return ad != nullptr;
    ad->loading = AfterUnscaled(LOAD_SECONDS, [this, id] {
        Ad& loaded = m_ads.at(id);
        // The fault and the connection are looked at when the load ends, not when it was asked
        // for.
        loaded.isReady = !faults().load && Device::current().isInternetReachable;
        loaded.news.push_back(loaded.isReady ? Kind::LOADED : Kind::FAILED_TO_LOAD);
    });
    return true;
}

// Shared by full-screen ads and banners. The id must exist, so callers look it up first.
Object* TestAds::Open(const std::string& id, std::string_view templateName)
{
    Ad& ad = m_ads.at(id);
    // Closes the ad's previous view, so that its dismissal is queued before the new show's news
    // and ad.view is null unless the next step fills it.
    Close(id);
    // The exchange comes first in the condition, so a loaded ad is used up even when the show then
    // fails, and must be loaded again.
    if (std::exchange(ad.isReady, false) && !faults().show)
        ad.view = Templates::Instantiate(templateName, object());
    if (!ad.view) {
        ad.news.push_back(Kind::FAILED_TO_SHOW);
        return nullptr;
    }
    ad.news.insert(ad.news.end(), {Kind::SHOWN, Kind::IMPRESSION});
    ad.view->Find("AdButton")->Get<Button>()->OnClick.Subscribe(ad.view.get(), [this, id] {
        m_ads.at(id).news.push_back(Kind::CLICKED);
    });
    return ad.view.get();
}

bool TestAds::ShowAd(const std::string& id)
{
    AdsCalls::Note("ShowAd", Json::Object({{"id", id}}));
    Ad* ad = FindAd(id);
    if (!ad)
        return false;
    // A failed show still returns true, because the call itself was made; the failure arrives as
    // an event.
    if (Object* view = Open(id, ad->format == AdFormat::REWARDED_VIDEOS ? "TestVideoAd" : "TestInterstitialAd")) {
        view->Find(m_isPersonalised ? "Personalised" : "NotPersonalised")->setActive(true);
        view->Find("CloseButton")->Get<Button>()->OnClick.Subscribe(view, [this, id] { Close(id); });
        Coroutines::Start(view, Play(id, view));
    }
    return true;
}

// Runs the countdown of a full-screen ad. An interstitial closes itself at the end, whereas a
// video stays open, with its reward queued, until the player closes it. The id is taken by value
// because the coroutine outlives the call that started it.
Coroutine TestAds::Play(std::string id, Ref<Object> view)
{
    const bool isVideo = m_ads.at(id).format == AdFormat::REWARDED_VIDEOS;
    const float duration = isVideo ? VIDEO_SECONDS : INTERSTITIAL_SECONDS;
    // With 2.4 of a video's 3 seconds left, the text reads 3 and the bar is filled to 0.2.
    for (float left = duration; left > 0; left -= Time::unscaledDeltaTime()) {
        view->Find("Countdown")->GetInChildren<TextGraphic>()->setText(std::to_string(CeilToInt(left)));
        view->Find("Countdown/Fill")->Get<Graphic>()->setFillAmount(1 - left / duration);
        co_await NextFrame();
        // The view may have been closed during the wait. Leaving here keeps a video that was
        // closed early from earning its reward, and the destroyed view from being touched.
        if (view->isDestroyed())
            co_return;
    }
    if (!isVideo) {
        Close(id);
        co_return;
    }
    m_ads.at(id).news.push_back(Kind::REWARDED);
    view->Find("Playing")->setActive(false);
    view->Find("Finished")->setActive(true);
}

bool TestAds::ShowBanner(const std::string& id, const BannerLayout& layout)
{
    AdsCalls::Note("ShowBanner",
        Json::Object({{"id", id}, {"position", EnumName(layout.position)}, {"maxWidth", layout.maxWidth},
            {"maxHeight", layout.maxHeight}}));
    if (!FindAd(id))
        return false;
    // Only the height is set here; the layout's position and size limits are just noted.
    if (Object* view = Open(id, "TestBannerAd"))
        view->Get<RectTransform>()->setHeight(bannerHeight());
    return true;
}

bool TestAds::RemoveBanner(const std::string& id)
{
    AdsCalls::Note("RemoveBanner", Json::Object({{"id", id}}));
    Close(id);
    return FindAd(id) != nullptr;
}

void TestAds::Close(const std::string& id)
{
    Ad* ad = FindAd(id);
    if (!ad || !ad->view)
        return;
    // The reference is cleared as the view goes, so a second Close does nothing and Update is free
    // to deliver the news.
    std::exchange(ad->view, nullptr)->Destroy();
    // A banner's removal is silent: only full-screen ads report a dismissal.
    if (ad->format == AdFormat::BANNERS)
        return;
    ad->news.push_back(Kind::DISMISSED);
    if (faults().repeatedDismissal)
        AfterUnscaled(1, [this, id] { m_ads.at(id).news.push_back(Kind::DISMISSED); });
}

void TestAds::Update()
{
    for (auto& [id, ad] : m_ads) {
        if (ad.view && ad.format != AdFormat::BANNERS) {
            // Taking the back press closes the ad. Its news waits for the next Update, because
            // this pass moves on to the next ad.
            if (Input::TakeBack())
                Close(id);
            continue;
        }
        // The queue is swapped out before the callbacks run, so one that loads or shows an ad adds
        // to a fresh queue, not the one being walked.
        for (Kind kind : std::exchange(ad.news, {}))
            ad.callback(MakeEvent(kind, ad.format));
    }
}

} // namespace rummage
