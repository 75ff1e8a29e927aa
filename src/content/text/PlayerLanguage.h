#pragma once

#include <string>

namespace dusk {

/// What a text that a table lacks reads as.
inline constexpr const char* MissingText = "...";

/// The language the player reads in: a setting of the device, usable from the first frame. Main thread only.
namespace PlayerLanguage {

inline constexpr const char* Key = "PlayerLanguageID";
/// The base language of the content.
inline constexpr const char* Russian = "RU";
inline constexpr const char* English = "EN";
inline constexpr const char* Spanish = "ES";

/// The stored code; until one is stored, `ForSystem` of the device's language.
std::string Current();
/// The code for a system in that language, an ISO 639-1 code: Russian for "ru", English for any other.
std::string ForSystem(const std::string& systemLanguage);
void Set(const std::string& code);

/// One of a record's three versions of a text.
const std::string& Choose(const std::string& base, const std::string& english, const std::string& spanish);

} // namespace PlayerLanguage
} // namespace dusk
