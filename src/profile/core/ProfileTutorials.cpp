/*
 * Lists the completed tutorials as one set, so a repeated name counts once.
 */
#include "profile/core/ProfileTutorials.h"

#include "profile/Fields.h"

namespace rummage {

void ProfileTutorials::List(Fields& fields)
{
    fields.Add("completed", completed);
}

} // namespace rummage
