/*
 * Decides whether an object is visible from two sets of flags. The public ones say where it should
 * appear, and the private ones remember what the bus last said is open. OnInit subscribes, OnStart
 * makes the first decision, and each later signal makes it again.
 */
#pragma once

#include "framework/injection/Inject.h"
#include "framework/signals/SignalBus.h"
#include "framework/signals/Signals.h"

namespace dusk {

/// Shows or hides its own object by the scene and by the screens that are open.
class StateEnabler final : public Component, public IInject {
public:
    // The subscriptions last until OnDestroy, not until the object is hidden, because a hidden
    // object needs the signals to show itself again.
    void OnInit() override;
    void OnStart() override { UpdateView(); }

    void UpdateView();
    void CheckForMainMenu();
    void CheckForNarrative();

    // Decides alone in the main menu, unless `DisableOnSettingsMainMenu` is set.
    bool OnMainMenu = false;
    // In a story scene: a reason to show that needs no open screen.
    bool OnStoryNarative = false;
    bool OnStoryCosmetics = false;
    bool OnShop = false;
    bool OnPaidItem = false;
    bool DisableOnForceOutfit = false;
    /// In the main menu: shown exactly while the settings are closed, whatever `OnMainMenu` says.
    bool DisableOnSettingsMainMenu = false;
    // Wins over `OnStoryCosmetics` if both are set.
    bool DisableInCosmetics = false;

private:
    void OnDestroy() override;

    void OnSettings(OnSettingsOpenSignal signal) { Follow(_isOpenSettings, signal.IsOpen); }
    void OnOpen(OnOpenCosmetics signal) { Follow(_isOpenCosmetics, signal.IsOpen); }
    void OnOpenShop(OpenShopSignal signal) { Follow(_isOpenShop, signal.IsOpen); }
    void IsPresentPaidItems(IsPresentPaidItem signal) { Follow(_isPresentShopItem, signal.IsPresent); }
    void IsForceOutfit(ForceOutfit signal) { Follow(_isOpenForceOutfit, signal.IsEnable); }
    void Follow(bool& flag, bool value);

    In<SignalBus> _signalBus;
    // These count as closed or absent until a signal says otherwise.
    bool _isOpenCosmetics = false;
    bool _isOpenShop = false;
    bool _isPresentShopItem = false;
    bool _isOpenForceOutfit = false;
    bool _isOpenSettings = false;

    BOOST_DESCRIBE_CLASS(StateEnabler, (),
                         (UpdateView, OnMainMenu, OnStoryNarative, OnStoryCosmetics, OnShop, OnPaidItem,
                          DisableOnForceOutfit, DisableOnSettingsMainMenu, DisableInCosmetics),
                         (), (_signalBus))
};

} // namespace dusk
