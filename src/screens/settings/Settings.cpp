/*
 * Runs the settings screen: it shows and hides the view, flips the switches, steps through the
 * languages and clears the content cache. The data handler holds the values, so each change is
 * written there first and the widgets are then redrawn from it. Opening and closing are announced
 * on the signal bus for other screens.
 */
#include "screens/settings/Settings.h"

#include "content/bundles/AssetBundlePath.h"
#include "content/text/TextViewLocalization.h"
#include "engine/core/Log.h"
#include "engine/host/Device.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Label.h"
#include "framework/files/DeleteDirectory.h"
#include "framework/signals/SignalBus.h"
#include "framework/signals/Signals.h"
#include "playerdata/DataHandler.h"
#include "services/Deployment.h"
#include "story/routing/SceneTransition.h"

#include <algorithm>

namespace dusk {
namespace {

constexpr float CloseSeconds = 0.1f;
constexpr float NoticeSeconds = 2;

/// The current language's place in the list; the list's length when it is not in it.
std::size_t LanguagePosition() {
    const std::vector<std::string> languages = DataHandler::Languages();
    return std::ranges::find(languages, DataHandler::CurrentLanguage()) - languages.begin();
}

} // namespace

bool Settings::IsOpen() const {
    return View->IsActiveInHierarchy();
}

void Settings::OnStart() {
    View->SetActive(false);
    _gmailView->SetActive(true);
    _appleView->SetActive(false);
    UpdateSwitches();
    UpdateViewForLogin();
    UpdateLanguage();
}

void Settings::OnOpen() {
    // The quick menu has a sound switch too.
    UpdateSwitches();
    View->SetActive(true);
    Announce(true);
}

void Settings::OnClose() {
    // The view stays up for a tenth of a second, and the closing is announced only once it is
    // hidden.
    After(CloseSeconds, [this] {
        View->SetActive(false);
        Announce(false);
    });
}

void Settings::ReverseSound() {
    _dataHandler->SetIsSound(!_dataHandler->IsSound());
    UpdateSwitches();
}

void Settings::ReverseNotification() {
    _dataHandler->SetIsNotification(!_dataHandler->IsNotification());
    UpdateSwitches();
}

void Settings::OnPressLanguage() {
    const std::vector<std::string> languages = DataHandler::Languages();
    const std::size_t next = LanguagePosition() + 1;
    // With three languages, position 2 gives 3, which wraps to 0. A current language that is not
    // in the list has position 3, gives 4 and also wraps to the first.
    DataHandler::SetCurrentLanguage(languages[next < languages.size() ? next : 0]);

    UpdateLanguage();
    UpdateViewForLogin();
    // The new language must be set before this, as listeners such as the story card redraw their
    // texts during the signal.
    _signal->Fire(OnUpdateLocalization{});
    for (TextViewLocalization* label : Scenes().FindAll<TextViewLocalization>()) {
        label->Refresh();
    }
}

void Settings::UpdateLanguage() {
    const std::vector<std::string> names = DataHandler::LanguageNames();
    const std::size_t position = LanguagePosition();
    // A language without a matching name is shown by its own identifier. The two lists are matched
    // by position, so they must keep the same order.
    _languageText->SetText(position < names.size() ? names[position] : DataHandler::CurrentLanguage());
}

void Settings::OnPressPrivacy() {
    Device().OpenUrl(Deployed().Pages.PrivacyPolicy);
}

void Settings::OnPressError() {
    // What cannot be deleted is still checked against its hash before it is used again.
    Guarded([] { DeleteDirectory(AssetBundlePath::Cache()); });
    SceneTransition::ClearCachedIdsBecauseErrorLoad();
    Popup->SetActive(true);
}

void Settings::DeleteDirectory(const std::string& path) {
    // The namespace is needed: the bare name would find this method and call itself without end.
    dusk::DeleteDirectory(path);
}

void Settings::UpdateSwitches() {
    SoundOn->SetActive(!_dataHandler->IsSound());
    SoundOff->SetActive(_dataHandler->IsSound());
    NotificationOn->SetActive(!_dataHandler->IsNotification());
    NotificationOff->SetActive(_dataHandler->IsNotification());
}

void Settings::Announce(bool isOpen) const {
    if (_signal) {
        _signal->Fire(OnSettingsOpenSignal{.IsOpen = isOpen});
    }
}

void Settings::ShowBriefly(const Ref<GameObject>& notice, RoutineHandle& timer) {
    if (notice) {
        notice->SetActive(true);
        // A repeated notice gets its full time: shown at 0 and again at 1.5 seconds, it goes at
        // 3.5 instead of 2. Each notice needs its own timer, or showing one would leave the other
        // on screen.
        timer.Stop();
        timer = After(NoticeSeconds, [notice] { notice->SetActive(false); });
    }
}

} // namespace dusk
