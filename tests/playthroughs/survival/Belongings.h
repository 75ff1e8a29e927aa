#pragma once

#include "content/model/ProgressData.h"
#include "support/ShopFixture.h"

#include <map>
#include <string>

namespace dusk {

class ContentGraph;

/// What the save in use holds.
struct Belongings {
    /// There must be a save in use.
    static Belongings Now();

    bool operator==(const Belongings&) const = default;
    friend void PrintTo(const Belongings& belongings, std::ostream* out);

    Purse Money;
    /// The listed prices of the answers, outfits, hairstyles and chapters that the player owns.
    Purse Spent;
    /// By story id.
    std::map<std::string, ProgressData> Positions;
};

ContentGraph& GraphOf(const std::string& storyId);

} // namespace dusk
