/*
 * Maps named player values to keys in two stores: the device's preferences, and the active backend
 * behind `DataBaseProxy`. Larger records travel as JSON text under one key each. Of the setters
 * here, only the one for hard currency asks the backend to save, so a deal writes its other parts
 * first and ends with that one. Currency setters also fire a signal with the change, so that
 * listeners can react.
 */
#include "playerdata/DataHandler.h"

#include "engine/audio/Audio.h"
#include "engine/io/Preferences.h"
#include "framework/signals/Signals.h"
#include "playerdata/DataBaseProxy.h"
#include "playerdata/Saturating.h"
#include "playerdata/StoredRecord.h"

#include <stdexcept>

namespace dusk {
namespace {

DataBaseProxy& Front() {
    return DataBaseProxy::Instance();
}

template <class T>
T ReadRecord(const std::string& key) {
    // The fallback is an empty text, so a record that was never stored takes the same path as one
    // that was.
    return ReadStoredRecord<T>(key, Front().GetString(key, ""));
}

} // namespace

std::string DataHandler::RuntimeStoryId() {
    return Prefs().GetString(SaveKeys::RuntimeStory, DefaultStoryId);
}

void DataHandler::SetRuntimeStoryId(const std::string& storyId) {
    Prefs().SetString(SaveKeys::RuntimeStory, storyId);
}

std::string DataHandler::RequireStory() {
    std::string storyId = RuntimeStoryId();
    // Stops progress and looks from being filed under an empty id. The counters, answers and
    // points use `RuntimeStoryId` directly and do not throw.
    if (storyId.empty()) {
        throw std::runtime_error("Story Id should be specified!");
    }
    return storyId;
}

int DataHandler::RewardHardCurrency() {
    return Prefs().GetInt(SaveKeys::ParkedReward, 0);
}

void DataHandler::SetRewardHardCurrency(int amount) {
    Prefs().SetInt(SaveKeys::ParkedReward, amount);
}

int DataHandler::CurrentSaveBuildVersion() {
    return Prefs().GetInt(SaveKeys::BuildVersion, 0);
}

void DataHandler::SetCurrentSaveBuildVersion(int version) {
    Prefs().SetInt(SaveKeys::BuildVersion, version);
}

bool DataHandler::IsNotification() const {
    // Off until it has been set, whereas sound below is on by default. In both, only a stored 1
    // counts as on.
    return Prefs().GetInt(SaveKeys::IsNotification, 0) == 1;
}

void DataHandler::SetIsNotification(bool isOn) {
    Prefs().SetInt(SaveKeys::IsNotification, isOn ? 1 : 0);
}

bool DataHandler::IsSound() const {
    return Prefs().GetInt(SaveKeys::IsSound, 1) == 1;
}

void DataHandler::SetIsSound(bool isOn) {
    // Takes effect at once; the stored value alone changes no volume.
    Audio().SetListenerVolume(isOn ? 1 : 0);
    Prefs().SetInt(SaveKeys::IsSound, isOn ? 1 : 0);
}

int DataHandler::HardCurrency() const {
    return Front().GetInt(HardCurrencyId, DesignConfig->DefaultHardCurrency);
}

void DataHandler::SetHardCurrency(int value) {
    // Must be worked out before the write, while the old balance can still be read: going from 100
    // to 70 gives -30. The saturating form keeps extreme values from overflowing.
    const int change = SaturatingSubtract(value, HardCurrency());
    Front().SetInt(HardCurrencyId, value);
    // Comes after the write, so the save includes the new balance and whatever was written to the
    // backend before it.
    Front().Save(OnSave);
    // Fired last, so a listener that reads the balance back finds the new one.
    _signalBus->Fire(UpdateCurrencySignal{.AmountHard = change});
}

int DataHandler::SecondCurrency() const {
    return Front().GetInt(SecondCurrencyId, DesignConfig->DefaultSecondCurrency);
}

void DataHandler::SetSecondCurrency(int value) {
    // Read before the write for the same reason as with hard currency. No save is requested here.
    const int change = SaturatingSubtract(value, SecondCurrency());
    Front().SetInt(SecondCurrencyId, value);
    _signalBus->Fire(UpdateCurrencySignal{.AmountSecond = change});
}

bool DataHandler::Credit(int hard, int second, const Action& otherWrites) {
    // Tested before anything else, so `otherWrites` does not run when its writes to the backend
    // would be dropped.
    if (!Front().CheckIsValidSavable()) {
        return false;
    }
    CallIfSet(otherWrites);
    // A zero amount is skipped, which spares listeners a signal without a change.
    if (second != 0) {
        SetSecondCurrency(SaturatingAdd(SecondCurrency(), second));
    }
    // Runs even when `hard` is 0, because this call makes the save. `Credit(0, 5)` with 10 in
    // second currency first writes 15, then writes the hard balance unchanged and saves both.
    SetHardCurrency(SaturatingAdd(HardCurrency(), hard));
    return true;
}

bool DataHandler::TrySpendHardCurrency(int price, const Action& otherWrites) {
    // The price becomes a negative credit: a balance of 50 and a price of 30 leave 20. At a price
    // of 60 the first test fails, and `otherWrites` never runs.
    return HardCurrency() >= price && Credit(SaturatingSubtract(0, price), 0, otherWrites);
}

int DataHandler::BonusRewardHardCurrency() const {
    return Front().GetInt(BonusRewardHardCurrencyId, 0);
}

void DataHandler::SetBonusRewardHardCurrency(int amount) {
    Front().SetInt(BonusRewardHardCurrencyId, amount);
}

int DataHandler::BonusRewardSecondCurrency() const {
    return Front().GetInt(BonusRewardSecondCurrencyId, 0);
}

void DataHandler::SetBonusRewardSecondCurrency(int amount) {
    Front().SetInt(BonusRewardSecondCurrencyId, amount);
}

ProgressData DataHandler::GetSave(const std::string& storyId) {
    return ReadRecord<ProgressData>(storyId);
}

void DataHandler::SetSave(const std::string& storyId, const ProgressData& position) {
    // Requests no save; the position goes out with a later one.
    Front().SetString(storyId, ToJsonText(position));
}

bool DataHandler::WasOpenAnswer(const std::string& storyId, const std::string& id) {
    // The key is built from both ids, so the story has to be the same one that the answer was
    // stored under.
    return Front().GetBool(SaveKeys::BoughtAnswer(storyId, id), false);
}

void DataHandler::SetOpenAnswer(const std::string& storyId, const std::string& id) {
    Front().SetBool(SaveKeys::BoughtAnswer(storyId, id), true);
}

bool DataHandler::IsChapterUnLocked(const std::string& id) {
    // The chapter's id is itself the key, without a prefix, so it must not match a story id or
    // another key in the backend.
    return Front().GetBool(id, false);
}

void DataHandler::SetChapterUnlocked(const std::string& id) {
    Front().SetBool(id, true);
}

int DataHandler::SentenceCount() const {
    // The key follows the runtime story, so switching stories also switches the counter. The scene
    // and chapter counters work the same way.
    return Prefs().GetInt(SaveKeys::SentenceCount(RuntimeStoryId()), 0);
}

void DataHandler::SetSentenceCount(int count) {
    Prefs().SetInt(SaveKeys::SentenceCount(RuntimeStoryId()), count);
}

int DataHandler::SceneCount() const {
    return Prefs().GetInt(SaveKeys::SceneCount(RuntimeStoryId()), 0);
}

void DataHandler::SetSceneCount(int count) {
    Prefs().SetInt(SaveKeys::SceneCount(RuntimeStoryId()), count);
}

int DataHandler::ChapterCount() const {
    return Prefs().GetInt(SaveKeys::ChapterCount(RuntimeStoryId()), 0);
}

void DataHandler::SetChapterCount(int count) {
    Prefs().SetInt(SaveKeys::ChapterCount(RuntimeStoryId()), count);
}

ActorsPointAccumulator DataHandler::ActorsPoints() const {
    ActorsPointAccumulator points = GetActorPointsRuntime(RuntimeStoryId());
    if (!AllActors) {
        return points;
    }
    for (const Actor& actor : AllActors->Actors) {
        // An actor with a stored entry is skipped, even if its points are 0, so a starting value
        // never replaces an earned one. The filled-in entries exist only in the returned copy
        // until a caller stores it.
        if (actor.IsPointAcumulator && !points.Find(actor.Id)) {
            points.AllData.push_back({actor.Id, actor.StartAccumulatorPoints});
        }
    }
    return points;
}

void DataHandler::SetActorsPoints(const ActorsPointAccumulator& points) {
    Front().SetString(SaveKeys::Points(RuntimeStoryId()), ToJsonText(points));
}

void DataHandler::AddActorsPoints(const std::vector<ActorAccumulator>& pointsData) {
    // Begins with the filled-in points, so a first award adds to the starting value: 5 at the
    // start and an award of 2 store 7. Storing the result also makes the other actors' starting
    // points permanent.
    ActorsPointAccumulator points = ActorsPoints();
    for (const ActorAccumulator& award : pointsData) {
        if (ActorAccumulator* entry = points.Find(award.Id)) {
            entry->CurrentPoints = SaturatingAdd(entry->CurrentPoints, award.CurrentPoints);
        } else {
            // An actor with neither an entry nor a starting value begins at the award itself. A
            // second award to it in the same list finds this entry and adds to it.
            points.AllData.push_back({award.Id, award.CurrentPoints});
        }
    }
    SetActorsPoints(points);
}

ActorsPointAccumulator DataHandler::GetActorPointsRuntime(const std::string& storyId) {
    return ReadRecord<ActorsPointAccumulator>(SaveKeys::Points(storyId));
}

ActorsPointAccumulator DataHandler::GetActorPoints(const std::string& storyId) {
    const std::string key = SaveKeys::Points(storyId);
    return ReadStoredRecord<ActorsPointAccumulator>(key, Prefs().GetString(key, ""));
}

void DataHandler::SetActorPoints(const std::string& storyId, const ActorsPointAccumulator& points) {
    // Converted once, so the backend and the device receive the same text.
    const std::string text = ToJsonText(points);
    Front().SetString(SaveKeys::Points(storyId), text);
    Prefs().SetString(SaveKeys::Points(storyId), text);
}

void DataHandler::ResetAccumulators(const std::string& storyId, const dusk::AllActors& allActors) {
    // Uses the stored entries alone. An actor without one gets none here, as `ActorsPoints`
    // supplies its starting value anyway.
    ActorsPointAccumulator points = GetActorPointsRuntime(storyId);
    for (ActorAccumulator& entry : points.AllData) {
        const Actor* actor = allActors.Find(entry.Id);
        // An entry whose actor is no longer in the roster is set to 0 and kept.
        entry.CurrentPoints = actor ? actor->StartAccumulatorPoints : 0;
    }
    SetActorPoints(storyId, points);
}

StoryPreferences DataHandler::GetStoryPreference(const std::string& storyId) {
    return ReadRecord<StoryPreferences>(SaveKeys::Look(storyId));
}

void DataHandler::SetStoryPreference(const std::string& storyId, const StoryPreferences& look) {
    // The flag is separate from the look, so `IsSetPrefs` can tell a chosen look from a default
    // one.
    Front().SetBool(SaveKeys::IsLookSet(storyId), true);
    Front().SetString(SaveKeys::Look(storyId), ToJsonText(look));
}

bool DataHandler::IsSetPrefs(const std::string& storyId) {
    return Front().GetBool(SaveKeys::IsLookSet(storyId), false);
}

void DataHandler::DeletePreferences(const std::string& storyId) {
    // Clears the flag alone; `GetStoryPreference` does not consult it and goes on returning the
    // stored look.
    Front().SetBool(SaveKeys::IsLookSet(storyId), false);
}

std::string DataHandler::DressId() const {
    // The key contains the story, so each story remembers its own dress; the hair below is kept
    // likewise. With an empty runtime story both throw.
    return Prefs().GetString(SaveKeys::WornDress(RequireStory()), "");
}

void DataHandler::SetDressId(const std::string& id) {
    Prefs().SetString(SaveKeys::WornDress(RequireStory()), id);
}

std::string DataHandler::HairId() const {
    return Prefs().GetString(SaveKeys::WornHair(RequireStory()), "");
}

void DataHandler::SetHairId(const std::string& id) {
    Prefs().SetString(SaveKeys::WornHair(RequireStory()), id);
}

} // namespace dusk
