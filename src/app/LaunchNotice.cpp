/*
 * Turns a failed launch into something the player can read and act on.
 * TellingWhyTheGameCannotStart runs the game, sorts a failure with ToldOf, logs it, has the texts
 * composed and passes them to the caller's notice function before it rethrows. Each stage has a
 * fallback: plain English when the interface texts cannot be read, and the desktop's error box
 * when the window fails.
 */
#include "app/LaunchNotice.h"

#include "app/Game.h"
#include "app/WindowHost.h"
#include "content/text/DialogLocalizationConfig.h"
#include "content/text/PlayerLanguage.h"
#include "engine/core/Log.h"
#include "engine/core/PeerText.h"
#include "engine/data/AssetLoading.h"
#include "engine/host/DesktopDevice.h"
#include "engine/host/MessageBox.h"
#include "engine/io/DataFolderLock.h"
#include "engine/io/Preferences.h"

#include <boost/describe/enum_to_string.hpp>

#include <optional>

namespace dusk {
namespace {

/// Where the interface texts cannot be read.
constexpr const char* TitleInEnglish = "Duskmirror cannot start";
constexpr const char* CloseInEnglish = "OK";

/// A failure as the player reads it. All but the path are the ids of interface texts.
struct Told {
    std::string Lead;
    std::filesystem::path Path;
    std::string Cause;
    std::string WayOn;
};

/// Each trouble's text is named after it.
std::string TroubleTextId(std::string_view what, FileTrouble trouble) {
    // A SaveUnopenable failure whose trouble has no named enumerator gives
    // "SaveUnopenable_DiskFault". A new enumerator therefore needs a text under its own name for
    // each kind of failure that can carry it.
    return fmt::format("{}_{}", what, boost::describe::enum_to_string(trouble, "DiskFault"));
}

// Decides both whether a failure is for the player and which texts tell it, so the two answers
// cannot drift apart. An empty result means that the failure is not for the player.
std::optional<Told> ToldOf(const std::exception& failure) {
    if (const auto* save = dynamic_cast<const SaveUnopenable*>(&failure)) {
        return Told{"SaveUnopenable_Text", save->File(), TroubleTextId("SaveUnopenable", save->Trouble()),
                    "SaveUnopenable_Untouched"};
    }
    if (const auto* folder = dynamic_cast<const DataFolderRefused*>(&failure)) {
        // A refusal that carries no trouble means that another game holds the folder.
        if (const auto& trouble = folder->Trouble()) {
            return Told{"DataFolderUnwritable_Text", folder->Folder(), TroubleTextId("DataFolderUnwritable", *trouble),
                        "DataFolderUnwritable_Untouched"};
        }
        return Told{"DataFolderTaken_Text", folder->Folder(), "DataFolderTaken_Cause", "DataFolderTaken_WayOn"};
    }
    return std::nullopt;
}

/// The texts are read straight from the resources: the engine that served them has ended with the launch.
LaunchNoticeTexts ForThePlayer(const Told& told, const Application& program, const std::string& systemLanguage) {
    const auto resources = std::make_shared<ResourceFolder>(program.ResourceFolder);
    // The shared pointer keeps the texts alive for the lambda below, which looks up each id in the
    // one chosen language.
    const auto texts =
        ReadConfig<DialogLocalizationConfig>(LocateAsset<DialogLocalizationConfig>(resources, "Texts"), false);
    const std::string language = PlayerLanguage::ForSystem(systemLanguage);
    const auto text = [&](std::string_view id) { return texts->GetText(id, language); };
    return {.Title = text("LaunchNotice_Title"),
            .Text = fmt::format("{}\n{}\n\n{}\n\n{}", text(told.Lead), PeerText(told.Path.native()), text(told.Cause),
                                text(told.WayOn)),
            .Close = text("LaunchNotice_Close")};
}

} // namespace

void ShowLaunchNotice(const std::filesystem::path& dataFolder, const LaunchNoticeTexts& notice) {
    // The console subscription of the launch has ended by now, so the warning below needs one of
    // its own.
    const Log::Subscription console = Log::ToConsole(LogLevel::Warning);
    try {
        // Both opening the window and running it are inside the try, so a failure in either leads
        // to the box.
        WindowHost(dataFolder, notice).Run();
    } catch (const std::exception& failure) {
        Log::Warning("The notice is shown in the desktop's box, as the game's window cannot show it: {}",
                     failure.what());
        ShowErrorBox("Duskmirror", fmt::format("{}\n\n{}", notice.Title, notice.Text));
    }
}

bool IsForThePlayer(const std::exception& failure) {
    return ToldOf(failure).has_value();
}

LaunchNoticeTexts LaunchNoticeFor(const std::exception& failure, const Application& program,
                                  const std::string& systemLanguage) {
    try {
        // For a failure that ToldOf does not know, value() throws, and the handler below answers
        // with the log's words.
        return ForThePlayer(ToldOf(failure).value(), program, systemLanguage);
    } catch (const std::exception& unreadable) {
        Log::Warning("The interface texts are unreadable, so the player is told in the log's words: {}",
                     PeerText(unreadable.what()));
        // The text comes from the failure that stopped the game, not from the one that made the
        // interface texts unreadable.
        return {.Title = TitleInEnglish, .Text = PeerText(failure.what()), .Close = CloseInEnglish};
    }
}

void TellingWhyTheGameCannotStart(const std::filesystem::path& dataFolder, const Action& play,
                                  const PlayerNotice& tell) {
    try {
        play();
    } catch (const std::exception& failure) {
        if (!IsForThePlayer(failure)) {
            throw;
        }
        const Application program = DescribeProgram(dataFolder);
        LaunchNoticeTexts notice;
        {
            // The engine that kept the log open has ended with the launch.
            const Log::Subscription log = Log::ToFile(program.LogFile());
            Log::Error("{}", PeerText(failure.what()));
            // This runs while the log is still open, so a warning about unreadable texts lands in
            // the same file. The block then closes the log before the notice is shown.
            notice = LaunchNoticeFor(failure, program, DesktopDevice(program.DataFolder).SystemLanguage());
        }
        tell(notice);
        // Passes on the launch's failure, so the program still ends with an error after the notice
        // is closed.
        throw;
    }
}

} // namespace dusk
