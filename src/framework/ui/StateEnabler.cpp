/*
 * Keeps the object's visibility in step with the signal bus. Each signal handler stores one flag
 * through Follow, which then works out the visibility again from all the flags. The main menu and
 * the story scenes have separate rules, and in a scene that neither covers the object stays as it
 * was.
 */
#include "framework/ui/StateEnabler.h"

#include "engine/scene/SceneManager.h"
#include "framework/SceneIndex.h"

namespace dusk {

void StateEnabler::OnInit() {
    _signalBus->Sub(this, &StateEnabler::OnSettings);
    _signalBus->Sub(this, &StateEnabler::OnOpen);
    _signalBus->Sub(this, &StateEnabler::OnOpenShop);
    _signalBus->Sub(this, &StateEnabler::IsPresentPaidItems);
    _signalBus->Sub(this, &StateEnabler::IsForceOutfit);
}

void StateEnabler::OnDestroy() {
    if (_signalBus) {
        _signalBus->UnSub(this, &StateEnabler::OnSettings);
        _signalBus->UnSub(this, &StateEnabler::OnOpen);
        _signalBus->UnSub(this, &StateEnabler::OnOpenShop);
        _signalBus->UnSub(this, &StateEnabler::IsPresentPaidItems);
        _signalBus->UnSub(this, &StateEnabler::IsForceOutfit);
    }
}

void StateEnabler::Follow(bool& flag, bool value) {
    // `flag` refers to one of this object's own fields, so it must be written before UpdateView
    // reads them.
    flag = value;
    UpdateView();
}

void StateEnabler::UpdateView() {
    CheckForMainMenu();
    CheckForNarrative();
}

void StateEnabler::CheckForMainMenu() {
    if (Scenes().Active().Index == SceneIndex::MainMenu) {
        GetObject().SetActive(DisableOnSettingsMainMenu ? !_isOpenSettings : OnMainMenu);
    }
}

void StateEnabler::CheckForNarrative() {
    // Relies on the story scenes being numbered from FirstStory upwards.
    if (Scenes().Active().Index < SceneIndex::FirstStory) {
        return;
    }
    // One reason to show is enough, but a single bar outweighs them all. With OnStoryNarative and
    // DisableInCosmetics set, the object shows during the story and hides while the cosmetics are
    // open.
    const bool wanted = OnStoryNarative || (_isOpenCosmetics && OnStoryCosmetics) || (_isOpenShop && OnShop) ||
                        (_isPresentShopItem && OnPaidItem);
    const bool barred = (_isOpenCosmetics && DisableInCosmetics) || (_isOpenForceOutfit && DisableOnForceOutfit);
    GetObject().SetActive(wanted && !barred);
}

} // namespace dusk
