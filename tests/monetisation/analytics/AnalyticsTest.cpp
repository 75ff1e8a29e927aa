/*
 * Checks the names and the order of the analytics events. The first test turns Russian texts into
 * event names with a static function. The others drive a LiveAnalyticsProvider through a fixture
 * and take from RecordedReports, as lines of text, what the provider sent. Expectations list the
 * lines in full and in order, so an extra, missing or moved report fails the test.
 */
#include "monetisation/analytics/AnalyticsHandler.h"
#include "monetisation/analytics/LiveAnalyticsProvider.h"
#include "services/Deployment.h"
#include "support/EngineFixture.h"
#include "support/RecordedReports.h"

namespace dusk {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

TEST(AnalyticsNames, RussianTextBecomesAnEventName) {
    for (const auto& [text, name] : {
             // A space becomes an underscore, a hyphen stays, and other marks and é drop out, so
             // the dash between two spaces leaves two underscores. The letter ц is c before е and
             // и, and cz elsewhere: "цены" gives "ceny", "Цой" gives "Czoj". A lone first byte of
             // a two-byte letter gives nothing.
             std::pair("Привет мир!", "Privet_mir"),
             {"Съешь ещё этих мягких французских булок, да выпей же чаю",
              "Sesh_eshhyo_etix_myagkix_franczuzskix_bulok_da_vypej_zhe_chayu"},
             {"Цирк, цены, Цой и отец", "Cirk_ceny_Czoj_i_otecz"},
             {"«Щит» — Wi-Fi 5… é", "Shhit__Wi-Fi_5_"},
             {"\xD0", ""},
             {"", ""},
         }) {
        EXPECT_EQ(AnalyticsHandler::GetFromRussianText(text), name);
    }
}

class LiveAnalytics : public EngineFixture {
protected:
    LiveAnalytics() { Provide<Deployment>().StorePublicKey = "KEY"; }

    void Purchase(const std::string& receipt) {
        Provider.SendPurchaseEvent({"USD", 199, "Gems", "gems_1", "shop", receipt, "1.99"});
    }

    // Installed before Provider is built, since members are initialised in the order of their
    // declaration.
    RecordedReports& Reports = RecordedReports::Install();
    // Provider keeps company with the address of this object, so it is declared first and
    // destroyed last of the two.
    Object Target;
    LiveAnalyticsProvider Provider{&Target};
};

TEST_F(LiveAnalytics, NamesChaptersShopStepsAndAds) {
    // Chapter numbers are padded to four digits and never cut: 12 becomes 0012, while 12345 stays
    // whole.
    Provider.StartChapter(-1, 12);
    Provider.CompleteChapter(3, 12345);
    Provider.SendOpenShopStep(1);
    Provider.SendRVStart("end_of_chapter");
    Provider.SendRV(false, "end_of_chapter");
    Provider.SendInter(true, "INTER");
    EXPECT_THAT(Reports.Take(),
                ElementsAre("start Story_-1 Chapter_0012", "complete Story_3 Chapter_12345", "design select_shop=1",
                            "video_ads_started ad_type=rewarded placement=end_of_chapter result=start connection=true",
                            "flush", "video_ads_watch ad_type=rewarded placement=end_of_chapter result=canceled",
                            "flush", "design Ads_RV",
                            "video_ads_watch ad_type=interstitial placement=INTER result=watched", "flush",
                            "design Ads_INTER"));
}

TEST_F(LiveAnalytics, APurchaseIsValidatedAndCountedOnlyWithAWholeReceipt) {
    const std::string paid = "payment_succeed inapp_id=gems_1 currency=USD price=1.99 inapp_type=Gems";
    // Payload is itself a string of JSON, so the receipt has to be parsed twice to reach the data
    // and the signature.
    Purchase(R"({"Payload": "{\"json\": \"DATA\", \"signature\": \"SIG\"}"})");
    EXPECT_THAT(Reports.Take(),
                ElementsAre(paid, "flush", "validate KEY SIG DATA 1.99 USD", "business USD 199 Gems gems_1 shop SIG"));

    Purchase(R"({"Payload": "{\"json\": \"DATA\"}"})");
    EXPECT_THAT(Reports.Take(), ElementsAre(paid, "flush"));
    EXPECT_THAT(Logged.TakeErrors(), SizeIs(1));

    Purchase("not a receipt");
    EXPECT_THAT(Reports.Take(), ElementsAre(paid, "flush"));
    EXPECT_EQ(Logged.Count("Something went wrong!"), 1);
}

} // namespace

} // namespace dusk
