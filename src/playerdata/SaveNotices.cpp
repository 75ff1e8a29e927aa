#include "playerdata/SaveNotices.h"

#include "content/text/DialogLocalizationConfig.h"
#include "content/text/PlayerLanguage.h"
#include "engine/core/PeerText.h"
#include "engine/data/AssetLoading.h"
#include "engine/io/Preferences.h"
#include "playerdata/DataBaseProxy.h"
#include "playerdata/SaveKeys.h"
#include "services/Consent.h"

#include <boost/algorithm/string/join.hpp>
#include <boost/describe/enum_to_string.hpp>

#include <vector>

namespace dusk {
namespace {

std::string Text(std::string_view id) {
    return FindAsset<DialogLocalizationConfig>("Texts")->GetText(id, PlayerLanguage::Current());
}

/// What the player would miss at once, of the values that the set-aside store did not give back.
std::vector<std::string> NotRead() {
    std::vector<std::string> missing;
    if (!DataBaseProxy::Instance().HasProgress()) {
        missing.push_back(Text("SaveDetails_Position"));
    }
    // A signed-in player's gems are in the mirror of their account.
    if (!Prefs().HasKey(SaveKeys::HardCurrency) && !Prefs().HasKey(SaveKeys::CloudMirror)) {
        missing.push_back(Text("SaveDetails_Gems"));
    }
    if (!Prefs().HasKey(ConsentAcceptedKey) && Consent().DoRulesApply()) {
        missing.push_back(Text("SaveDetails_Consent"));
    }
    return missing;
}

std::string SetAsideDetails(SaveTrouble trouble) {
    std::vector<std::string> parts;
    if (const std::vector<std::string> missing = NotRead(); trouble == SaveTrouble::SetAside && !missing.empty()) {
        parts.push_back(Text("SaveDetails_NotRead") + "\n" + boost::algorithm::join(missing, "\n"));
    }
    // Without the saved login, the game cannot know whether there was one.
    if (!Prefs().HasKey(SaveKeys::SavedLogin)) {
        parts.push_back(Text("SaveDetails_SignInAgain"));
    }
    return boost::algorithm::join(parts, "\n\n");
}

/// Each trouble's text is named after it.
std::string CannotSaveDetails() {
    const std::string cause =
        fmt::format("CannotSave_{}", boost::describe::enum_to_string(Prefs().FailingFor(), "DiskFault"));
    return fmt::format("{}\n{}\n\n{}", Text("CannotSave_Where"), PeerText(Prefs().File().native()), Text(cause));
}

} // namespace

std::string DetailsOf(SaveTrouble trouble) {
    switch (trouble) {
    case SaveTrouble::CannotSave:
        return CannotSaveDetails();
    case SaveTrouble::SetAside:
    case SaveTrouble::NothingRecovered:
    case SaveTrouble::FoundEmpty:
        return SetAsideDetails(trouble);
    default:
        return {};
    }
}

} // namespace dusk
