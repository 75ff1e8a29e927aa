#pragma once

#include "content/ContentContainer.h"
#include "content/text/DialogLocalizationConfig.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEffect.h"
#include "framework/injection/Inject.h"
#include "framework/signals/Signals.h"
#include "monetisation/analytics/AnalyticsHandler.h"
#include "playerdata/DataHandler.h"
#include "story/admin/AdminPanel.h"
#include "story/skins/ChapterSkinHandler.h"

namespace dusk {

/// The wardrobe: the heroine tries on the story's outfits and hairstyles, and the player buys and chooses them.
/// What she tries on is stored only by `Submit`.
///
/// The screen opens and closes under a finger that is tapping through the story, so its buttons answer only while it
/// is fully shown, and it never lets a press through to the sentence behind it.
class CharacterCosmeticsView final : public Component, public IInject {
public:
    int IdMainCharacter = 1;
    Ref<GameObject> BuyButton;
    Ref<GameObject> SelectButton;
    float FadeCanvasTime = 0.3f;
    /// The preview's scale on the dress tab.
    float AnimationScale = 0.7f;

    void OnInit() override;
    void OnStart() override;

    /// Open the screen on that item. An id that is not in the catalogue does nothing.
    void OpenDressWithId(const std::string& id);
    void OpenHairWithId(const std::string& id);
    /// Opens the screen on what she is wearing.
    void OnOpenView();
    void OnCloseView();
    /// Closes the screen without a fade.
    void ForceClose();
    /// Stops the timed step that is pending; there is never more than one.
    void ClearWaitRoutine() const { _last.Stop(); }

    /// Opens the dress tab, or with false the hair tab.
    void TabDress(bool value);
    void OnPressRight() { IncrementSkinUpdate(1); }
    void OnPressLeft() { IncrementSkinUpdate(-1); }
    /// Chooses the item shown, buying it first if it is for sale.
    void Submit();
    void PlayerReward() const { _rewardParticle->Play(); }
    /// Shows the description of the item on show.
    Label& BigDescription() const { return *_bigDescription; }

    // These show nothing to a player who is no admin.
    void OpenDebug() const { _admin->ShowDebugIfPossible(); }
    void ShowStats() const { _admin->ShowDebugStats(); }
    void HideStats() const;

    /// The next item that is not locked, going round the list in that direction; an unknown id leads to the first.
    /// `timeRecursion` counts the locked items passed, so that a list of nothing else comes to an end.
    static std::string GetNextId(std::string id, const std::vector<CosmeticItem>& items, int incrementAmount,
                                 int timeRecursion);

private:
    void OnDestroy() override;
    void OnFade(OnFadeSignal) {}
    void CreatePreview();
    void Schedule(float seconds, Action step);

    void BeginOpening();
    void OnOpenClearAnimationStates();
    void TakeStoredLook();
    void OpenTabWithHair() { OpenOnTab(true); }
    void OpenTabWithDress() { OpenOnTab(false); }
    void OpenOnTab(bool isDress);
    Routine CloseAfterFade();

    const std::vector<CosmeticItem>& TabItems() const;
    /// Null when the story has nothing for the open tab.
    const CosmeticItem* CurrentItem() const;
    void IncrementSkinUpdate(int amount);
    void UpdateSkin(const std::string& dressId, const std::string& hairId, const std::string& emotion);
    void ShowOffer(const CosmeticItem* item) const;
    void HideCharacter();

    void Choose();
    void Buy(const CosmeticItem& item);
    void StoreOwnedLook() const;

    In<ContentContainer> _container;
    In<WaitRoutineSystem> _wait;
    In<SignalBus> _signalBus;
    In<DataHandler> _dataHandler;
    In<AnalyticsHandler> _analyticsHandler;
    In<AdminPanel> _admin;
    Ref<GameObject> _skinView;
    Ref<GameObject> _dressEnable, _dressDisable, _hairEnable, _hairDisable;
    /// `_tabHair` is shown on the dress tab, and `_tabDress` on the hair tab.
    Ref<GameObject> _tabHair, _tabDress;
    Ref<Label> _bigDescription;
    Ref<Label> _prise;
    Ref<Label> _buyText, _selectText;
    Ref<Transform> _charaterPreview;
    float _timeAnimation = 0.4f;
    Asset<DialogLocalizationConfig> _config;
    Ref<ParticleEffect> _rewardParticle;
    Ref<CanvasGroup> _canvasGroup;

    /// Both are empty when the heroine's bundle is missing.
    Ref<CharacterAppearAnimation> _characterAppearAnimation;
    Ref<ChapterSkinHandler> _chapterSkinHandler;
    bool _isDress = false;
    Sequence _seq;
    /// What the preview wears.
    std::string _dressId, _hairId;
    RoutineHandle _last;

    BOOST_DESCRIBE_CLASS(CharacterCosmeticsView, (),
                         (IdMainCharacter, BuyButton, SelectButton, FadeCanvasTime, AnimationScale, OnOpenView,
                          OnCloseView, ClearWaitRoutine, TabDress, OnPressRight, OnPressLeft, Submit, PlayerReward,
                          OpenDebug, ShowStats, HideStats),
                         (),
                         (_container, _wait, _signalBus, _dataHandler, _analyticsHandler, _admin, _skinView,
                          _dressEnable, _dressDisable, _hairEnable, _hairDisable, _tabHair, _tabDress, _bigDescription,
                          _prise, _buyText, _selectText, _charaterPreview, _timeAnimation, _config, _rewardParticle,
                          _canvasGroup))
};

} // namespace dusk
