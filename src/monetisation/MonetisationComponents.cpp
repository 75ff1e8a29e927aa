/*
 * Hands the component types for analytics, the shop, subscriptions, adverts and rewards to the
 * registry it is given, grouped by area.
 */
#include "monetisation/MonetisationComponents.h"

#include "cloud/time/TimeSystem.h"
#include "content/text/DialogLocalizationConfig.h"
#include "engine/scene/Registration.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEffect.h"
#include "monetisation/ads/AdsSystem.h"
#include "monetisation/ads/RewardTimer.h"
#include "monetisation/analytics/AnalyticsHandler.h"
#include "monetisation/analytics/SceneBasedAnalytics.h"
#include "monetisation/rewards/BonusSecondCurrencyController.h"
#include "monetisation/rewards/RewardAdsController.h"
#include "monetisation/rewards/RewardAdsText.h"
#include "monetisation/rewards/RewardByBonusView.h"
#include "monetisation/shop/CanvasCanLogin.h"
#include "monetisation/shop/ShopItem.h"
#include "monetisation/shop/ShopOpenURL.h"
#include "monetisation/shop/ShopUI.h"
#include "monetisation/store/PurchaseSystem.h"
#include "monetisation/subscription/CanvasGotRewardFromSub.h"
#include "monetisation/subscription/CanvasGotRewardFromSubView.h"
#include "monetisation/subscription/CanvasPurchaseSub.h"
#include "monetisation/subscription/SubscriptionLabels.h"
#include "monetisation/subscription/SubscriptionSystem.h"
#include "panels/notices/TimeUI.h"
#include "playerdata/DataHandler.h"

namespace dusk {

// A component of these areas that is in none of the lists is not registered here, so a new one
// needs its header included above and a place in a list. The types are template arguments, so a
// misspelt name stops the build instead of failing at run time.
void RegisterMonetisationComponents(ComponentRegistry& registry) {
    Register<AnalyticsHandler, SceneBasedAnalytics>(registry);
    Register<PurchaseSystem, ShopUI, ShopItem, ShopOpenURL, CanvasCanLogin>(registry);
    Register<SubscriptionSystem, CanvasPurchaseSub, CanvasGotRewardFromSub, CanvasGotRewardFromSubView,
             SubscriptionPriceText, SubscriptionText, SubscriptionPerks>(registry);
    // AdMediation and its providers do not belong here, as they are not components: AdsSystem
    // makes the mediation, which makes the providers. RewardTimer is listed although it has no
    // behaviour, because it is still a component type.
    Register<AdsSystem, RewardTimer>(registry);
    Register<RewardAdsController, RewardAdsText, RewardByBonusView, BonusSecondCurrencyController>(registry);
}

} // namespace dusk
