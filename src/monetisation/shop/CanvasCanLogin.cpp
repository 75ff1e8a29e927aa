/*
 * A successful purchase schedules the login offer, which waits until the subscription reward
 * notice has closed and then checks whether it is still due. The save records that the offer was
 * made, while the device preferences keep a flag of their own, so the two can differ once another
 * save is loaded. Accepting the offer leads through the closing of the shop to the settings
 * screen.
 */
#include "monetisation/shop/CanvasCanLogin.h"

#include "cloud/signin/SettingsScreen.h"
#include "engine/io/Preferences.h"
#include "monetisation/shop/ShopUI.h"
#include "monetisation/store/PurchaseSystem.h"
#include "monetisation/subscription/CanvasGotRewardFromSub.h"
#include "playerdata/DataBaseProxy.h"

namespace dusk {
namespace {

constexpr const char* OfferedInSaveKey = "IsShowLogin";
constexpr const char* OfferedOnDeviceKey = "CanvasCanLogin";
constexpr float OfferDelay = 1;
constexpr float SettingsDelay = 0.5f;

} // namespace

void CanvasCanLogin::Start() {
    Instance = this;
    PurchaseSystem::Instance()->AddPurchaseCallBack(this, &CanvasCanLogin::OnPurchase);
}

void CanvasCanLogin::OnPurchase(bool success, const std::string&) {
    if (success) {
        _root->SetActive(false);
        // Stopping the earlier wait makes two quick purchases end in one offer.
        _lastRountine.Stop();
        _lastRountine = StartRoutine(OfferAfterRewards());
    }
}

Routine CanvasCanLogin::OfferAfterRewards() {
    co_await NextFrame();
    co_await While([] { return CanvasGotRewardFromSub::Instance && CanvasGotRewardFromSub::Instance->IsShowing(); });
    co_await Seconds(OfferDelay);
    ShowPopupIfNeed();
}

void CanvasCanLogin::ShowPopupIfNeed() {
    DataBaseProxy& save = DataBaseProxy::Instance();
    if (!save.GetBool(OfferedInSaveKey, false) && !save.IsLogin()) {
        // Set before the popup opens, so an offer that is cancelled counts as made too.
        save.SetBool(OfferedInSaveKey, true);
        ShowPopup();
    }
}

void CanvasCanLogin::ShowPopup() {
    SetShowedPopup(true);
    _root->SetActive(true);
}

void CanvasCanLogin::Ok() {
    _root->SetActive(false);
    After(SettingsDelay, [] {
        if (ShopUI::Instance) {
            ShopUI::Instance->OnClose();
        }
        OpenSettingsScreen();
    });
}

bool CanvasCanLogin::ShowedPopup() {
    return Prefs().GetInt(OfferedOnDeviceKey) == 1;
}

void CanvasCanLogin::SetShowedPopup(bool showed) {
    Prefs().SetInt(OfferedOnDeviceKey, showed ? 1 : 0);
}

} // namespace dusk
