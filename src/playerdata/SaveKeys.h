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

/// The preferences store keeps a copy from the last reset or migration.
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

} // namespace dusk::SaveKeys
