/*
 * Warns of stored records that cannot be read, remembering each reported key.
 */
#include "playerdata/StoredRecord.h"

#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/core/RunContext.h"

#include <set>

namespace dusk {
namespace {

RunWide<std::set<std::string>> reportedKeys;

} // namespace

void ReportUnreadableRecord(const std::string& key, const DataError& failure) {
    // `insert` gives true only for a new key, so a later failure under it stays silent, whatever
    // its cause.
    if (reportedKeys->insert(key).second) {
        Log::Warning("The stored value \"{}\" is unreadable, so its default is used: {}", PeerText(key),
                     PeerText(failure.what()));
    }
}

} // namespace dusk
