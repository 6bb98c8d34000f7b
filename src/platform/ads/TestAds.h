// The desktop's stand-in for the ad plugin: plainly labelled test ads, drawn over the whole game.
// As on a phone, where a full-screen ad suspends the game, the game hears nothing of one until it has closed.
#pragma once

#include "engine/core/Singleton.h"
#include "engine/scene/Component.h"
#include "platform/ads/AdPlugin.h"

#include <map>
#include <vector>

namespace rummage {

class TestAds final : public Component, public AdPlugin, public Singleton<TestAds> {
public:
    static constexpr float LOAD_SECONDS = 0.25f;
    /// How long a video must be watched for its reward.
    static constexpr float VIDEO_SECONDS = 3;
    /// After this an interstitial closes by itself.
    static constexpr float INTERSTITIAL_SECONDS = 6;

    struct Faults {
        bool start = false;
        bool load = false;
        bool show = false;
        /// A full-screen ad's close is told once more, a second later, as some networks do.
        bool repeatedDismissal = false;
    };
    /// What fails in this run. It may be set before the game has loaded.
    static Faults& faults();

    /// What the consent given to the last start allows.
    bool isPersonalised() const { return m_isPersonalised; }
    int startCount() const { return m_startCount; }

    void SetGDPRDataProtection(bool consent) override;
    void SetCCPADataProtection(bool optedOut) override;
    void SetUserId(const std::string& userId) override;
    void SetLoggingDebug(bool enabled) override;
    void StartMediation(DAdsMediation mediation, const std::string& appKey, StartCallback callback) override;
    bool IsInitialized() const override { return m_isInitialized; }

    void CreateAd(const std::string& id, AdFormat format, const std::string& adUnitId, EventCallback callback) override;
    bool IsReady(const std::string& id) const override;
    bool LoadAd(const std::string& id) override;
    bool ShowAd(const std::string& id) override;
    bool ShowBanner(const std::string& id, const BannerLayout& layout) override;
    bool RemoveBanner(const std::string& id) override;

private:
    struct Ad {
        AdFormat format{};
        EventCallback callback;
        bool isReady = false;
        Ref<Routine> loading;
        Ref<Object> view;
        /// Not yet told to the game.
        std::vector<AdEvent::Kind> news;
    };

    void Update() override;

    Ad* FindAd(const std::string& id);
    /// Uses up the loaded ad; null, with the failure noted, when it cannot be shown.
    Object* Open(const std::string& id, std::string_view templateName);
    Coroutine Play(std::string id, Ref<Object> view);
    void Close(const std::string& id);

    std::map<std::string, Ad> m_ads;
    StartCallback m_startCallback;
    int m_startCount = 0;
    bool m_isInitialized = false;
    bool m_isPersonalised = true;
};

} // namespace rummage
