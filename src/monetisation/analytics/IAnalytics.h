#pragma once

#include <string>
#include <vector>

namespace dusk {

/// A sentence in the reports: each level's id, its place in its list, and how many of them the player has passed.
struct SentenceReport {
    std::string StoryId;
    int StoryNum = 0;
    std::string ChapterId;
    int ChapterNum = 0;
    int ChapterCount = 0;
    std::string SceneId;
    int SceneNum = 0;
    int SceneCount = 0;
    std::string SentenceId;
    int SentenceNumber = 0;
    int SentenceCount = 0;
};

/// The answer that finished a sentence. A tap leaves everything at its default.
struct OptionReport {
    std::string OptionId;
    /// Counted from 1.
    int OptionNumber = 0;
    /// The price in hard currency.
    int OptionValue = 0;
};

/// A purchase that the store has processed.
struct PurchaseReport {
    std::string Currency;
    int Amount = 0;
    std::string Title;
    std::string ItemId;
    std::string ShopCard;
    std::string Receipt;
    std::string LocalizedPrice;
};

/// Where the game's reports go. Providers hold no state between calls and queue nothing.
class IAnalytics {
public:
    virtual ~IAnalytics() = default;

    virtual void Event(const std::string& id) = 0;
    virtual void CompleteChapter(int indexStory, int index) = 0;
    virtual void StartChapter(int indexStory, int index) = 0;
    virtual void SendOpenShopStep(int step) = 0;
    virtual void SendInterStart(const std::string& placement) = 0;
    virtual void SendRVStart(const std::string& placement) = 0;
    virtual void SendInter(bool success, const std::string& placement) = 0;
    virtual void SendRV(bool success, const std::string& placement) = 0;
    virtual void SendPurchaseEvent(const PurchaseReport& purchase) = 0;
    virtual void SendAnswerEvent(int storyIndex, int chapterIndex, const std::string& description) = 0;
    virtual void SendSkinShopPurchase(const std::string& item) = 0;
    /// Whether the ads mediation may start.
    virtual bool IsLoadedConfig() const = 0;
    /// The names of the ad providers, in the order to try them.
    virtual std::vector<std::string> GetAdsMediationOrder() const = 0;
    virtual void SendProgressionEventStart(const SentenceReport& sentence) = 0;
    virtual void SendProgressionEventFinish(const SentenceReport& sentence, const OptionReport& option) = 0;
};

/// The names that `GetAdsMediationOrder` may give.
struct AdProviderNames {
    static constexpr const char* VELDRA = "VELDRA";
    static constexpr const char* MAX = "MAX";
    static constexpr const char* FAKE = "FAKE";
    static constexpr const char* FAKE_NOT_AVAILABLE = "FAKE_NOT_AVAILABLE";
};

} // namespace dusk
