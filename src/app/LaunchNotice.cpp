#include "app/LaunchNotice.h"

#include "app/Game.h"
#include "content/text/DialogLocalizationConfig.h"
#include "content/text/PlayerLanguage.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/data/AssetLoading.h"
#include "engine/host/DesktopDevice.h"
#include "engine/host/MessageBox.h"
#include "engine/io/Preferences.h"

#include <boost/describe/enum_to_string.hpp>

namespace dusk {
namespace {

/// Each trouble's text is named after it.
std::string TroubleTextId(FileTrouble trouble) {
    return fmt::format("SaveUnopenable_{}", boost::describe::enum_to_string(trouble, "DiskFault"));
}

/// In the language that a first start would choose, since the player's own choice is in the save. The texts are read
/// straight from the resources: the engine that served them has ended with the launch.
std::string ForThePlayer(const SaveUnopenable& failure, const Application& program) {
    const auto resources = std::make_shared<ResourceFolder>(program.ResourceFolder);
    const auto texts =
        ReadConfig<DialogLocalizationConfig>(LocateAsset<DialogLocalizationConfig>(resources, "Texts"), false);
    const std::string language = PlayerLanguage::ForSystem(DesktopDevice(program.DataFolder).SystemLanguage());
    const auto text = [&](std::string_view id) { return texts->GetText(id, language); };
    return fmt::format("{}\n{}\n\n{}\n\n{}", text("SaveUnopenable_Text"), failure.File().native(),
                       text(TroubleTextId(failure.Trouble())), text("SaveUnopenable_Untouched"));
}

std::string ForThePlayerOrInEnglish(const SaveUnopenable& failure, const Application& program) {
    try {
        return ForThePlayer(failure, program);
    } catch (const std::exception& unreadable) {
        Log::Warning("The interface texts are unreadable, so the player is told in the log's words: {}",
                     PeerText(unreadable.what()));
        return failure.what();
    }
}

} // namespace

void ShowInABox(const std::string& text) {
    ShowErrorBox("Duskmirror", text);
}

void TellingWhyTheSaveCannotOpen(const std::filesystem::path& dataFolder, const Action& play,
                                 const PlayerNotice& tell) {
    try {
        play();
    } catch (const SaveUnopenable& failure) {
        const Application program = DescribeProgram(dataFolder);
        std::string text;
        {
            // The engine that kept the log open has ended with the launch.
            const Log::Subscription log = Log::ToFile(program.LogFile());
            Log::Error("{}", PeerText(failure.what()));
            text = ForThePlayerOrInEnglish(failure, program);
        }
        tell(text);
        throw;
    }
}

} // namespace dusk
