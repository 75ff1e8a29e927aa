/*
 * Checks how the settings file is written, read and refused, and how local services stand in for a
 * server it does not name. The fixture keeps one file path in the data folder, which the tests
 * write anew for each case, and a test server whose settings serve as a complete example. Refusal
 * turns a failed read into text to match.
 */
#include "app/SettingsFile.h"

#include "app/Servers.h"
#include "engine/data/RecordJson.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "sandbox/servers/LocalServices.h"
#include "support/EngineFixture.h"
#include "support/TestServer.h"

namespace dusk {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

class SettingsFileTest : public EngineFixture {
protected:
    std::string Refusal() const {
        try {
            ReadSettingsFile(File);
            // A file that is wrongly let through yields this word, which holds none of the
            // expected reasons.
            return "accepted";
        } catch (const DataError& failure) {
            return failure.what();
        }
    }

    const fs::path File = Data / "settings.json";
    TestServer Remote;
};

TEST_F(SettingsFileTest, ReadsBackWhatWasWrittenForItsOwnerOnly) {
    WriteSettingsFile(File, Remote.Settings());
    EXPECT_EQ(ToJson(ReadSettingsFile(File)), ToJson(Remote.Settings()));
    // Exactly mode 0600, with no bits for group or others, since the file can hold secrets.
    EXPECT_EQ(fs::status(File).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    WriteFileAtomically(Data / "beside.pem", "-----BEGIN CERTIFICATE-----");
    WriteFileAtomically(File, R"({"TrustedCertificate": "beside.pem"})");
    // A relative path is taken from the settings file's own folder.
    EXPECT_EQ(ReadSettingsFile(File).TrustedCertificate, Data / "beside.pem");
}

TEST_F(SettingsFileTest, RefusesABadFileWithOneLineThatShowsNoValue) {
    // Has to come first, while no file has been written yet.
    EXPECT_THAT(Refusal(), HasSubstr("No such file"));

    // HUSH marks values that must not reach the message. In the raw string, \n is JSON's escape,
    // so that field's name has a real line break once parsed, yet the message must stay one line.
    // The last case names the settings file itself, which exists but is no certificate.
    const std::pair<const char*, const char*> cases[] = {
        {"", "not valid JSON"},
        {"null", "expected named fields"},
        {R"({"SaveService": {"Secret": "HUSH)", "not valid JSON"},
        {R"({"SaveService": {"Secrte": "HUSH"}})", "SaveService: Secrte: no such field"},
        {R"({"Two\nlines": 1})", "no such field"},
        {R"({"SaveService": "HUSH"})", "SaveService: expected"},
        {R"({"SaveService": {"Secret": "HUSH"}})", "BaseUrl"},
        {R"({"SaveService": {"BaseUrl": "http://host/api/v2/", "Secret": "HUSH"}})", "BaseUrl"},
        {R"({"SaveService": {"BaseUrl": "https://host/api/v2", "Secret": "HUSH"}})", "BaseUrl"},
        {R"({"SaveService": {"BaseUrl": "https://host/api/v2/"}})", "Secret"},
        {R"({"SaveService": {"BaseUrl": "https://host/api/v2/", "Secret": "HUSH\r\nX: 1"}})", "control characters"},
        {R"({"Cdn": {"ProbeUrl": "https://host/"}})", "Zone"},
        {R"({"Cdn": {"Zone": "zone", "PullZoneSuffix": "https://host"}})", "PullZoneSuffix"},
        {R"({"Cdn": {"Zone": "zone", "PullZoneSuffix": ".host"}})", "ProbeUrl"},
        {R"({"Pages": {"Vk": "file:///HUSH"}})", "Pages: Vk"},
        {R"({"TrustedCertificate": "HUSH"})", "TrustedCertificate"},
        {R"({"TrustedCertificate": "settings.json"})", "PEM"},
    };
    for (const auto& [text, reason] : cases) {
        WriteFileAtomically(File, text);
        EXPECT_THAT(Refusal(), AllOf(HasSubstr(File), HasSubstr(reason), Not(HasSubstr("HUSH")), Not(HasSubstr("\n"))))
            << text;
    }
}

TEST_F(SettingsFileTest, LocalServicesFillInOnlyWhatIsNotNamed) {
    Deployment settings = Remote.Settings();
    ProvideServers(settings);
    EXPECT_EQ(FindService<LocalServices>(), nullptr);

    Restart();
    settings.SaveService = {};
    EXPECT_FALSE(NamesNoServer(settings));
    ProvideServers(settings);
    const SaveServiceSettings& local = Deployed().SaveService;
    EXPECT_EQ(HttpClient()
                  .Send({.Url = local.BaseUrl + "get-server-time/", .Headers = {{"Auth-Secret", local.Secret}}})
                  .Status,
              200);
    EXPECT_EQ(HttpClient().Send({.Url = Deployed().Cdn.ProbeUrl}).Status, 200);
    // The one request is the probe, as Cdn still names the remote server; the request for the time
    // went to the local service.
    EXPECT_EQ(Remote.Requests().size(), 1);
}

} // namespace
} // namespace dusk
