#include "app/Servers.h"
#include "app/SettingsFile.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "support/EngineFixture.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

namespace dusk {
namespace {

namespace fs = std::filesystem;

class ServicesProgramTest : public EngineFixture {
protected:
    ~ServicesProgramTest() override {
        if (Process != 0) {
            Stop(SIGKILL);
        }
    }

    void Start() {
        std::string program = fs::read_symlink("/proc/self/exe").replace_filename("duskmirror-services");
        std::string option = "--data-dir=" + (Data / "shared").string();
        char* const arguments[] = {program.data(), option.data(), nullptr};
        ASSERT_EQ(posix_spawn(&Process, program.c_str(), nullptr, nullptr, arguments, environ), 0);
        RunUntil([this] {
            std::this_thread::sleep_for(std::chrono::duration<float>(FrameSeconds));
            return fs::exists(SettingsFile);
        });
    }

    /// Gives the status that the program ended with.
    int Stop(int signal) {
        int status = -1;
        kill(Process, signal);
        waitpid(std::exchange(Process, 0), &status, 0);
        return status;
    }

    const fs::path SettingsFile = Data / "shared/settings.json";
    pid_t Process = 0;
};

TEST_F(ServicesProgramTest, ServesTheGameThatReadsItsSettingsAndStopsCleanly) {
    ASSERT_NO_FATAL_FAILURE(Start());
    ProvideServers(ReadSettingsFile(SettingsFile));
    const auto& [cdn, saves] = std::tie(Deployed().Cdn, Deployed().SaveService);

    fs::recursive_directory_iterator bundle(App().StreamingFolder);
    while (!bundle->is_regular_file()) {
        ++bundle;
    }
    const std::string path = bundle->path().lexically_relative(App().StreamingFolder);
    EXPECT_TRUE(HttpClient().Send({.Url = "https://" + cdn.Zone + cdn.PullZoneSuffix + "/" + path}).Body ==
                ReadFile(*bundle));
    EXPECT_EQ(HttpClient()
                  .Send({.Url = saves.BaseUrl + "get-server-time/", .Headers = {{"Auth-Secret", saves.Secret}}})
                  .Status,
              200);
    EXPECT_FALSE(fs::exists(Data / "local-services"));
    EXPECT_EQ(Stop(SIGTERM), 0);
}

} // namespace
} // namespace dusk
