#include "app/LaunchNotice.h"

#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "engine/host/MessageBox.h"
#include "engine/io/Preferences.h"

namespace dusk {

void ShowInABox(const std::string& text) {
    ShowErrorBox("Duskmirror", text);
}

void TellingWhyTheSaveCannotOpen(const std::filesystem::path& dataFolder, const Action& play,
                                 const PlayerNotice& tell) {
    try {
        play();
    } catch (const SaveUnopenable& failure) {
        {
            // The engine that kept the log open has ended with the launch.
            const Log::Subscription log =
                Log::ToFile(Application{.DataFolder = std::filesystem::absolute(dataFolder)}.LogFile());
            Log::Error("{}", failure.what());
        }
        tell(failure.what());
        throw;
    }
}

} // namespace dusk
