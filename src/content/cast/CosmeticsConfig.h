#pragma once

#include "content/cast/CosmeticItem.h"

#include <vector>

namespace dusk {

/// A story's outfits and hairstyles.
class CosmeticsConfig {
public:
    std::vector<CosmeticItem> DressItems;
    std::vector<CosmeticItem> HairItem;

    // Authoring.

    /// Items for a writer to pick from, as two parallel lists.
    struct Choices {
        std::vector<std::string> Ids;
        std::vector<std::string> Names;
    };

    /// The item has placeholder texts, and the reference holds until the next one is added.
    static CosmeticItem& AddNewItem(std::vector<CosmeticItem>& list);
    CosmeticItem& AddNewDress() { return AddNewItem(DressItems); }
    CosmeticItem& AddNewHair() { return AddNewItem(HairItem); }

    Choices GetAllLockedDresses() const;
    Choices GetAllLockedHair() const;
    Choices GetAllDresses() const;
    Choices GetAllHair() const;
    Choices GetAllDressesRU() const;

    BOOST_DESCRIBE_CLASS(CosmeticsConfig, (), (DressItems, HairItem), (), ())
};

} // namespace dusk
