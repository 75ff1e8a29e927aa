/*
 * Finds cosmetic items by id, and uses the same lookup to decide whether a stored choice must be
 * replaced. Dress and hair are checked apart, so repairing one keeps a valid other.
 */
#include "story/skins/ChosenLook.h"

#include "content/cast/CosmeticsConfig.h"
#include "playerdata/DataHandler.h"

namespace dusk {
namespace {

bool NeedsRepair(const std::vector<CosmeticItem>& items, const std::string& chosenId) {
    // An empty list never needs repair, which keeps front() from being called on it.
    return !items.empty() && !FindItem(items, chosenId);
}

} // namespace

const CosmeticItem* FindItem(const std::vector<CosmeticItem>& items, const std::string& id) {
    const auto found = std::ranges::find(items, id, &CosmeticItem::Id);
    // The pointer leads into the caller's vector, so it lasts only as long as that element stays
    // in place.
    return found == items.end() ? nullptr : &*found;
}

void RepairChosenLook(const CosmeticsConfig& catalogue, DataHandler& player) {
    if (NeedsRepair(catalogue.DressItems, player.DressId())) {
        player.SetDressId(catalogue.DressItems.front().Id);
    }
    if (NeedsRepair(catalogue.HairItem, player.HairId())) {
        player.SetHairId(catalogue.HairItem.front().Id);
    }
}

} // namespace dusk
