#include "app/Game.h"

#include "app/GameComponents.h"
#include "app/Servers.h"
#include "cloud/backend/KestalSaveServiceWeb2.h"
#include "content/text/PlayerLanguage.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/SceneManager.h"
#include "framework/SceneIndex.h"
#include "playerdata/DataBaseProxy.h"
#include "sandbox/StandIns.h"
#include "sandbox/ads/TestAdNetwork.h"
#include "sandbox/store/TestStore.h"
#include "screens/look/PlayerPreferenceView.h"
#include "story/routing/RouterNavigation.h"

namespace dusk {
namespace {

/// The servers and the phone's SDKs. A real SDK takes the place of its stand-in here.
void ProvideOutsideWorld(Deployment deployment) {
    ProvideServers(std::move(deployment));
    ProvideStandIns();
    Provide<IStore, TestStore>(App().DataFolder / "test-store.json", PlayerLanguage::Current);
    Provide<IAdNetwork, TestAdNetwork>();
}

/// The calls that a low folder makes into a higher one.
void ProvideUpwardCalls() {
    Provide<ICosmeticFlags, SavedCosmeticFlags>();
    Provide<ICloudSaves, KestalCloudSaves>();
    Provide<INavigation, RouterNavigation>();
    Provide<ILookScreen, PreferenceLookScreen>();
}

EngineOptions WithoutDataFolder(EngineOptions options) {
    options.ClaimsDataFolder = false;
    return options;
}

} // namespace

Application DescribeProgram(const std::filesystem::path& dataFolder) {
    // The link gives the executable's real path whatever the working directory is:
    // /opt/dusk/bin/duskmirror leads to /opt/dusk/share/duskmirror. The data folder is made
    // absolute, so a later change of directory does not move it.
    const auto shipped =
        std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/duskmirror";
    return {DUSKMIRROR_VERSION, std::filesystem::absolute(dataFolder), shipped / "resources", shipped / "streaming"};
}

Game::Game(EngineOptions options, Deployment deployment) : _engine(std::move(options)) {
    RegisterGameComponents(Service<ComponentRegistry>());
    ProvideOutsideWorld(std::move(deployment));
    ProvideUpwardCalls();
    // Loading comes last, since the scene may name any registered component and ask for any
    // provided service.
    Scenes().Load(SceneIndex::StartUp);
}

// The options are changed before the engine sees them, so it starts without claiming a folder that
// may be the very cause of the notice.
Game::Game(EngineOptions options, LaunchNoticeTexts notice) : _engine(WithoutDataFolder(std::move(options))) {
    RegisterGameComponents(Service<ComponentRegistry>());
    Provide<LaunchNoticeTexts>(std::move(notice));
    Scenes().Load(SceneName::LaunchNotice);
}

} // namespace dusk
