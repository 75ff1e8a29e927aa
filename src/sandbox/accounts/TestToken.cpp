/*
 * Builds test tokens from network, account and random digits, and reads the social id back from
 * the text alone, with no list of issued tokens.
 */
#include "sandbox/accounts/TestToken.h"

#include "sandbox/crypto/Secrets.h"

#include <fmt/format.h>

#include <regex>

namespace dusk {

std::string IssueTestToken(std::string_view network, std::string_view account) {
    return fmt::format("test-token.{}.{}.{}", network, account, SecretText({32}));
}

std::optional<std::string> SocialIdOf(std::string_view token) {
    // Has to stay in step with the format in IssueTestToken, or new tokens are refused.
    static const std::regex shape(R"(test-token\.(facebook|google)\.([a-z0-9]{1,32})\.[0-9a-f]{32})");
    std::match_results<std::string_view::const_iterator> parts;
    if (!std::regex_match(token.begin(), token.end(), parts, shape)) {
        return std::nullopt;
    }
    return parts.format("$1-$2");
}

} // namespace dusk
