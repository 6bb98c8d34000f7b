/*
 * Converts lists of segmented sales to and from text, and wraps such text or a reset flag as
 * remote parameters. TryAddParameters takes a parameter set and passes its parts to the sale
 * manager.
 */
#include "features/sales/storesales/segmented/SegmentedSalesRemote.h"

#include "features/sales/storesales/segmented/SegmentedSaleManager.h"
#include "profile/Fields.h"
#include "segmentation/RemoteParameters.h"

namespace rummage {

namespace SegmentedSalesRemote {

std::string Serialize(const std::vector<SegmentedSaleEntry>& entries)
{
    return Json::Object().Set(DATA_KEY, Fields::Write(entries)).Dump();
}

std::vector<SegmentedSaleEntry> Deserialize(std::string_view text)
{
    const Json document = Json::Parse(text);
    if (!document.isObject())
        throw JsonError("the list of segmented sales is not an object");
    std::vector<SegmentedSaleEntry> entries;
    Fields::Read(document[DATA_KEY], entries);
    return entries;
}

RemoteParameters CreateData(std::string text)
{
    // The text goes in as a string, not as nested JSON, because TryAddParameters accepts the list
    // only when it is a string.
    return {Json::Object().Set(DATA_KEY, std::move(text))};
}

RemoteParameters CreateReset()
{
    return {Json::Object().Set(RESET_KEY, true)};
}

void TryAddParameters(const RemoteParameters& parameters)
{
    SegmentedSaleManager* const manager = SegmentedSaleManager::existing();
    if (!manager || !manager->initialized())
        return;
    // The reset must come before the list, or it would act after the new sales had been loaded. A
    // flag that is present but false is passed on too.
    if (const std::optional<bool> reset = parameters.Flag(RESET_KEY))
        manager->LoadRemoteReset(*reset);
    if (const Json& list = parameters.values[DATA_KEY]; list.isString())
        manager->LoadRemote(list.asString());
}

} // namespace SegmentedSalesRemote

} // namespace rummage
