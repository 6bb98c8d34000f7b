// The player's settings: language, consent, switches and volumes.
#pragma once

#include "engine/values/Enum.h"
#include "profile/ProfileEntry.h"

#include <string>

namespace rummage {

NAMED_ENUM(AdvertisingConsent, UNKNOWN, GRANTED, DENIED);

struct GeneralSettings {
    std::string language; ///< Empty until one is chosen.
    bool notifications = false;
    AdvertisingConsent consent{};
    bool haptics = false;
    bool hints = false;

    void List(Fields& fields);
};

/// Volumes are 0 to 1.
struct AudioSettings {
    float musicVolume = 0;
    float effectsVolume = 0;

    void List(Fields& fields);
};

class ProfileSettings final : public ProfileEntry {
public:
    using General = GeneralSettings;
    using Audio = AudioSettings;

    General general{};
    Audio audio{};

private:
    void List(Fields& fields) override;
};

} // namespace rummage
