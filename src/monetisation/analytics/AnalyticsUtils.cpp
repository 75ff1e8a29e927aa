/*
 * Builds the key and value lists sent with the sentence events. The finish list is the start list
 * with the chosen option appended, so a sentence is described by the same eleven keys at both ends
 * and the two events can be matched on them.
 */
#include "monetisation/analytics/AnalyticsUtils.h"

namespace dusk::AnalyticsUtils {

EventParameters ToDicStart(const SentenceReport& sentence) {
    return {
        {"level_number", sentence.SentenceNumber}, {"level_name", sentence.SentenceId},
        {"level_count", sentence.SentenceCount},   {"story_name", sentence.StoryId},
        {"story_number", sentence.StoryNum},       {"chapter_name", sentence.ChapterId},
        {"chapter_number", sentence.ChapterNum},   {"chapter_count", sentence.ChapterCount},
        {"scene_name", sentence.SceneId},          {"scene_number", sentence.SceneNum},
        {"scene_count", sentence.SceneCount},
    };
}

// An option left at its defaults still adds its three entries, with an empty name and zeros.
EventParameters ToDicEnd(const SentenceReport& sentence, const OptionReport& option) {
    EventParameters parameters = ToDicStart(sentence);
    parameters.emplace_back("option_name", option.OptionId);
    parameters.emplace_back("option_number", option.OptionNumber);
    parameters.emplace_back("option_value", option.OptionValue);
    return parameters;
}

} // namespace dusk::AnalyticsUtils
