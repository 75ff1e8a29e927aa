/*
 * Translates the game's reports into calls on three services. Chapters, shop steps, answers and
 * skins go to the progression service; ads, payments and sentences go to the event service, which
 * is flushed after each one. The end of an ad goes to both. A purchase also passes through the
 * marketing service for validation, with its receipt unpacked on the way. The constructor
 * initialises the progression service, so an instance must exist before the others' calls can rely
 * on it.
 */
#include "monetisation/analytics/LiveAnalyticsProvider.h"

#include "engine/core/Log.h"
#include "engine/data/RecordJson.h"
#include "engine/host/Device.h"
#include "monetisation/analytics/AnalyticsUtils.h"
#include "services/Deployment.h"
#include "services/EventAnalytics.h"
#include "services/Marketing.h"
#include "services/ProgressionAnalytics.h"

namespace dusk {
namespace {

constexpr const char* Rewarded = "rewarded";
constexpr const char* Interstitial = "interstitial";

// Flushes after each report, so that an event does not sit in the service's queue until a later
// one.
void ReportAndFlush(const std::string& name, const EventParameters& parameters) {
    EventAnalytics().Report(name, parameters);
    EventAnalytics().Flush();
}

// The sign is written apart from the digits, so that the zero padding covers the digits alone: 12
// gives "Chapter_0012" and -3 gives "Chapter_-0003", where padding the signed number would give
// "-003".
void ReportChapter(ProgressionStatus status, int indexStory, int index) {
    ProgressionAnalytics().ReportProgression(status, fmt::format("Story_{}", indexStory),
                                             fmt::format("Chapter_{}{:04}", index < 0 ? "-" : "", std::abs(index)));
}

} // namespace

LiveAnalyticsProvider::LiveAnalyticsProvider(Object* target) : _target(target) {
    ProgressionAnalytics().Initialize();
}

void LiveAnalyticsProvider::Event(const std::string& id) {
    ProgressionAnalytics().ReportDesign(id, std::nullopt);
}

void LiveAnalyticsProvider::CompleteChapter(int indexStory, int index) {
    ReportChapter(ProgressionStatus::Complete, indexStory, index);
}

void LiveAnalyticsProvider::StartChapter(int indexStory, int index) {
    ReportChapter(ProgressionStatus::Start, indexStory, index);
}

void LiveAnalyticsProvider::SendOpenShopStep(int step) {
    // The step travels as the event's numeric value, not in its name, unlike the story and chapter
    // numbers of an answer.
    ProgressionAnalytics().ReportDesign("select_shop", static_cast<float>(step));
}

void LiveAnalyticsProvider::SendInterStart(const std::string& placement) {
    SendStart(placement, Interstitial);
}

void LiveAnalyticsProvider::SendRVStart(const std::string& placement) {
    SendStart(placement, Rewarded);
}

// Reports twice: the detailed result goes to the event service, then a plain counter to the
// progression service. The counter is sent for a cancelled ad too, so it counts ads ended, not ads
// watched.
void LiveAnalyticsProvider::SendInter(bool success, const std::string& placement) {
    SendEnd(Interstitial, success, placement);
    Event("Ads_INTER");
}

void LiveAnalyticsProvider::SendRV(bool success, const std::string& placement) {
    SendEnd(Rewarded, success, placement);
    SendRV();
}

void LiveAnalyticsProvider::SendRV() {
    Event("Ads_RV");
}

void LiveAnalyticsProvider::SendStart(const std::string& placement, const std::string& type) {
    // Only the start carries the state of the connection; the matching end event has the type,
    // placement and result.
    ReportAndFlush("video_ads_started", {{"ad_type", type},
                                         {"placement", placement},
                                         {"result", "start"},
                                         {"connection", Device().IsNetworkReachable()}});
}

void LiveAnalyticsProvider::SendEnd(const std::string& type, bool success, const std::string& placement) {
    ReportAndFlush("video_ads_watch",
                   {{"ad_type", type}, {"placement", placement}, {"result", success ? "watched" : "canceled"}});
}

// The two steps are guarded separately, so that a failure of the payment event does not keep the
// purchase from being validated, and a malformed receipt cannot undo the event already flushed.
void LiveAnalyticsProvider::SendPurchaseEvent(const PurchaseReport& purchase) {
    Guarded([&] {
        ReportAndFlush("payment_succeed", {{"inapp_id", purchase.ItemId},
                                           {"currency", purchase.Currency},
                                           {"price", purchase.LocalizedPrice},
                                           {"inapp_type", purchase.Title}});
    });
    Guarded([&] { ValidatePurchase(purchase); });
}

// Unpacks the receipt, asks for validation and reports the business event. Text that is not a JSON
// object ends it early with neither call made. A missing or mistyped field throws from here
// instead, and the guard in SendPurchaseEvent is what contains it, so do not call this without
// one.
void LiveAnalyticsProvider::ValidatePurchase(const PurchaseReport& purchase) {
    // The last argument turns parse exceptions off; bad text gives a discarded value, which the
    // object check below catches.
    const Json receipt = Json::parse(purchase.Receipt, nullptr, false);
    if (!receipt.is_object()) {
        Log::Message("Something went wrong!");
        return;
    }
    // The payload is JSON held as a string inside the receipt, so it needs a parse of its own
    // before its fields can be read.
    const Json payload = ParseJson(receipt.at("Payload").get<std::string>());
    const auto purchaseData = payload.at("json").get<std::string>();
    const auto signature = payload.at("signature").get<std::string>();

    // The purchase data goes on exactly as it was read, because a signature covers the text
    // itself; parsing and rewriting it could change the bytes.
    Marketing().ValidateAndRecord(
        {Deployed().StorePublicKey, signature, purchaseData, purchase.LocalizedPrice, purchase.Currency},
        Weak(&*_target, [item = purchase.ItemId](bool isGenuine) {
            Log::Message("The purchase of {} was {}", item, isGenuine ? "validated" : "not validated");
        }));
    // Sent without waiting for the validation's answer, which only ends up in the log.
    ProgressionAnalytics().ReportBusiness({purchase.Currency, purchase.Amount, purchase.Title, purchase.ItemId,
                                           purchase.ShopCard, purchase.Receipt, signature});
}

// Story 2, chapter 5 and the description "Yes" give "select_answer_AnswerStory_2_C_5_Yes".
void LiveAnalyticsProvider::SendAnswerEvent(int storyIndex, int chapterIndex, const std::string& description) {
    Event(fmt::format("select_answer_AnswerStory_{}_C_{}_{}", storyIndex, chapterIndex, description));
}

void LiveAnalyticsProvider::SendSkinShopPurchase(const std::string& item) {
    Event("skin_shop_purchased_" + item);
}

bool LiveAnalyticsProvider::IsLoadedConfig() const {
    return ProgressionAnalytics().IsRemoteConfigReady();
}

void LiveAnalyticsProvider::SendProgressionEventStart(const SentenceReport& sentence) {
    ReportAndFlush("level_start", AnalyticsUtils::ToDicStart(sentence));
}

void LiveAnalyticsProvider::SendProgressionEventFinish(const SentenceReport& sentence, const OptionReport& option) {
    ReportAndFlush("level_finish", AnalyticsUtils::ToDicEnd(sentence, option));
}

} // namespace dusk
