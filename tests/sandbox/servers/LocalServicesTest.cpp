/*
 * Starts the local content and save services on a real port and checks them from outside.
 * HttpClient sends the well-formed requests, and HandMadeClient those where the raw bytes, their
 * order or their pace matter. The fixture ships one file, starts the services on the stepped clock
 * and keeps their settings, from which its helpers build addresses and keys. Servers and clients
 * share one process, so the tests that measure memory or CPU time compare with a reading taken
 * shortly before.
 */
#include "sandbox/servers/LocalServices.h"

#include "engine/core/DateTimeText.h"
#include "engine/data/RecordJson.h"
#include "engine/io/Files.h"
#include "engine/net/Http.h"
#include "sandbox/accounts/TestToken.h"
#include "sandbox/servers/Connections.h"
#include "support/EngineFixture.h"
#include "support/HandMadeClient.h"

#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>
#include <zlib.h>

#include <latch>

namespace dusk {
namespace {

namespace fs = std::filesystem;
using testing::MatchesRegex;

/// The CPU time that this process has used, its own and the kernel's for it.
std::chrono::microseconds CpuSpent() {
    // This covers all threads of the process, so the client's own work is counted along with the
    // server's.
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto time = [](const timeval& spent) {
        return std::chrono::seconds(spent.tv_sec) + std::chrono::microseconds(spent.tv_usec);
    };
    return time(usage.ru_utime) + time(usage.ru_stime);
}

/// A gzip body that inflates to `size` zero bytes.
Bytes GzipOfZeros(std::size_t size) {
    // For zlib, 15 is the largest window, and adding 16 asks for a gzip header and trailer in
    // place of its own.
    constexpr int GzipWindow = 15 + 16;
    constexpr int MemoryLevel = 9;
    std::string zeros(std::size_t{1} << 20, '\0');
    std::array<char, std::size_t{64} << 10> room{};
    z_stream stream{};
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, GzipWindow, MemoryLevel, Z_DEFAULT_STRATEGY);
    Bytes coded;
    for (std::size_t put = 0; put < size; put += zeros.size()) {
        // The input goes in whole mebibytes, so a size in between is rounded up. For 512 MiB the
        // last piece starts at 511 MiB and is the one that finishes the stream; without Z_FINISH
        // the trailer would be missing.
        const int flush = put + zeros.size() < size ? Z_NO_FLUSH : Z_FINISH;
        stream.next_in = reinterpret_cast<Bytef*>(zeros.data());
        stream.avail_in = static_cast<uInt>(zeros.size());
        // When the output buffer comes back full, more may be waiting, so deflate is called again
        // until it leaves room.
        do {
            stream.next_out = reinterpret_cast<Bytef*>(room.data());
            stream.avail_out = static_cast<uInt>(room.size());
            deflate(&stream, flush);
            coded.append(room.data(), room.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return coded;
}

class LocalServicesTest : public EngineFixture {
protected:
    LocalServicesTest() {
        // The shipped file is there before the services start. Its name has a space, so reaching
        // it takes a decoded path.
        fs::create_directories(Data / "shipped/content");
        WriteFileAtomically(Data / "shipped/content/a b", "shipped bytes");
        StartServices();
    }

    void StartServices() {
        // On a restart, emplace destroys the running services before it constructs the new ones,
        // so the two do not compete for the folder.
        Services.emplace(LocalServices::Options{Data / "services", Data / "shipped"}, *Clock);
        // Taken anew at each start, as the port and the secret may differ, and the certificate
        // must be trusted before the first request.
        Settings = Services->Settings();
        Http().TrustCertificate(Settings.TrustedCertificate);
    }

    HttpResponse Pull(const std::string& file, HttpMethod method = HttpMethod::Get) const {
        // The file goes into the address as it is, so callers escape it themselves.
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
        // A merge patch removes the members that are null in it. Without an id, the upload is the
        // one that creates the account, with which several tests begin.
        body.merge_patch(changes);
        return Call("update-or-create-user/", body);
    }

    Json Account() const { return ParseJson(Call("find-user/google-ada").Body); }
    // For a host such as localhost:4433 this gives 4433. It reads the kept settings, so it also
    // works while the services are stopped.
    int Port() const { return std::stoi(Settings.Cdn.StorageHost.substr(Settings.Cdn.StorageHost.find(':') + 1)); }

    const std::string Ada = IssueTestToken("google", "ada");
    const std::string Boris = IssueTestToken("google", "boris");
    // Optional, so that a test can stop the services, or start them again on the same folder.
    std::optional<LocalServices> Services;
    // A copy that tests may change, for instance to call with a wrong secret, without touching the
    // services.
    Deployment Settings;
};

TEST_F(LocalServicesTest, ServesShippedFilesAndTakesUploadsOnlyWithTheKey) {
    const std::string& key = Settings.Cdn.AccessKey;
    // These bytes are not valid UTF-8, so they come back unchanged only if the body is handled as
    // plain bytes. At 3 MiB they stay below the bound of 4 MiB.
    const Bytes large(3 << 20, '\xFE');
    EXPECT_EQ(HttpClient().Send({.Url = Settings.Cdn.ProbeUrl}).Status, 200);
    EXPECT_EQ(Pull("content/a%20b").Body, "shipped bytes");
    EXPECT_EQ(Pull("content/missing").Status, 404);
    EXPECT_EQ(Pull("content").Status, 404);
    EXPECT_EQ(Pull("content/a%20b", HttpMethod::Put).Status, 405);
    EXPECT_EQ(Storage(HttpMethod::Get, "content/a%20b", "wrong").Status, 401);
    // The right key with one more character must not pass, and the next line shows that the
    // refused body was not stored.
    EXPECT_EQ(Storage(HttpMethod::Put, "content/a%20b", key + "0", "forged").Status, 401);
    EXPECT_EQ(Storage(HttpMethod::Get, "content/a%20b", key).Body, "shipped bytes");

    EXPECT_EQ(Storage(HttpMethod::Put, "content/a%20b", key, large).Status, 201);
    // Compared outside the macro, which would otherwise print megabytes on a failure.
    EXPECT_TRUE(Pull("content/a%20b").Body == large);
    // An upload takes precedence over the shipped file of the same name but leaves that file as it
    // was.
    EXPECT_EQ(ReadFile(Data / "shipped/content/a b"), "shipped bytes");
}

TEST_F(LocalServicesTest, NoPathLeavesTheZone) {
    const fs::path secrets = Data / "services/secrets.json";
    const Bytes before = ReadFile(secrets);
    fs::create_directories(Data / "services/uploads");
    // With this link, even a path without any dots would lead from the uploads to the secrets.
    fs::create_directory_symlink(Data / "services", Data / "services/uploads/link");

    // The last path names an existing file followed by a null byte. Code that cut the name there
    // would serve the file.
    for (const std::string& file :
         {EscapeUrlSegment("../secrets.json"), EscapeUrlSegment("../services/secrets.json"),
          EscapeUrlSegment("none/../../secrets.json"), secrets.string(), EscapeUrlSegment("none/../link/secrets.json"),
          std::string("link/secrets.json"), std::string("content/a%20b%00")}) {
        // A read is answered as if there were no such file, while a write is refused as a bad
        // request.
        EXPECT_EQ(Pull(file).Status, 404) << file;
        EXPECT_EQ(Storage(HttpMethod::Put, file, Settings.Cdn.AccessKey, "overwritten").Status, 400) << file;
    }
    EXPECT_EQ(ReadFile(secrets), before);
}

TEST_F(LocalServicesTest, KeepsItsSecretsPrivateAndItsDataAcrossRestarts) {
    // The data holds a quote and the start of an SQL comment. It has to come back unchanged at the
    // end, after two restarts.
    ASSERT_EQ(Upload({{"id", nullptr}, {"user_data", R"({"IntData":{"');--":1}})"}}).Status, 200);
    const Deployment first = Settings;
    const Bytes certificate = ReadFile(first.TrustedCertificate);
    EXPECT_THAT(first.SaveService.Secret, MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    for (const char* name : {"", "secrets.json", "key.pem"}) {
        // The empty name stands for the folder itself. With the owner's bits masked out, nothing
        // may remain for the group or others.
        EXPECT_EQ(fs::status(Data / "services" / name).permissions() & ~fs::perms::owner_all, fs::perms::none) << name;
    }

    // What a kill during the first start may leave.
    WriteFileAtomically(Data / "services/secrets.json.4711.tmp", "{");
    StartServices();
    EXPECT_FALSE(fs::exists(Data / "services/secrets.json.4711.tmp"));
    EXPECT_EQ(Settings.SaveService.Secret, first.SaveService.Secret);
    EXPECT_EQ(ReadFile(Settings.TrustedCertificate), certificate);

    // Damaged secrets are replaced rather than keeping the services from starting. The account is
    // in the database, so it outlives the change of secret.
    WriteFileAtomically(Data / "services/secrets.json", "{");
    WriteFileAtomically(Data / "services/key.pem", "damaged");
    StartServices();
    EXPECT_NE(Settings.SaveService.Secret, first.SaveService.Secret);
    EXPECT_EQ(Account()["user_data"], R"({"IntData":{"');--":1}})");
    EXPECT_THAT(ReadFile(Services->Saves().DatabaseFile()), Not(testing::HasSubstr(Ada)));
}

TEST_F(LocalServicesTest, RefusesWritesThatAreNotTheOwners) {
    ASSERT_EQ(Upload({{"id", nullptr}, {"user_data", R"({"kept":1})"}}).Status, 200);
    // Gives the refused call that clears this field something to clear, so that the comparison at
    // the end would show it.
    Database(Services->Saves().DatabaseFile()).Execute("UPDATE accounts SET developer_update = 'waiting'");
    const Json before = Account();
    // A stored upload takes the clock's time, so after this minute even a write of the same data
    // would change updated_at.
    Clock->Advance(std::chrono::minutes(1));

    // A token that does not belong to the id gives 403, a missing id for an account that exists
    // 409, and a valid token for an account that does not exist 404. User data must be text that
    // holds a JSON object, so both "null" and the number 7 give 400.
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
    // Pasted into a query, this text would match each account. The 404 shows that it is taken as
    // an id.
    EXPECT_EQ(Call("find-user/" + EscapeUrlSegment("' OR 1=1 --")).Status, 404);

    // Puts the wrong secret in and keeps the right one, which has to be back before Account() is
    // called below.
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
    // The second device gets no error but the account as it is stored, still with the first
    // device's session.
    EXPECT_EQ(ParseJson(Upload(fromTablet).Body), before);
    EXPECT_EQ(Account(), before);

    // The flag is the text "true", not a JSON boolean. With it the same upload moves the session
    // to the tablet and is stored.
    fromTablet["allow_new_device"] = "true";
    EXPECT_EQ(ParseJson(Upload(fromTablet).Body)["current_device_id"], "tablet");
    EXPECT_EQ(Account()["user_data"], R"({"new":1})");
    EXPECT_EQ(Account()["updated_at"], ToRoundTripText(Clock->Now()));
}

TEST_F(LocalServicesTest, DamagedAccountsLockNobodyOutForGood) {
    const std::filesystem::path file = Services->Saves().DatabaseFile();
    for (const char* rot : {"UPDATE accounts SET user_data = '{\"a'", "UPDATE accounts SET updated_at = '2?30'"}) {
        // Creates the account in the first round. In the second it may exist already, so the
        // answer is not checked.
        Upload({{"id", nullptr}});
        ASSERT_EQ(Upload({{"user_data", R"({"a":1})"}}).Status, 200);
        Database(file).Execute(rot);
        // The second statement damages just the date, yet the user data is expected to be empty
        // then too: an account with either field unreadable starts afresh.
        EXPECT_EQ(Account()["user_data"], "{}");
        EXPECT_TRUE(ParseDateTime(Account()["updated_at"].get<std::string>()));
    }

    // The services must let go of the database before the file is overwritten.
    Services.reset();
    WriteFileAtomically(file, "not a database");
    StartServices();
    // The first call meets the damage and fails. By the second the file has been set aside and an
    // empty database has taken its place, so the account is merely not found.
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
    // A second deletion finds nothing, which is told apart from a successful one.
    EXPECT_EQ(Call("delete-config/", config).Status, 404);
}

TEST_F(LocalServicesTest, AnOutageHitsOnlyItsOwnService) {
    // The flags take effect on running services, without a restart.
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
    // The second instance gets a folder of its own, so that the port is what the two have in
    // common.
    EXPECT_THROW(LocalServices({Data / "second", Data / "shipped", Port()}, *Clock), std::runtime_error);
}

TEST_F(LocalServicesTest, ASilentClientHoldsUpNeitherOthersNorTheStop) {
    // Connects and sends nothing, so the server has a client to wait for while it serves the next
    // request.
    const int silent = ConnectTo(Port());
    EXPECT_EQ(Pull("content/a%20b").Status, 200);

    // The server itself would wait a minute for this client.
    const std::jthread stopping([this] { Services.reset(); });
    char received = 0;
    // recv gives 0 when the server closes the connection and -1 on an error, so this waits for the
    // stop to cut the client. The services are stopped on another thread meanwhile.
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
    // The status has to come from the head alone: wrong or missing keys, lengths over the bound,
    // malformed or contradictory lengths, and methods that are not served. The one acceptable
    // upload gets 100 Continue, which asks for its body.
    const std::pair<std::string, std::string> cases[] = {
        {upload + leave + length, "HTTP/1.1 401"},
        {upload + length, "HTTP/1.1 401"},
        {upload + "Auth-Secret: wrong\r\n" + length, "HTTP/1.1 401"},
        {upload + secret + tooLong, "HTTP/1.1 413"},
        {upload + secret + leave + tooLong, "HTTP/1.1 413"},
        {storage + "AccessKey: wrong\r\n" + leave + length, "HTTP/1.1 401"},
        {upload + secret + leave + length, "HTTP/1.1 100 Continue"},
        {upload + secret + "Content-Length: +5000000\r\n", "HTTP/1.1 400"},
        {upload + secret + "Content-Length: -1\r\n", "HTTP/1.1 400"},
        {upload + secret + length + "Content-Length: 999\r\n", "HTTP/1.1 400"},
        {"PATCH / HTTP/1.1\r\nHost: localhost\r\n" + length, "HTTP/1.1 405"},
        {"PATCH /api/v2/update-or-create-user/ HTTP/1.1\r\nHost: localhost\r\n" + secret + leave + length,
         "HTTP/1.1 405"},
        {"DELETE /duskmirror/content/a%20b HTTP/1.1\r\nHost: localhost\r\n" + length, "HTTP/1.1 405"},
        {"PRI / HTTP/1.1\r\nHost: localhost\r\nTransfer-Encoding: chunked\r\n", "HTTP/1.1 405"},
        {"OPTIONS * HTTP/1.1\r\nHost: localhost\r\n", "HTTP/1.1 405"},
    };
    for (const auto& [head, status] : cases) {
        HandMadeClient client(Port());
        // Adds the empty line that ends the head and sends no byte of a body, so a server that
        // waited for one would not answer here.
        client.Send(head + "\r\n");
        EXPECT_THAT(client.StatusLine(), testing::StartsWith(status)) << head;
    }

    HandMadeClient chunked(Port());
    chunked.Send(upload + secret + "Transfer-Encoding: chunked\r\n\r\n");
    // A chunk gives its length in hexadecimal and so announces no total. Five quarters of the
    // largest save exceed the bound while the body is still under way.
    const std::string chunk = fmt::format("{:x}\r\n{}\r\n", LargestSave / 4, std::string(LargestSave / 4, ' '));
    for (int sent = 0; sent < 5; ++sent) {
        chunked.Send(chunk);
    }
    EXPECT_THAT(chunked.StatusLine(), testing::StartsWith("HTTP/1.1 413"));
    // Refused unread, the body may meet a closed connection.
    EXPECT_FALSE(
        Storage(HttpMethod::Put, "content/a", Settings.Cdn.AccessKey, Bytes(LargestSave + 1, 'x')).IsSuccess());
    // Nothing of the refused upload may be left on the disk, not even under its final name.
    EXPECT_FALSE(fs::exists(Data / "services/uploads/content/a"));
}

TEST_F(LocalServicesTest, LengthsThatAgreeCountAsOne) {
    const std::string storage =
        "PUT /duskmirror/content/a HTTP/1.1\r\nHost: localhost\r\nAccessKey: " + Settings.Cdn.AccessKey + "\r\n";
    // The same length may be given in two headers or as a list in one. Lengths that differ are
    // refused in the test above.
    for (const char* lengths : {"Content-Length: 2\r\nContent-Length: 2\r\n", "Content-Length: 2, 2\r\n"}) {
        HandMadeClient client(Port());
        client.Send(storage + lengths + "\r\nab");
        EXPECT_THAT(client.StatusLine(), testing::StartsWith("HTTP/1.1 201")) << lengths;
    }
    EXPECT_EQ(ReadFile(Data / "services/uploads/content/a"), "ab");
}

TEST_F(LocalServicesTest, MoreConnectionsThanItsThreadsLeaveItAnswering) {
    // The order matters: the first connections take up the threads, and the three made last are
    // the surplus.
    std::vector<int> silent(Connections::MaxThreads + 3);
    std::ranges::generate(silent, [this] { return ConnectTo(Port()); });
    // The connections beyond the bound are cut at once, not left to wait.
    for (const int refused : std::span(silent).last(3)) {
        char received = 0;
        // Zero means that the server closed the connection in order, without sending anything.
        EXPECT_EQ(recv(refused, &received, 1, 0), 0);
    }
    std::ranges::for_each(silent, close);

    // The threads end as they notice their clients have gone.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(ClientPatience.tv_sec);
    // Polls, as the threads take a moment to end. The real clock bounds the wait, because the
    // game's clock moves only when a test steps it.
    while (Pull("content/a%20b").Status != 200 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(Pull("content/a%20b").Status, 200);
}

TEST_F(LocalServicesTest, BoundsTheHeadBeforeLookingAtIt) {
    const std::string upload = "POST /api/v2/update-or-create-user/ HTTP/1.1\r\nHost: localhost\r\n";
    const std::string pull = "GET /content/a%20b HTTP/1.1\r\nHost: duskmirror.localhost\r\n";
    // The index keeps the names distinct, so that each header counts as one of its own.
    const auto headers = [](std::size_t count, std::size_t length) {
        std::string all;
        for (std::size_t index = 0; index < count; ++index) {
            all += fmt::format("X-{}: {}\r\n", index, std::string(length, 'v'));
        }
        return all;
    };
    // "X: " takes 3 bytes and the line break 2, so with LargestLine - 5 bytes of value the line is
    // exactly as long as allowed. The case with LargestLine - 4 is one byte over.
    const std::string longest = "X: " + std::string(LargestLine - 5, 'v') + "\r\n";
    // The Host header counts as well: MostHeaders - 1 more reach the bound, and MostHeaders more
    // exceed it by one. "POST /api/v2/", " HTTP/1.1" and the break take 13 + 9 + 2 = 24 bytes, so
    // a path of LargestLine - 23 makes that request line one byte too long.
    const std::pair<std::string, std::string> cases[] = {
        {pull + longest, "HTTP/1.1 200"},
        {pull + headers(MostHeaders - 1, 10), "HTTP/1.1 200"},
        {pull + "X: " + std::string(LargestLine - 4, 'v') + "\r\n", "HTTP/1.1 431"},
        {pull + headers(MostHeaders, 10), "HTTP/1.1 431"},
        {pull + headers(LargestHead / 1000 + 1, 1000), "HTTP/1.1 431"},
        {"GET /" + std::string(LargestLine, 'a') + " HTTP/1.1\r\n", "HTTP/1.1 414"},
        // A request line of the longest length, "GET /", the target, " HTTP/1.1" and the break, and one a byte over.
        {"GET /" + std::string(LargestLine - 16, 'a') + " HTTP/1.1\r\nHost: duskmirror.localhost\r\n", "HTTP/1.1 404"},
        {"GET /" + std::string(LargestLine - 15, 'a') + " HTTP/1.1\r\nHost: duskmirror.localhost\r\n", "HTTP/1.1 414"},
        // Without the secret: the bounds come first. The library bounds the request line as well, but only after the
        // service's check, and only once the body is in.
        {"POST /api/v2/" + std::string(LargestLine - 23, 'a') + " HTTP/1.1\r\nHost: localhost\r\nContent-Length: 9\r\n",
         "HTTP/1.1 414"},
        {upload + headers(MostHeaders, 10), "HTTP/1.1 431"},
    };
    for (const auto& [head, status] : cases) {
        HandMadeClient client(Port());
        client.Send(head + "\r\n");
        EXPECT_THAT(client.StatusLine(), testing::StartsWith(status)) << head.substr(0, 100);
    }
}

TEST_F(LocalServicesTest, TakesABodyOfFourMebibytesAndNotAByteMore) {
    // Written out instead of taken from a constant of the service, so that a change of the bound
    // shows here.
    constexpr std::size_t largest = std::size_t{4} << 20;
    const std::string storage =
        "PUT /duskmirror/content/a HTTP/1.1\r\nHost: localhost\r\nAccessKey: " + Settings.Cdn.AccessKey + "\r\n";
    // Builds a body of 1 MiB chunks. For 4 MiB it is four of them and the closing zero chunk; for
    // one byte more, a chunk of a single byte comes before the close. It suits just sizes that are
    // a multiple of 1 MiB or one byte above that.
    const auto chunked = [](std::size_t size) {
        const std::string chunk = fmt::format("{:x}\r\n{}\r\n", largest / 4, std::string(largest / 4, 'c'));
        std::string body;
        for (std::size_t sent = 0; sent + largest / 4 <= size; sent += largest / 4) {
            body += chunk;
        }
        return size % (largest / 4) == 0 ? body + "0\r\n\r\n" : body + "1\r\nc\r\n0\r\n\r\n";
    };
    const std::pair<std::string, std::string> cases[] = {
        {fmt::format("Content-Length: {}\r\n\r\n{}", largest, std::string(largest, 'a')), "HTTP/1.1 201"},
        {fmt::format("Content-Length: {}\r\n\r\n", largest + 1), "HTTP/1.1 413"},
        {"Transfer-Encoding: chunked\r\n\r\n" + chunked(largest), "HTTP/1.1 201"},
        {"Transfer-Encoding: chunked\r\n\r\n" + chunked(largest + 1), "HTTP/1.1 413"},
    };
    for (const auto& [rest, status] : cases) {
        HandMadeClient client(Port());
        client.Send(storage + rest);
        EXPECT_THAT(client.StatusLine(), testing::StartsWith(status)) << rest.substr(0, 40);
    }
    // The chunked upload has replaced the one before it, and the refused upload of one byte more
    // has not replaced that.
    EXPECT_TRUE(ReadFile(Data / "services/uploads/content/a") == std::string(largest, 'c'));
}

TEST_F(LocalServicesTest, APeerThatSendsWithoutEndLeavesItsMemoryAsItWas) {
    // The flood is far larger than the slack, so a server that kept what it reads would go over
    // the limit by a wide margin.
    constexpr std::size_t flood = std::size_t{300} << 20;
    constexpr std::size_t slack = std::size_t{8} << 20;
    const std::string chunked = "Transfer-Encoding: chunked\r\n\r\n";
    const std::string pull = "GET /content/a%20b HTTP/1.1\r\nHost: duskmirror.localhost\r\n";
    const std::string mebibyte(std::size_t{1} << 20, 'a');
    std::string shortHeaders;
    // Many short headers add up to about a mebibyte, though each line is far below the bound for
    // one.
    while (shortHeaders.size() < mebibyte.size()) {
        shortHeaders += "X-Short: a\r\n";
    }
    // The length is hexadecimal: 100000 is 1 MiB, the size of the text that follows.
    const std::string chunks = "100000\r\n" + mebibyte + "\r\n";
    // A head, and what follows it again and again.
    const std::pair<std::string, const std::string*> floods[] = {
        {"PATCH / HTTP/1.1\r\nHost: localhost\r\n" + chunked, &chunks},
        {"PRI / HTTP/1.1\r\nHost: localhost\r\n" + chunked, &chunks},
        {"DELETE /duskmirror/content/a HTTP/1.1\r\nHost: localhost\r\n" + chunked, &chunks},
        {"POST / HTTP/1.1\r\nHost: localhost\r\n" + chunked + "1;", &mebibyte},
        {pull + "X-Long: ", &mebibyte},
        {"GET /", &mebibyte},
        {pull, &shortHeaders},
    };
    // One request first, so that what the services set up for it is already in the reading below.
    ASSERT_EQ(Pull("content/a%20b").Status, 200);
    const std::size_t before = Resident();
    for (const auto& [head, filler] : floods) {
        HandMadeClient client(Port());
        client.Send(head);
        // Ends when the server has closed the connection and Send fails, or when the whole flood
        // has gone out. The filler is sent from the same string again and again, so the client
        // adds no memory of its own.
        for (std::size_t sent = 0; sent < flood && client.Send(*filler); sent += filler->size()) {
        }
        EXPECT_LT(Resident(), before + slack) << head;
    }
    EXPECT_EQ(Pull("content/a%20b").Status, 200);
}

TEST_F(LocalServicesTest, ManyRangesOfAPublicFileCostNoMoreMemoryThanTheFile) {
    // Asked for whole again and again, it would make an answer of 170 MB.
    const Bytes bundle(std::size_t{64} << 10, 'r');
    constexpr std::size_t slack = std::size_t{8} << 20;
    WriteFileAtomically(Data / "shipped/content/bundle", bundle);
    std::string ranges = "bytes=0-";
    // Each further range adds 3 bytes. The 100 bytes held back leave room for the rest of the
    // header line, so the request is not refused for its length.
    while (ranges.size() + 3 < LargestLine - 100) {
        ranges += ",0-";
    }
    ASSERT_EQ(Pull("content/bundle").Status, 200);
    const std::size_t before = Resident();
    const std::string url = "https://" + Settings.Cdn.Zone + Settings.Cdn.PullZoneSuffix + "/content/bundle";
    for (const std::string& range : {ranges, std::string("bytes=0-9")}) {
        const HttpResponse whole = HttpClient().Send({HttpMethod::Get, url, {{"Range", range}}});
        // Ranges are not acted on, be it thousands or a single one: the answer is 200 with the
        // whole file, not 206 with a part.
        EXPECT_EQ(whole.Status, 200);
        EXPECT_TRUE(whole.Body == bundle);
        EXPECT_LT(Resident(), before + slack);
    }
}

TEST_F(LocalServicesTest, WhatTheLibraryWouldActOnCostsNoMemoryNorTime) {
    constexpr std::size_t slack = std::size_t{8} << 20;
    constexpr auto cpuSlack = std::chrono::milliseconds(250);
    // A body on the wire well within the bound, that would inflate to half a gibibyte.
    const Bytes bomb = GzipOfZeros(std::size_t{512} << 20);
    // The same compressed bytes as one chunk and the closing zero chunk, for the cases without a
    // Content-Length.
    const std::string chunkedBomb = fmt::format("{:x}\r\n{}\r\n0\r\n\r\n", bomb.size(), bomb);
    const std::string form = "a=" + std::string(LargestLine, 'b');
    const std::string small = "x";
    // Gives the head and the body apart, as the loop sends the body only after the server has
    // asked for it.
    const auto post = [](const std::string& fields, const std::string& body) {
        return std::pair(fmt::format("POST / HTTP/1.1\r\nHost: localhost\r\nExpect: 100-continue\r\n{}Content-Length: "
                                     "{}\r\n\r\n",
                                     fields, body.size()),
                         body);
    };
    const auto chunked = [&](const std::string& fields) {
        return std::pair(
            fmt::format("POST / HTTP/1.1\r\nHost: localhost\r\nExpect: 100-continue\r\n{}Transfer-Encoding: "
                        "chunked\r\n\r\n",
                        fields),
            chunkedBomb);
    };
    // The first is the measure of the others, with nothing for the library to act on.
    const std::tuple<std::pair<std::string, std::string>, std::string> cases[] = {
        {post("", small), "HTTP/1.1 200"},
        {post("Content-Encoding: gzip\r\n", bomb), "HTTP/1.1 415"},
        {post("Content-Encoding: deflate\r\n", bomb), "HTTP/1.1 415"},
        {post("Content-Encoding: identity, br\r\n", bomb), "HTTP/1.1 415"},
        {chunked("Content-Encoding: gzip\r\n"), "HTTP/1.1 415"},
        {chunked("Transfer-Encoding: gzip\r\n"), "HTTP/1.1 415"},
        {post("Content-Type: multipart/form-data\r\n", small), "HTTP/1.1 200"},
        {post("Content-Type: application/x-www-form-urlencoded\r\n", form), "HTTP/1.1 200"},
        {post("Accept-Encoding: br, gzip\r\n", small), "HTTP/1.1 200"},
        {post("Range: bytes=0-0,0-0,0-0\r\nConnection: keep-alive\r\n", small), "HTTP/1.1 200"},
    };
    std::optional<std::chrono::microseconds> plain;
    // The order of the cases matters, since the time of the first is what the later ones are held
    // against.
    for (const auto& [request, status] : cases) {
        const auto& [head, body] = request;
        // Each connection leaves a little behind, as its thread's stack and what it freed: each is measured alone.
        const std::size_t before = Resident();
        const auto start = CpuSpent();
        HandMadeClient client(Port());
        client.Send(head);
        std::string line = client.StatusLine();
        if (line.starts_with("HTTP/1.1 100")) {
            // Reads the empty line that ends the interim answer. The next line read after the body
            // is then the final status. A request refused at its head skips this block, and its
            // body is not sent.
            client.StatusLine();
            client.Send(body);
            line = client.StatusLine();
        }
        EXPECT_THAT(line, testing::StartsWith(status)) << head;
        // The rest of the answer's head, which says how its body is coded.
        std::string fields;
        // Stops at the empty line after the headers, or at an empty text.
        for (std::string field = client.StatusLine(); !field.empty() && field != "\r\n"; field = client.StatusLine()) {
            fields += field;
        }
        // Holds for the request that accepts br and gzip too: its answer is sent uncompressed.
        EXPECT_THAT(fields, Not(testing::HasSubstr("Content-Encoding"))) << head;
        const auto spent = CpuSpent() - start;
        // The first case sets the measure and later ones keep it, so the first is compared with
        // itself. If it took 10 ms, the others would have 2 * 10 + 250 = 270 ms.
        plain = plain.value_or(spent);
        EXPECT_LT(Resident(), before + slack) << head;
        EXPECT_LT(spent, 2 * *plain + cpuSlack) << head;
    }
}

TEST_F(LocalServicesTest, SlowClientsAreCutInTimeForAGoodOne) {
    // About the time that the whole of a slow client's request is given.
    constexpr auto promptly = std::chrono::seconds(12);
    const std::string pull = "GET /content/a%20b HTTP/1.1\r\nHost: duskmirror.localhost\r\n";
    // Each sends its text a byte at a time, or nothing, for as long as it is let, and then comes again.
    const std::string slowly[] = {"", pull + "X-Slow: " + std::string(1000, 's'),
                                  pull + "Content-Length: 1000\r\n\r\n" + std::string(1000, 'b')};
    // Counts one first connection for each thread, so that the test goes on once all of them have
    // connected.
    std::latch connected(Connections::MaxThreads);
    std::vector<std::jthread> slow;
    for (std::size_t index = 0; index < Connections::MaxThreads; ++index) {
        // The text is copied into the thread. The rest is captured by reference, which holds
        // because the threads are declared last and so are joined before what they use is
        // destroyed.
        slow.emplace_back([&, text = slowly[index % std::size(slowly)]](const std::stop_token& stop) {
            for (bool isFirst = true; !stop.stop_requested(); isFirst = false) {
                if (!isFirst) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(50));
                }
                if (text.empty()) {
                    const int silent = ConnectTo(Port());
                    if (isFirst) {
                        connected.count_down();
                    }
                    char received = 0;
                    // Blocks until the server cuts the connection, after which the loop connects
                    // anew.
                    recv(silent, &received, 1, 0);
                    close(silent);
                    continue;
                }
                HandMadeClient client(Port());
                if (isFirst) {
                    connected.count_down();
                }
                // Sends one byte each half second and starts over at the end of the text. Over a
                // thousand bytes would take more than eight minutes, so it is the server that ends
                // this, by cutting the connection and making Send fail.
                for (std::size_t sent = 0; !stop.stop_requested() && client.Send(text.substr(sent % text.size(), 1));
                     ++sent) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(500));
                }
            }
        });
    }
    connected.wait();
    // A silent client is connected before the server has taken it, so its thread may come a little later.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(ClientPatience.tv_sec);
    // Waits until the slow clients hold so many threads that a good request fails.
    while (Pull("content/a%20b").Status == 200 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // Without this the rest would prove nothing, as the service would still have had room for the
    // good client.
    ASSERT_NE(Pull("content/a%20b").Status, 200);

    const auto start = std::chrono::steady_clock::now();
    // From here the slow clients keep coming back, and the good one must still get its answer
    // within the limit.
    while (Pull("content/a%20b").Status != 200 && std::chrono::steady_clock::now() < start + promptly) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, promptly);
    // Many connections have been cut by now, but the log tells of it once instead of for each.
    EXPECT_EQ(Logged.Count("slow or surplus connections"), 1);

    // All are asked to stop before the services go. Stopping the services then cuts the
    // connections on which silent clients wait, so the threads can be joined at the end of the
    // test.
    std::ranges::for_each(slow, &std::jthread::request_stop);
    Services.reset();
}

TEST_F(LocalServicesTest, LogsAFailedUploadsPathAsPlainText) {
    // A folder stands where the uploaded file would go, so the write fails and the path gets into
    // the log.
    fs::create_directories(Data / "services/uploads/content/a\nforged");
    EXPECT_EQ(Storage(HttpMethod::Put, "content/" + EscapeUrlSegment("a\nforged"), Settings.Cdn.AccessKey, "x").Status,
              500);
    // The log must show the line break as a backslash and an n. A real one would let the rest of
    // the name begin a line that reads like an entry of its own.
    EXPECT_EQ(Logged.Count("a\\nforged"), 1);
    EXPECT_EQ(Logged.Count("\nforged"), 0);
}

} // namespace
} // namespace dusk
