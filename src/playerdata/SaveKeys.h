#pragma once

#include <string>

/// The keys of the player's values. Saves on devices and on the save service hold them, so they never change.
/// A story's reading position is under the story's id, and a chapter's unlock flag under the chapter's id.
namespace dusk::SaveKeys {

// In the active backend.

inline constexpr const char* HardCurrency = "HardCurrency";
inline constexpr const char* SecondCurrency = "SecondCurrency";
inline constexpr const char* BonusHardCurrency = "BonusAlmaz";
inline constexpr const char* BonusSecondCurrency = "BonusKeys";
inline constexpr const char* IsAdmin = "IS_ADMIN";
/// The latest store transactions whose goods this save holds.
inline constexpr const char* CreditedTransactions = "CreditedTransactions";
/// Subscription rewards that were announced and have yet to be taken.
inline constexpr const char* ParkedSubRewards = "ParkedSubRewards";

/// The preferences store keeps a copy from the last reset or migration, which nothing reads.
inline std::string Points(const std::string& storyId) {
    return "Accumulator_" + storyId;
}

inline std::string Look(const std::string& storyId) {
    return "Story_Preference_" + storyId;
}

inline std::string IsLookSet(const std::string& storyId) {
    return Look(storyId) + "_SET";
}

inline std::string BoughtAnswer(const std::string& storyId, const std::string& answerId) {
    return "Answer_" + storyId + "_" + answerId;
}

// In the preferences store, whatever the backend.

inline constexpr const char* SavedLogin = "LoginUser";
inline constexpr const char* RuntimeStory = "System_RuntimeStoryId";
inline constexpr const char* ParkedReward = "RewardHardCurrencyId";
inline constexpr const char* BuildVersion = "SaveBuildVersion";
inline constexpr const char* IsSound = "IsSound";
inline constexpr const char* IsNotification = "IsNotification";

inline std::string SentenceCount(const std::string& storyId) {
    return "Analytics_" + storyId + "_SentenceCount";
}

inline std::string SceneCount(const std::string& storyId) {
    return "Analytics_" + storyId + "_SceneCount";
}

inline std::string ChapterCount(const std::string& storyId) {
    return "Analytics_" + storyId + "_ChapterCount";
}

inline std::string WornDress(const std::string& storyId) {
    return storyId + "_DressId";
}

inline std::string WornHair(const std::string& storyId) {
    return storyId + "_Hair";
}

// The cloud save's mirror on this device and what is known of its uploads, in the preferences store.

/// The JSON text of the save of the account last logged in.
inline constexpr const char* CloudMirror = "AllSavesWithKestalService";
/// The service's `updated_at` of the copy that the mirror was last known to match, as general date and time text.
inline constexpr const char* CloudStamp = "UpdateTime_Kestal";
/// When the player was last asked to renew the Facebook token, in the same form.
inline constexpr const char* LastRelinkAsk = "LastTimeAskToRelink";
/// 1 from the moment an upload goes out until an upload's answer arrives with this device's session; otherwise 0 or
/// absent. A wrong-device answer leaves it set.
inline constexpr const char* IsUploadUnconfirmed = "IsUploadUnconfirmed";
/// The JSON text of the developer update that was taken in and not yet cleared on the service, with the account's
/// id in `_id`; empty or absent when there is none.
inline constexpr const char* UnclearedDeveloperUpdate = "UnclearedDeveloperUpdate";

// Inside the cloud save, where the service does not read it.

/// An int that the device raises in the save, and in its mirror, before each upload, so that an older upload of this
/// device is told from a later one whenever the service stores it.
inline constexpr const char* UploadNumber = "UploadNumber";

} // namespace dusk::SaveKeys
