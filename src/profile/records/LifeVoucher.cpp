/*
 * Lists a voucher's fields for saving and loading, and keeps an empty sourceData out of the file.
 */
#include "profile/records/LifeVoucher.h"

#include "profile/Fields.h"

namespace rummage {

void LifeVoucher::List(Fields& fields)
{
    fields.Add("sourceType", sourceType);
    // When loading, the field is still empty, so it must be listed regardless or a nickname would
    // never be read.
    if (!fields.isSaving() || !sourceData.empty())
        fields.Add("sourceData", sourceData);
    fields.Amount("count", count);
}

} // namespace rummage
