#pragma once

#include "services/GoogleSignIn.h"

#include <filesystem>

namespace dusk {

/// Signs in through the test-account sheet. As a phone does, it remembers the account until it is signed out.
class TestGoogleSignIn final : public IGoogleSignIn {
public:
    explicit TestGoogleSignIn(std::filesystem::path accountFile) : _accountFile(std::move(accountFile)) {}

    void RequestIdTokenFor(const std::string& /*webClientId*/) override {}
    void SignIn(Completion onFinished) override;
    void SignInSilently(Completion onFinished) override;
    void SignOut() override;

private:
    std::filesystem::path _accountFile;
};

} // namespace dusk
