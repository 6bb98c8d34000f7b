/*
 * Each operation hands the entry's List a new Fields, whose pass decides what happens to the
 * members.
 */
#include "profile/ProfileEntry.h"

#include "profile/Fields.h"

namespace rummage {

void ProfileEntry::Reset()
{
    Fields fields(Fields::Pass::RESET);
    List(fields);
}

void ProfileEntry::ResetEvent()
{
    Fields fields(Fields::Pass::RESET_EVENT);
    List(fields);
}

void ProfileEntry::Load(const Json& node)
{
    // Null must stop here, because Fields throws for a source that is no object.
    if (node.isNull())
        return;
    Fields fields(node);
    List(fields);
}

Json ProfileEntry::Save()
{
    Fields fields(Fields::Pass::SAVE);
    List(fields);
    return fields.TakeResult();
}

} // namespace rummage
