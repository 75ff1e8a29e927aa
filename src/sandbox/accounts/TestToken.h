#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The tokens of the test accounts. A token simply names its account, so they guard nothing but test data.
namespace dusk {

/// `network` is "facebook" or "google"; `account` is made of lower-case letters and digits. No two tokens are alike.
std::string IssueTestToken(std::string_view network, std::string_view account);

/// The social id that a token stands for, such as "google-mira"; empty for anything but a test token.
std::optional<std::string> SocialIdOf(std::string_view token);

} // namespace dusk
