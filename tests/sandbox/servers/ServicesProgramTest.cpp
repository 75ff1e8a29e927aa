/*
 * Runs the services program as a child process and then plays the game's part: it loads the
 * settings that the child wrote, and with them fetches a bundle and asks for the server time.
 */
#include "app/Servers.h"
#include "app/SettingsFile.h"
#include "engine/data/RecordJson.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "support/ChildProgram.h"
#include "support/EngineFixture.h"

#include <csignal>

namespace dusk {
namespace {

namespace fs = std::filesystem;

using ServicesProgramTest = EngineFixture;

TEST_F(ServicesProgramTest, ServesTheGameThatReadsItsSettingsAndStopsCleanly) {
    ChildProgram services("duskmirror-services", {"--data-dir", Data / "shared"});
    // The child's first line is awaited before its files are read and its servers are asked.
    ASSERT_THAT(services.ReadLine(), testing::StartsWith("Serving at"));
    const Json secrets = ParseJson(ReadFile(Data / "shared/secrets.json"));
    EXPECT_THAT(ReadFile(Data / "shared/settings.json"),
                Not(testing::HasSubstr(secrets.at("AccessKey").get<std::string>())));
    ProvideServers(ReadSettingsFile(Data / "shared/settings.json"));
    EXPECT_EQ(Deployed().Cdn.AccessKey, "");
    const auto& [cdn, saves] = std::tie(Deployed().Cdn, Deployed().SaveService);

    // The walk may meet folders first, so it goes on to the first regular file, and the streaming
    // folder must hold one.
    fs::recursive_directory_iterator bundle(App().StreamingFolder);
    while (!bundle->is_regular_file()) {
        ++bundle;
    }
    const std::string path = bundle->path().lexically_relative(App().StreamingFolder);
    // Compared inside EXPECT_TRUE, so that a mismatch does not print two whole bundles.
    EXPECT_TRUE(HttpClient().Send({.Url = "https://" + cdn.Zone + cdn.PullZoneSuffix + "/" + path}).Body ==
                ReadFile(*bundle));
    EXPECT_EQ(HttpClient()
                  .Send({.Url = saves.BaseUrl + "get-server-time/", .Headers = {{"Auth-Secret", saves.Secret}}})
                  .Status,
              200);
    EXPECT_FALSE(fs::exists(Data / "local-services"));
    EXPECT_EQ(services.Stop(SIGTERM), 0);
}

} // namespace
} // namespace dusk
