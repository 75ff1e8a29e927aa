/*
 * Shows a sheet over the game and passes its outcome to the callback given to Open. Choosing and
 * cancelling both end in Finish, which destroys the sheet and then answers.
 */
#include "sandbox/accounts/SignInSheet.h"

#include "engine/data/AssetLoading.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/SceneManager.h"

namespace dusk {

void SignInSheet::Open(Network network, Answer answer) {
    if (_open) {
        // The earlier caller gets its empty answer here, before the new sheet replaces it in
        // `_open`.
        _open->Cancel();
    }
    _open =
        FindAsset<Prefab>("sandbox/sign-in-sheet")->Instantiate(Scenes().PersistentRoot()).GetComponent<SignInSheet>();
    _open->_facebookTitle->SetActive(network == Network::Facebook);
    _open->_googleTitle->SetActive(network == Network::Google);
    _open->_answer = std::move(answer);
}

void SignInSheet::Choose(const std::string& account) {
    Finish(account);
}

void SignInSheet::Cancel() {
    Finish(std::nullopt);
}

void SignInSheet::Finish(std::optional<std::string> account) {
    GetObject().Destroy();
    CallOnce(_answer, std::move(account));
}

} // namespace dusk
