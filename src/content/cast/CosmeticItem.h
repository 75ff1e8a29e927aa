#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

#include <string>

namespace dusk {

BOOST_DEFINE_ENUM_CLASS(CosmeticItemStatus, Locked, Purchasable, Available)

/// The player's save, as far as cosmetics need it. The run provides it.
class ICosmeticFlags {
public:
    virtual ~ICosmeticFlags() = default;
    virtual bool IsSet(const std::string& key) const = 0;
    virtual void Set(const std::string& key) = 0;
};

/// An outfit or a hairstyle.
struct CosmeticItem {
    std::string Name;
    std::string Name_EN;
    std::string Name_ES;
    std::string Id;
    /// The descriptions themselves, not ids.
    std::string DescriptionTextId1;
    std::string DescriptionTextId1_EN;
    std::string DescriptionTextId1_ES;
    /// 0 or less is free.
    int PriceHardCurrency = 0;
    CosmeticItemStatus Status = CosmeticItemStatus::Purchasable;

    /// In the player's language.
    const std::string& GetName() const;
    const std::string& GetDescription() const;

    /// The save keys of the item's two flags in a story. A flag is never cleared.
    std::string IdPurchased(const std::string& storyId) const;
    std::string IdUnlocked(const std::string& storyId) const;
    void SetPurchased(const std::string& storyId) const;
    void SetUnlocked(const std::string& storyId) const;
    bool IsPurchasedRaw(const std::string& storyId) const;
    bool IsUnlockedRaw(const std::string& storyId) const;

    CosmeticItemStatus GetRawStatus() const { return Status; }
    /// The authored status, advanced by what the player has unlocked and bought in that story.
    CosmeticItemStatus GetStatus(const std::string& storyId) const;
};
BOOST_DESCRIBE_STRUCT(CosmeticItem, (),
                      (Name, Name_EN, Name_ES, Id, DescriptionTextId1, DescriptionTextId1_EN, DescriptionTextId1_ES,
                       PriceHardCurrency, Status))

} // namespace dusk
