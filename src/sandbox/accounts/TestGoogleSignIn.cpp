/*
 * Signs in with a test account whose name is kept in one file. SignIn takes the name from the
 * sheet and writes the file, SignInSilently reads it back, and both then use the same worker
 * function to get a new token. SignOut removes the file, which leaves the silent way nothing to
 * read.
 */
#include "sandbox/accounts/TestGoogleSignIn.h"

#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/core/TaskPool.h"
#include "engine/io/Files.h"
#include "sandbox/accounts/SignInSheet.h"
#include "sandbox/accounts/TestToken.h"

namespace dusk {
namespace {

/// Finishes on a worker: signed in as the account that `obtainAccount` gives, or failed if it cannot use its file.
void SignInOnWorker(std::function<std::string()> obtainAccount, IGoogleSignIn::Completion onFinished) {
    Tasks().Run([obtainAccount = std::move(obtainAccount), onFinished = std::move(onFinished)] {
        SignInResult result;
        try {
            // The token is made only after the account was obtained, so a name that could not be
            // written to the file does not sign in.
            result = {SignInOutcome::SignedIn, IssueTestToken("google", obtainAccount())};
        } catch (const std::filesystem::filesystem_error& failure) {
            Log::Warning("No test account to sign in with: {}", PeerText(failure.what()));
        }
        // Stands outside the try block, so that an exception from the callback is not logged as a
        // missing account.
        onFinished(std::move(result));
    });
}

} // namespace

void TestGoogleSignIn::SignIn(Completion onFinished) {
    SignInSheet::Open(SignInSheet::Network::Google,
                      [file = _accountFile, onFinished = std::move(onFinished)](std::optional<std::string> account) {
                          if (!account) {
                              // Cancelling answers without a worker and leaves a remembered
                              // account as it was.
                              onFinished({SignInOutcome::Canceled});
                              return;
                          }
                          const auto remember = [file, chosen = *account] {
                              WriteFileAtomically(file, chosen, FileAccess::OwnerOnly);
                              return chosen;
                          };
                          SignInOnWorker(remember, onFinished);
                      });
}

void TestGoogleSignIn::SignInSilently(Completion onFinished) {
    SignInOnWorker([file = _accountFile] { return ReadFile(file); }, std::move(onFinished));
}

void TestGoogleSignIn::SignOut() {
    // With an error code, remove reports a failure instead of throwing, and a missing file is no
    // error, so signing out twice does no harm.
    std::error_code ignored;
    std::filesystem::remove(_accountFile, ignored);
}

} // namespace dusk
