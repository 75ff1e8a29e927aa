/*
 * Plays the steps of paying and being rewarded on the running game, and reads the outcome from the
 * player, the store's ledger and the report log. `DieHere` and `Kill` share `_remains`: the first
 * stops the save service and copies the data files there, and the second ends the run and puts
 * that copy back, so that the next launch starts from it.
 */
#include "support/ShopFixture.h"

#include "cloud/time/TimeSystem.h"
#include "engine/io/Files.h"
#include "framework/injection/MonoDI.h"
#include "playerdata/DataBaseProxy.h"
#include "playerdata/DataHandler.h"
#include "sandbox/accounts/TestToken.h"
#include "sandbox/reports/ReportLog.h"
#include "sandbox/servers/LocalServices.h"

#include <sstream>

namespace dusk {
namespace {

namespace fs = std::filesystem;

/// The files that lie directly in the data folder; the servers and the downloads have folders of their own.
std::vector<fs::path> FilesOf(const fs::path& folder) {
    std::vector<fs::path> files;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    return files;
}

} // namespace

ShopFixture::ShopFixture() {
    // Rounds up to a whole second and adds half of one: from 12.3 s the target is 13.5 s, an
    // advance of 1.2 s. The clock thus moves forward by at least half a second.
    const DateTime start = std::chrono::ceil<std::chrono::seconds>(Clock->Now()) + std::chrono::milliseconds(500);
    Clock->Advance(start - Clock->Now());
}

void ShopFixture::LaunchToMenu(const Action& prepare) {
    Launch();
    CallIfSet(prepare);
    Until([this] {
        // Tapped only when it is there, so the same loop serves a player who has still to consent
        // and one who already has.
        if (CanTap("Accept")) {
            Tap("Accept");
        }
        return Scenes().Active().Name != "StartUp";
    });
    // The start may lead to another scene, from which the menu is loaded directly.
    if (Scenes().Active().Name != "MainMenu") {
        Scenes().Load("MainMenu");
        Step();
    }
    Until([] { return Scenes().Find<TimeSystem>()->IsAvailable(); }, "the server's time");
    Wait(0.5f);
}

void ShopFixture::ReloadMenu() {
    Scenes().Load("MainMenu");
    Wait(0.5f);
}

void ShopFixture::SignIn() {
    // Empty until the answer comes, then true or false, so a refused login ends the wait and fails
    // the assertion below. It is shared because the callback may outlive this call.
    const auto outcome = std::make_shared<std::optional<bool>>();
    DataBaseProxy::Instance().Login(
        {.LoginType = UserData::LoginProvider::Facebook, .Token = IssueTestToken("facebook", "ada")},
        [](const auto& answer) { answer(true); }, nullptr, nullptr, [outcome](bool success) { *outcome = success; });
    Until([&] { return outcome->has_value(); }, "the login");
    ASSERT_TRUE(outcome->value());
    Wait(0.5f);
}

void ShopFixture::OpenShop() {
    Tap("GemCounter");
    if (IsShown("CloseOffer")) {
        Tap("CloseOffer");
    }
}

void ShopFixture::Buy(std::string_view target) {
    TapWhenReady(target);
    Tap("Buy");
}

void ShopFixture::Subscribe() {
    Tap("GemCounter");
    Buy("Subscribe");
    UntilGone("Subscribe");
}

void ShopFixture::DieHere() {
    if (_remains) {
        return;
    }
    // Comes before the copying, so that the server takes no save later than the copied files.
    Service<LocalServices>().Down.SaveService = true;
    _remains.emplace();
    for (const fs::path& file : FilesOf(Data.Path())) {
        fs::copy(file, _remains->Path());
    }
}

void ShopFixture::Kill() {
    DieHere();
    // Whatever quitting still writes to these files is removed below, and so does not reach the
    // next run.
    Quit();
    for (const fs::path& file : FilesOf(Data.Path())) {
        fs::remove(file);
    }
    // Without options this copies only the files directly in the folder, and fails on one that
    // already exists, hence the removal above.
    fs::copy(_remains->Path(), Data.Path());
    // Emptied so that a later kill takes a fresh copy.
    _remains.reset();
}

Purse ShopFixture::Holdings() {
    return {Player().HardCurrency(), Player().SecondCurrency()};
}

SignalBus& ShopFixture::Bus() {
    return MonoDI::Instance->SignalBus();
}

int ShopFixture::PendingPurchases() {
    return static_cast<int>(std::ranges::count(Till().Ledger().Transactions(), false, &TestTransaction::IsConfirmed));
}

std::vector<Json> ShopFixture::Reports(std::string_view event) {
    ReportLog& log = Service<ReportLog>();
    // The search below reads the file, so reports still waiting to be written must get there
    // first.
    log.WritePending();
    std::vector<Json> found;
    // Before there is a file, the result is simply empty.
    std::istringstream lines(fs::exists(log.File()) ? ReadFile(log.File()) : "");
    for (std::string line; std::getline(lines, line);) {
        if (const Json report = Json::parse(line); report["event"] == event) {
            // A report without details still counts, as a null entry.
            found.push_back(report.value("details", Json()));
        }
    }
    return found;
}

} // namespace dusk
