#pragma once

#include "monetisation/analytics/IAnalytics.h"
#include "services/EventParameters.h"

/// The parameters of the events "level_start" and "level_finish".
namespace dusk::AnalyticsUtils {

EventParameters ToDicStart(const SentenceReport& sentence);
EventParameters ToDicEnd(const SentenceReport& sentence, const OptionReport& option);

} // namespace dusk::AnalyticsUtils
