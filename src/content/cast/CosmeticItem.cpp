/*
 * Derives a cosmetic item's status from its configured state, its price and two flags kept per
 * story by the flag service. The setters only raise a flag; they neither check a price nor take
 * payment. GetStatus combines all of this.
 */
#include "content/cast/CosmeticItem.h"

#include "content/text/PlayerLanguage.h"
#include "engine/core/RunContext.h"

namespace dusk {

const std::string& CosmeticItem::GetName() const {
    return PlayerLanguage::Choose(Name, Name_EN, Name_ES);
}

const std::string& CosmeticItem::GetDescription() const {
    return PlayerLanguage::Choose(DescriptionTextId1, DescriptionTextId1_EN, DescriptionTextId1_ES);
}

// Item "hat" in story "Second" has the key "Second_Cosmetics_IdPurchased_hat". Flags are found
// again by this text, so changing it would lose those already set.
std::string CosmeticItem::IdPurchased(const std::string& storyId) const {
    return storyId + "_Cosmetics_IdPurchased_" + Id;
}

std::string CosmeticItem::IdUnlocked(const std::string& storyId) const {
    return storyId + "_Cosmetics_IdUnlocked_" + Id;
}

void CosmeticItem::SetPurchased(const std::string& storyId) const {
    Service<ICosmeticFlags>().Set(IdPurchased(storyId));
}

void CosmeticItem::SetUnlocked(const std::string& storyId) const {
    Service<ICosmeticFlags>().Set(IdUnlocked(storyId));
}

bool CosmeticItem::IsPurchasedRaw(const std::string& storyId) const {
    return Service<ICosmeticFlags>().IsSet(IdPurchased(storyId));
}

bool CosmeticItem::IsUnlockedRaw(const std::string& storyId) const {
    return Service<ICosmeticFlags>().IsSet(IdUnlocked(storyId));
}

CosmeticItemStatus CosmeticItem::GetStatus(const std::string& storyId) const {
    using enum CosmeticItemStatus;
    if (Status == Available) {
        return Available;
    }
    // A locked item priced 20 becomes purchasable once its unlock flag is set, and available once
    // bought; at price 0 the unlock alone makes it available. A purchase flag without the unlock
    // leaves it locked.
    if (Status == Purchasable || (Status == Locked && IsUnlockedRaw(storyId))) {
        return IsPurchasedRaw(storyId) || PriceHardCurrency <= 0 ? Available : Purchasable;
    }
    return Locked;
}

} // namespace dusk
