#include "profile/core/ProfileSettings.h"

#include "profile/Fields.h"
#include "profile/Profile.h"
#include "profile/core/ProfileProgress.h"

namespace rummage {

void GeneralSettings::List(Fields& fields)
{
    fields.Add("language", language);
    fields.Add("notifications", notifications, true);
    fields.Add("consent", consent);
    fields.Optional("haptics", haptics, true);
    fields.Add("hints", hints, true);
    // A file from before hints existed turns them on only for a player who has yet to win.
    if (fields.isMissing("hints"))
        hints = Profile::instance().progress().savedLevel == 0;
}

void AudioSettings::List(Fields& fields)
{
    fields.Add("musicVolume", musicVolume, 1);
    fields.Add("effectsVolume", effectsVolume, 1);
}

void ProfileSettings::List(Fields& fields)
{
    fields.Section("general", general);
    fields.Section("audio", audio);
}

} // namespace rummage
