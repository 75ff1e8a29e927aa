/*
 * Turns the save in use into one value that tests can compare: the money, the listed worth of what
 * is owned, and the position in each story. A price list is built once from the story graphs, and
 * Now() adds up the prices whose keys the save marks as true, so no record of past purchases is
 * needed.
 */
#include "playthroughs/survival/Belongings.h"

#include "content/model/ContentGraph.h"
#include "content/model/StoryFiles.h"
#include "engine/data/AssetLoading.h"
#include "engine/data/RecordJson.h"
#include "playerdata/DataBaseProxy.h"
#include "playerdata/DataHandler.h"

namespace dusk {
namespace {

/// Prices by the save key that marks the thing as owned.
using PriceList = std::map<std::string, Purse>;

void ListAnswers(const std::string& storyId, const Chapter& chapter, PriceList& prices) {
    for (const SceneDialog& scene : chapter.SceneDialogs()) {
        for (const Sentence& sentence : scene.Sentences()) {
            for (const Answer& answer : sentence.Answers()) {
                // The entry is set by key and not added to, so an answer met twice under the same
                // id still counts once.
                prices[SaveKeys::BoughtAnswer(storyId, answer.Id)].Gems = answer.AmountDiamodsToOpen;
            }
        }
    }
}

PriceList ListPrices() {
    PriceList prices;
    for (const std::string& storyId : StoryIds) {
        const ContentGraph& story = GraphOf(storyId);
        for (const Chapter& chapter : story.Chapters()) {
            // A chapter is marked as owned under its bare id, and each costs one key.
            prices[chapter.Id].Keys = 1;
            ListAnswers(storyId, chapter, prices);
        }
        for (const auto* items : {&story.CosmeticsConfig->DressItems, &story.CosmeticsConfig->HairItem}) {
            for (const CosmeticItem& item : *items) {
                prices[item.IdPurchased(storyId)].Gems = item.PriceHardCurrency;
            }
        }
    }
    return prices;
}

} // namespace

Belongings Belongings::Now() {
    // Built at the first call and kept for the life of the process, so later changes to the graphs
    // do not reach it.
    static const PriceList prices = ListPrices();
    const DataBaseProxy& save = DataBaseProxy::Instance();
    const Asset<DesignConfig> design = FindAsset<DesignConfig>("DesignConfig");

    Belongings now;
    // The config's defaults stand in while the save has no value of its own, so a player who never
    // earned or spent still has the starting money.
    now.Money = {save.GetInt(SaveKeys::HardCurrency, design->DefaultHardCurrency),
                 save.GetInt(SaveKeys::SecondCurrency, design->DefaultSecondCurrency)};
    for (const auto& [key, price] : prices) {
        if (save.GetBool(key, false)) {
            // Buying a 10-gem answer takes 10 from Money and adds 10 here, so the sum of the two
            // stays the same.
            now.Spent = now.Spent + price;
        }
    }
    for (const std::string& storyId : StoryIds) {
        now.Positions[storyId] = DataHandler::GetSave(storyId);
    }
    return now;
}

void PrintTo(const Belongings& belongings, std::ostream* out) {
    *out << testing::PrintToString(belongings.Money) << ", having spent " << testing::PrintToString(belongings.Spent);
    for (const auto& [storyId, position] : belongings.Positions) {
        // Stories not yet begun are left out of the text, though they are in the map and count in
        // comparisons.
        if (!position.IsEmpty()) {
            *out << "; " << storyId << " at " << position.CurrentSentence;
        }
    }
}

ContentGraph& GraphOf(const std::string& storyId) {
    return *FindAsset<ContentGraph>(GraphConfigName(storyId));
}

} // namespace dusk
