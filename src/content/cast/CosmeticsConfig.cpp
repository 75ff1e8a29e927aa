/*
 * Adds placeholder outfits and hairstyles to a story's lists and turns those lists into id and
 * name lists for a picker. The listings all go through ListChoices, which takes a whole or
 * filtered range and a way to read an item's name.
 */
#include "content/cast/CosmeticsConfig.h"

#include "engine/core/Guid.h"

#include <functional>
#include <ranges>

namespace dusk {
namespace {

// Tests the authored Status field, not GetStatus, so what a player has unlocked or bought makes no
// difference here.
constexpr auto OnlyLocked =
    std::views::filter([](const CosmeticItem& item) { return item.Status == CosmeticItemStatus::Locked; });

// `nameOf` may point to a member function or to a data member, since std::invoke takes both.
template <class NameOf>
CosmeticsConfig::Choices ListChoices(std::ranges::range auto&& items, NameOf nameOf) {
    CosmeticsConfig::Choices choices;
    // Both lists grow in the same step, which keeps an id and its name at the same index.
    for (const CosmeticItem& item : items) {
        choices.Ids.push_back(item.Id);
        choices.Names.push_back(std::invoke(nameOf, item));
    }
    return choices;
}

} // namespace

CosmeticItem& CosmeticsConfig::AddNewItem(std::vector<CosmeticItem>& list) {
    // The size before the insertion is the number, so an empty list gets "Name_0" first.
    const std::string number = std::to_string(list.size());
    return list.emplace_back(CosmeticItem{.Name = "Name_" + number,
                                          .Name_EN = "Name_ENGLISH_" + number,
                                          .Name_ES = "Name_SPANISH_" + number,
                                          .Id = NewGuid(),
                                          .DescriptionTextId1 = "DescriptionTextId1",
                                          .DescriptionTextId1_EN = "DescriptionTextId1_ENGLISH",
                                          .DescriptionTextId1_ES = "DescriptionTextId1_SPANISH"});
}

CosmeticsConfig::Choices CosmeticsConfig::GetAllLockedDresses() const {
    return ListChoices(DressItems | OnlyLocked, &CosmeticItem::GetName);
}

CosmeticsConfig::Choices CosmeticsConfig::GetAllLockedHair() const {
    return ListChoices(HairItem | OnlyLocked, &CosmeticItem::GetName);
}

CosmeticsConfig::Choices CosmeticsConfig::GetAllDresses() const {
    return ListChoices(DressItems, &CosmeticItem::GetName);
}

CosmeticsConfig::Choices CosmeticsConfig::GetAllHair() const {
    return ListChoices(HairItem, &CosmeticItem::GetName);
}

CosmeticsConfig::Choices CosmeticsConfig::GetAllDressesRU() const {
    return ListChoices(DressItems, &CosmeticItem::Name);
}

} // namespace dusk
