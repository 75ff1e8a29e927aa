/*
 * Stands in for a real provider by writing reports to the log. It builds on NoProvider, from which
 * it takes the ready configuration, the fake ad order and the silent handling of sentence reports,
 * and overrides the rest with one log line per call.
 */
#pragma once

#include "engine/core/Log.h"
#include "monetisation/analytics/NoProvider.h"

namespace dusk {

/// Logs a line for each report but those of sentences, and sends nothing.
class FakeAnalytics final : public NoProvider {
public:
    void Event(const std::string& id) override { Log::Message("Fake: {}", id); }
    void CompleteChapter(int indexStory, int index) override { Log::Message("Fake: {} {}", indexStory, index); }
    void StartChapter(int indexStory, int index) override { Log::Message("Fake: {} {}", indexStory, index); }
    void SendOpenShopStep(int step) override { Log::Message("Fake: {}", step); }
    void SendInterStart(const std::string& placement) override { Log::Message("SendInterStart: Fake: {}", placement); }
    void SendRVStart(const std::string& placement) override { Log::Message("SendRVStart: Fake: {}", placement); }
    // Both kinds of ad share LogEnd, so their lines differ only in the leading word.
    void SendInter(bool success, const std::string& placement) override { LogEnd("Inter", success, placement); }
    void SendRV(bool success, const std::string& placement) override { LogEnd("RV", success, placement); }
    // The purchase's details, its receipt among them, stay out of the log.
    void SendPurchaseEvent(const PurchaseReport&) override { Log::Message("Fake: SendPurchaseEvent"); }
    void SendAnswerEvent(int, int, const std::string&) override { Log::Message("Fake: SendAnswerEvent"); }
    void SendSkinShopPurchase(const std::string&) override { Log::Message("Fake: SendSkinShopPurchase"); }

    void SendInter() { Log::Message("Fake: Inter"); }
    void SendRV() { Log::Message("Fake: RV"); }

private:
    // For example, LogEnd("RV", false, "menu") logs "RV, success:False Fake: menu".
    static void LogEnd(std::string_view kind, bool success, const std::string& placement) {
        Log::Message("{}, success:{} Fake: {}", kind, success ? "True" : "False", placement);
    }
};

} // namespace dusk
