/*
 * Runs the steps between launch and the first scene change as one routine: consent, build version,
 * frame rate, social network, then a wait for the network. Each wait holds back all that follows,
 * so the start-up login begins only after consent is settled and a network has been seen.
 */
#include "story/startup/FirstScene.h"

#include "engine/core/GameTime.h"
#include "engine/core/Log.h"
#include "engine/host/Device.h"
#include "engine/io/Preferences.h"
#include "panels/prompts/CanvasGDPR.h"
#include "playerdata/DataBaseProxy.h"
#include "playerdata/DataHandler.h"
#include "services/Attribution.h"
#include "services/Consent.h"
#include "services/SocialNetwork.h"
#include "story/routing/SceneTransition.h"

namespace dusk {

namespace {

constexpr int FrameRate = 60;
/// A new player gets a moment to see the title.
constexpr float TitleSeconds = 1;

void StartSocialNetwork() {
    if (SocialNetwork().IsInitialized()) {
        SocialNetwork().ReportActivation();
    } else {
        SocialNetwork().Initialize(nullptr, nullptr);
    }
}

} // namespace

bool FirstScene::HAS_GDPR() {
    // Any stored value other than 1 counts as not accepted.
    return Prefs().GetInt(ConsentAcceptedKey) == 1;
}

void FirstScene::SetHAS_GDPR(bool isAccepted) {
    Prefs().SetInt(ConsentAcceptedKey, isAccepted ? 1 : 0);
    Prefs().Flush();
}

void FirstScene::StartGame() {
    SceneTransition::StartUp();
}

void FirstScene::InitCallback() {
    if (SocialNetwork().IsInitialized()) {
        SocialNetwork().ReportActivation();
    } else {
        Log::Message("Failed to Initialize the Facebook SDK");
    }
}

void FirstScene::OnGameShown(bool isShown) {
    Time().Scale = isShown ? 1 : 0;
}

void FirstScene::Awake() {
    Attribution().SetDebugMode(true);
}

Routine FirstScene::Prepare() {
    Device().KeepScreenAwake();
    if (!HAS_GDPR() && Consent().DoRulesApply()) {
        CanvasGDPR::Instance->Show([] { SetHAS_GDPR(true); });
        // The routine polls the stored answer, so it is the write in the panel's callback that
        // lets it go on.
        co_await Until(HAS_GDPR);
    }
    DataHandler::SetCurrentSaveBuildVersion(DataHandler::CurrentCodeVersion);
    co_await NextFrame();
    Time().TargetFrameRate = FrameRate;
    StartSocialNetwork();
    // This wait has no time limit. It comes before StartGame because the login's patience of 30 s
    // also counts time spent offline.
    co_await Until([] { return Device().IsNetworkReachable(); });
    if (!DataBaseProxy::Instance().HasProgress()) {
        co_await Seconds(TitleSeconds);
    }
    co_await NextFrame();
    StartGame();
}

} // namespace dusk
