#include "sandbox/servers/LocalServices.h"

#include "engine/core/DateTimeText.h"
#include "engine/data/RecordJson.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "sandbox/accounts/TestToken.h"
#include "sandbox/servers/Connections.h"
#include "support/EngineFixture.h"

#include <arpa/inet.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

namespace dusk {
namespace {

namespace fs = std::filesystem;
using testing::MatchesRegex;

/// Long enough for a busy machine, short of the minute that the server waits for a client.
constexpr timeval Patience{.tv_sec = 20};

int ConnectTo(int port) {
    const int connection = socket(AF_INET, SOCK_STREAM, 0);
    const sockaddr_in address{AF_INET, htons(port), {htonl(INADDR_LOOPBACK)}};
    EXPECT_EQ(connect(connection, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
    setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &Patience, sizeof Patience);
    return connection;
}

/// Speaks TLS by hand, so that a request can stop after its head.
class HandMadeClient {
public:
    explicit HandMadeClient(int port) : _socket(ConnectTo(port)) {
        SSL_set_fd(_connection.get(), _socket);
        SSL_set_tlsext_host_name(_connection.get(), "localhost");
        EXPECT_EQ(SSL_connect(_connection.get()), 1);
    }
    HandMadeClient(const HandMadeClient&) = delete;
    HandMadeClient& operator=(const HandMadeClient&) = delete;
    ~HandMadeClient() { close(_socket); }

    void Send(std::string_view text) { SSL_write(_connection.get(), text.data(), static_cast<int>(text.size())); }

    /// The first line of the answer, or what came of it before the connection ended.
    std::string StatusLine() {
        std::string line;
        char next = 0;
        while (!line.ends_with("\r\n") && SSL_read(_connection.get(), &next, 1) == 1) {
            line += next;
        }
        return line;
    }

private:
    std::unique_ptr<SSL_CTX, void (*)(SSL_CTX*)> _context{SSL_CTX_new(TLS_client_method()), SSL_CTX_free};
    std::unique_ptr<SSL, void (*)(SSL*)> _connection{SSL_new(_context.get()), SSL_free};
    int _socket;
};

class LocalServicesTest : public EngineFixture {
protected:
    LocalServicesTest() {
        fs::create_directories(Data / "shipped/content");
        WriteFileAtomically(Data / "shipped/content/a b", "shipped bytes");
        StartServices();
    }

    void StartServices() {
        Services.emplace(LocalServices::Options{Data / "services", Data / "shipped"}, *Clock);
        Settings = Services->Settings();
        Http().TrustCertificate(Settings.TrustedCertificate);
    }

    HttpResponse Pull(const std::string& file, HttpMethod method = HttpMethod::Get) const {
        return HttpClient().Send({method, "https://" + Settings.Cdn.Zone + Settings.Cdn.PullZoneSuffix + "/" + file});
    }

    HttpResponse Storage(HttpMethod method, const std::string& file, const std::string& key, Bytes body = {}) const {
        const std::string url = "https://" + Settings.Cdn.StorageHost + "/" + Settings.Cdn.Zone + "/" + file;
        return HttpClient().Send({method, url, {{"AccessKey", key}}, std::move(body)});
    }

    /// A GET, or with a body a POST.
    HttpResponse Call(const std::string& path, const Json& body = nullptr) const {
        return HttpClient().Send({body.is_null() ? HttpMethod::Get : HttpMethod::Post,
                                  Settings.SaveService.BaseUrl + path,
                                  {{"Auth-Secret", Settings.SaveService.Secret}},
                                  body.is_null() ? "" : DumpJson(body)});
    }

    /// Ada's upload from her phone within its session, but for `changes`; a null leaves the member out.
    HttpResponse Upload(const Json& changes) const {
        Json body = {{"id", "google-ada"}, {"social_type", "Google"},      {"social_token", Ada},
                     {"user_data", "{}"},  {"current_device_id", "phone"}, {"allow_new_device", "false"}};
        body.merge_patch(changes);
        return Call("update-or-create-user/", body);
    }

    Json Account() const { return ParseJson(Call("find-user/google-ada").Body); }
    int Port() const { return std::stoi(Settings.Cdn.StorageHost.substr(Settings.Cdn.StorageHost.find(':') + 1)); }

    const std::string Ada = IssueTestToken("google", "ada");
    const std::string Boris = IssueTestToken("google", "boris");
    std::optional<LocalServices> Services;
    Deployment Settings;
};

TEST_F(LocalServicesTest, ServesShippedFilesAndTakesUploadsOnlyWithTheKey) {
    const std::string& key = Settings.Cdn.AccessKey;
    const Bytes large(3 << 20, '\xFE');
    EXPECT_EQ(HttpClient().Send({.Url = Settings.Cdn.ProbeUrl}).Status, 200);
    EXPECT_EQ(Pull("content/a%20b").Body, "shipped bytes");
    EXPECT_EQ(Pull("content/missing").Status, 404);
    EXPECT_EQ(Pull("content").Status, 404);
    EXPECT_EQ(Pull("content/a%20b", HttpMethod::Put).Status, 405);
    EXPECT_EQ(Storage(HttpMethod::Get, "content/a%20b", "wrong").Status, 401);
    EXPECT_EQ(Storage(HttpMethod::Put, "content/a%20b", key + "0", "forged").Status, 401);
    EXPECT_EQ(Storage(HttpMethod::Get, "content/a%20b", key).Body, "shipped bytes");

    EXPECT_EQ(Storage(HttpMethod::Put, "content/a%20b", key, large).Status, 201);
    EXPECT_TRUE(Pull("content/a%20b").Body == large);
    EXPECT_EQ(ReadFile(Data / "shipped/content/a b"), "shipped bytes");
}

TEST_F(LocalServicesTest, NoPathLeavesTheZone) {
    const fs::path secrets = Data / "services/secrets.json";
    const Bytes before = ReadFile(secrets);
    fs::create_directories(Data / "services/uploads");
    fs::create_directory_symlink(Data / "services", Data / "services/uploads/link");

    for (const std::string& file :
         {EscapeUrlSegment("../secrets.json"), EscapeUrlSegment("../services/secrets.json"),
          EscapeUrlSegment("none/../../secrets.json"), secrets.string(), EscapeUrlSegment("none/../link/secrets.json"),
          std::string("link/secrets.json"), std::string("content/a%20b%00")}) {
        EXPECT_EQ(Pull(file).Status, 404) << file;
        EXPECT_EQ(Storage(HttpMethod::Put, file, Settings.Cdn.AccessKey, "overwritten").Status, 400) << file;
    }
    EXPECT_EQ(ReadFile(secrets), before);
}

TEST_F(LocalServicesTest, KeepsItsSecretsPrivateAndItsDataAcrossRestarts) {
    ASSERT_EQ(Upload({{"id", nullptr}, {"user_data", R"({"IntData":{"');--":1}})"}}).Status, 200);
    const Deployment first = Settings;
    const Bytes certificate = ReadFile(first.TrustedCertificate);
    EXPECT_THAT(first.SaveService.Secret, MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    for (const char* name : {"", "secrets.json", "key.pem"}) {
        EXPECT_EQ(fs::status(Data / "services" / name).permissions() & ~fs::perms::owner_all, fs::perms::none) << name;
    }

    // What a kill during the first start may leave.
    WriteFileAtomically(Data / "services/secrets.json.4711.tmp", "{");
    StartServices();
    EXPECT_FALSE(fs::exists(Data / "services/secrets.json.4711.tmp"));
    EXPECT_EQ(Settings.SaveService.Secret, first.SaveService.Secret);
    EXPECT_EQ(ReadFile(Settings.TrustedCertificate), certificate);

    WriteFileAtomically(Data / "services/secrets.json", "{");
    WriteFileAtomically(Data / "services/key.pem", "damaged");
    StartServices();
    EXPECT_NE(Settings.SaveService.Secret, first.SaveService.Secret);
    EXPECT_EQ(Account()["user_data"], R"({"IntData":{"');--":1}})");
    EXPECT_THAT(ReadFile(Services->Saves().DatabaseFile()), Not(testing::HasSubstr(Ada)));
}

TEST_F(LocalServicesTest, RefusesWritesThatAreNotTheOwners) {
    ASSERT_EQ(Upload({{"id", nullptr}, {"user_data", R"({"kept":1})"}}).Status, 200);
    Database(Services->Saves().DatabaseFile()).Execute("UPDATE accounts SET developer_update = 'waiting'");
    const Json before = Account();
    Clock->Advance(std::chrono::minutes(1));

    const std::pair<Json, int> refused[] = {
        {{{"social_token", Boris}}, 403},
        {{{"social_token", IssueTestToken("facebook", "ada")}}, 403},
        {{{"social_token", "google-ada"}}, 403},
        {{{"social_token", nullptr}}, 403},
        {{{"id", nullptr}}, 409},
        {{{"id", "google-boris"}, {"social_token", Boris}}, 404},
        {{{"user_data", "null"}}, 400},
        {{{"user_data", 7}}, 400},
    };
    for (const auto& [changes, status] : refused) {
        EXPECT_EQ(Upload(changes).Status, status) << changes;
    }
    EXPECT_EQ(Call("clear-user-developer-info/", {{"id", "google-ada"}, {"social_token", Boris}}).Status, 403);
    EXPECT_EQ(Call("update-user-socials/", {{"id", "google-ada"}, {"token", Boris}}).Status, 403);
    EXPECT_EQ(Call("update-user-socials/", {{"id", "google-ada"}, {"token", Ada}}).Status, 200);
    EXPECT_EQ(Call("find-user/" + EscapeUrlSegment("' OR 1=1 --")).Status, 404);

    const std::string secret = std::exchange(Settings.SaveService.Secret, "wrong");
    EXPECT_EQ(Upload(Json::object()).Status, 401);
    EXPECT_EQ(Call("find-user/google-ada").Status, 401);
    Settings.SaveService.Secret = secret;
    EXPECT_EQ(Account(), before);
}

TEST_F(LocalServicesTest, AnotherDeviceStoresNothingUntilItTakesTheSession) {
    ASSERT_EQ(Upload({{"id", nullptr}}).Status, 200);
    const Json before = Account();
    Clock->Advance(std::chrono::minutes(1));

    Json fromTablet = {{"current_device_id", "tablet"}, {"user_data", R"({"new":1})"}};
    EXPECT_EQ(ParseJson(Upload(fromTablet).Body), before);
    EXPECT_EQ(Account(), before);

    fromTablet["allow_new_device"] = "true";
    EXPECT_EQ(ParseJson(Upload(fromTablet).Body)["current_device_id"], "tablet");
    EXPECT_EQ(Account()["user_data"], R"({"new":1})");
    EXPECT_EQ(Account()["updated_at"], ToRoundTripText(Clock->Now()));
}

TEST_F(LocalServicesTest, DamagedAccountsLockNobodyOutForGood) {
    const std::filesystem::path file = Services->Saves().DatabaseFile();
    for (const char* rot : {"UPDATE accounts SET user_data = '{\"a'", "UPDATE accounts SET updated_at = '2?30'"}) {
        Upload({{"id", nullptr}});
        ASSERT_EQ(Upload({{"user_data", R"({"a":1})"}}).Status, 200);
        Database(file).Execute(rot);
        EXPECT_EQ(Account()["user_data"], "{}");
        EXPECT_TRUE(ParseDateTime(Account()["updated_at"].get<std::string>()));
    }

    Services.reset();
    WriteFileAtomically(file, "not a database");
    StartServices();
    EXPECT_EQ(Call("find-user/google-ada").Status, 500);
    EXPECT_EQ(Call("find-user/google-ada").Status, 404);
    EXPECT_EQ(ReadFile(file.string() + ".damaged-1"), "not a database");
}

TEST_F(LocalServicesTest, KeepsConfigsUntilTheyAreDeleted) {
    const Json config = {{"uuid", "one"}, {"manifest", "text"}};
    EXPECT_EQ(Call("update-or-create-config/", config).Status, 200);
    EXPECT_EQ(ParseJson(Call("find-config/one").Body), config);
    EXPECT_EQ(Call("delete-config/", config).Status, 200);
    EXPECT_EQ(Call("find-config/one").Status, 404);
    EXPECT_EQ(Call("delete-config/", config).Status, 404);
}

TEST_F(LocalServicesTest, AnOutageHitsOnlyItsOwnService) {
    Services->Down.Cdn = true;
    EXPECT_EQ(Pull("content/a%20b").Status, 503);
    EXPECT_EQ(HttpClient().Send({.Url = Settings.Cdn.ProbeUrl}).Status, 200);
    EXPECT_EQ(Call("get-server-time/").Status, 200);
    Services->Down.Cdn = false;
    Services->Down.SaveService = true;
    EXPECT_EQ(Pull("content/a%20b").Status, 200);
    EXPECT_EQ(Call("get-server-time/").Status, 503);
}

TEST_F(LocalServicesTest, DoesNotShareItsPort) {
    EXPECT_THROW(LocalServices({Data / "second", Data / "shipped", Port()}, *Clock), std::runtime_error);
}

TEST_F(LocalServicesTest, ASilentClientHoldsUpNeitherOthersNorTheStop) {
    const int silent = ConnectTo(Port());
    EXPECT_EQ(Pull("content/a%20b").Status, 200);

    // The server itself would wait a minute for this client.
    const std::jthread stopping([this] { Services.reset(); });
    char received = 0;
    EXPECT_GE(recv(silent, &received, 1, 0), 0);
    close(silent);
}

TEST_F(LocalServicesTest, RefusesARequestOnItsHeadBeforeItsBodyIsSent) {
    const std::string upload = "POST /api/v2/update-or-create-user/ HTTP/1.1\r\nHost: localhost\r\n";
    const std::string secret = "Auth-Secret: " + Settings.SaveService.Secret + "\r\n";
    const std::string storage = "PUT /duskmirror/content/a HTTP/1.1\r\nHost: localhost\r\n";
    const std::string leave = "Expect: 100-continue\r\n";
    const std::string length = "Content-Length: 1000\r\n";
    const std::string tooLong = fmt::format("Content-Length: {}\r\n", LargestSave + 1);
    const std::pair<std::string, std::string> cases[] = {
        {upload + leave + length, "HTTP/1.1 401"},
        {upload + length, "HTTP/1.1 401"},
        {upload + "Auth-Secret: wrong\r\n" + length, "HTTP/1.1 401"},
        {upload + secret + tooLong, "HTTP/1.1 413"},
        {upload + secret + leave + tooLong, "HTTP/1.1 413"},
        {storage + "AccessKey: wrong\r\n" + leave + length, "HTTP/1.1 401"},
        {upload + secret + leave + length, "HTTP/1.1 100 Continue"},
    };
    for (const auto& [head, status] : cases) {
        HandMadeClient client(Port());
        client.Send(head + "\r\n");
        EXPECT_THAT(client.StatusLine(), testing::StartsWith(status)) << head;
    }

    HandMadeClient chunked(Port());
    chunked.Send(upload + secret + "Transfer-Encoding: chunked\r\n\r\n");
    const std::string chunk = fmt::format("{:x}\r\n{}\r\n", LargestSave / 4, std::string(LargestSave / 4, ' '));
    for (int sent = 0; sent < 5; ++sent) {
        chunked.Send(chunk);
    }
    EXPECT_THAT(chunked.StatusLine(), testing::StartsWith("HTTP/1.1 413"));
    // Refused unread, the body may meet a closed connection.
    EXPECT_FALSE(
        Storage(HttpMethod::Put, "content/a", Settings.Cdn.AccessKey, Bytes(LargestSave + 1, 'x')).IsSuccess());
    EXPECT_FALSE(fs::exists(Data / "services/uploads/content/a"));
}

TEST_F(LocalServicesTest, MoreConnectionsThanItsThreadsLeaveItAnswering) {
    std::vector<int> silent(Connections::MaxThreads + 3);
    std::ranges::generate(silent, [this] { return ConnectTo(Port()); });
    // The connections beyond the bound are cut at once, not left to wait.
    for (const int refused : std::span(silent).last(3)) {
        char received = 0;
        EXPECT_EQ(recv(refused, &received, 1, 0), 0);
    }
    std::ranges::for_each(silent, close);

    // The threads end as they notice their clients have gone.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(Patience.tv_sec);
    while (Pull("content/a%20b").Status != 200 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(Pull("content/a%20b").Status, 200);
}

} // namespace
} // namespace dusk
