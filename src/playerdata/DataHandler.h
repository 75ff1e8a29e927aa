#pragma once

#include "content/StoryIds.h"
#include "content/cast/AllActors.h"
#include "content/configs/DesignConfig.h"
#include "content/model/ActorsPointAccumulator.h"
#include "content/text/PlayerLanguage.h"
#include "framework/injection/Inject.h"
#include "framework/signals/SignalBus.h"
#include "framework/timing/WaitRoutineSystem.h"
#include "playerdata/SaveKeys.h"
#include "playerdata/backends/IDataBaseSavable.h"

namespace dusk {

/// Every player value by name, and the timers that save them. Each scene has one among its services.
///
/// Members without a story id work on the runtime story. Stored text that does not parse reads as the default.
class DataHandler final : public Component, public IInject {
public:
    static inline const auto& StoryIds = dusk::StoryIds;
    static constexpr const char* PlayerLanguageID = PlayerLanguage::Key;
    static constexpr int CurrentCodeVersion = 0;
    static constexpr const char* HardCurrencyId = SaveKeys::HardCurrency;
    static constexpr const char* SecondCurrencyId = SaveKeys::SecondCurrency;
    static constexpr const char* BonusRewardHardCurrencyId = SaveKeys::BonusHardCurrency;
    static constexpr const char* BonusRewardSecondCurrencyId = SaveKeys::BonusSecondCurrency;

    /// The roster whose starting points fill in the story's; scenes without a story leave it out.
    Asset<dusk::AllActors> AllActors;
    Asset<dusk::DesignConfig> DesignConfig;

    void OnStart() override;

    /// Tells the player what they need to know of a save's outcome.
    static void OnSave(const ISaveResult& result);

    // Settings of the device: they need no scene and no backend, and never reach the cloud.

    static std::vector<std::string> Languages() { return {PlayerLanguage::Russian, PlayerLanguage::English}; }
    static std::vector<std::string> LanguageNames() { return {"Русский", "English"}; }
    static std::string CurrentLanguage() { return PlayerLanguage::Current(); }
    static void SetCurrentLanguage(const std::string& code) { PlayerLanguage::Set(code); }
    /// The story being entered or played.
    static std::string RuntimeStoryId();
    static void SetRuntimeStoryId(const std::string& storyId);
    /// The parked end-of-chapter reward, which is credited just after the next scene starts.
    static int RewardHardCurrency();
    static void SetRewardHardCurrency(int amount);
    static int CurrentSaveBuildVersion();
    static void SetCurrentSaveBuildVersion(int version);
    static bool CanShowLogin() { return true; }

    bool IsNotification() const;
    void SetIsNotification(bool isOn);
    bool IsSound() const;
    /// Also mutes or restores all sound.
    void SetIsSound(bool isOn);

    // Currencies.

    int HardCurrency() const;
    /// Saves and uploads at once: whatever belongs to the same deal must be written before. See `Credit`.
    void SetHardCurrency(int value);
    int SecondCurrency() const;
    /// Rides with the next save.
    void SetSecondCurrency(int value);

    /// One deal in one save: runs `otherWrites`, then adds both amounts, so that a kill keeps all of it or none.
    /// While no backend is active it does nothing and gives false.
    bool Credit(int hard, int second, const Action& otherWrites = nullptr);
    /// The same for a price in hard currency; also false when the player cannot pay it.
    bool TrySpendHardCurrency(int price, const Action& otherWrites = nullptr);

    /// What the developers have granted and the player has yet to take.
    int BonusRewardHardCurrency() const;
    void SetBonusRewardHardCurrency(int amount);
    int BonusRewardSecondCurrency() const;
    void SetBonusRewardSecondCurrency(int amount);

    // Progress.

    /// The runtime story's place in `StoryIds`, or -1.
    int CurrentStoryIndex() const { return StoryIndexOf(RuntimeStoryId()); }

    ProgressData Save() const { return GetSave(RequireStory()); }
    void SetSave(const ProgressData& position) { SetSave(RequireStory(), position); }
    static ProgressData GetSave(const std::string& storyId);
    static void SetSave(const std::string& storyId, const ProgressData& position);

    bool WasOpenAnswer(const std::string& id) const { return WasOpenAnswer(RuntimeStoryId(), id); }
    void SetOpenAnswer(const std::string& id) { SetOpenAnswer(RuntimeStoryId(), id); }
    static bool WasOpenAnswer(const std::string& storyId, const std::string& id);
    static void SetOpenAnswer(const std::string& storyId, const std::string& id);

    static bool IsChapterUnLocked(const std::string& id);
    static void SetChapterUnlocked(const std::string& id);

    /// Counters for analytics, kept on the device.
    int SentenceCount() const;
    void SetSentenceCount(int count);
    int SceneCount() const;
    void SetSceneCount(int count);
    int ChapterCount() const;
    void SetChapterCount(int count);

    // Relationship points.

    /// The stored points, and the starting points of each collecting actor that has none stored.
    ActorsPointAccumulator ActorsPoints() const;
    void SetActorsPoints(const ActorsPointAccumulator& points);
    void AddActorsPoints(const ActorsPointAccumulator& points) { AddActorsPoints(points.AllData); }
    void AddActorsPoints(const std::vector<ActorAccumulator>& pointsData);
    /// The stored points alone.
    static ActorsPointAccumulator GetActorPointsRuntime(const std::string& storyId);
    /// The device's copy, which only `SetActorPoints` keeps up.
    static ActorsPointAccumulator GetActorPoints(const std::string& storyId);
    static void SetActorPoints(const std::string& storyId, const ActorsPointAccumulator& points);
    /// Puts each stored entry back to its actor's starting points.
    static void ResetAccumulators(const std::string& storyId, const dusk::AllActors& allActors);

    // The heroine's look.

    StoryPreferences Preferences() const { return GetStoryPreference(RequireStory()); }
    void SetPreferences(const StoryPreferences& look) { SetStoryPreference(RequireStory(), look); }
    static StoryPreferences GetStoryPreference(const std::string& storyId);
    static void SetStoryPreference(const std::string& storyId, const StoryPreferences& look);
    static bool IsSetPrefs(const std::string& storyId);
    /// Has the player choose again; until then the old look stays.
    static void DeletePreferences(const std::string& storyId);

    /// What she wears, kept on the device.
    std::string DressId() const;
    void SetDressId(const std::string& id);
    std::string HairId() const;
    void SetHairId(const std::string& id);

private:
    /// The runtime story; throws when that is empty.
    static std::string RequireStory();

    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationFocus(bool hasFocus) override;

    void CreditParkedReward();
    void UploadOnFocusLoss();

    In<SignalBus> _signalBus;
    In<WaitRoutineSystem> _waitRoutineSystem;
    std::array<RoutineHandle, 2> _saveRoutine;
    /// Lives in the callback of the focus-loss upload, so it also expires when the backend drops that call.
    std::weak_ptr<void> _isSaving;

    BOOST_DESCRIBE_CLASS(DataHandler, (), (AllActors, DesignConfig), (), (_signalBus, _waitRoutineSystem))
};

} // namespace dusk
