/*
 * Sends the client's requests to the fixture's Server, which gives scripted answers, and checks
 * the request as it arrived, the result handed to the callback and the lines in Logged. The calls
 * answer later, so a test scripts the answer with On, makes the call and has to Settle before it
 * looks at anything. Uploaded, Found and Cleared wrap these steps for three of the calls.
 */
#include "cloud/client/KestalWebServiceRequest.h"

#include "CloudFixture.h"
#include "engine/core/DateTimeText.h"
#include "engine/core/PeerText.h"

namespace dusk {
namespace {

using Client = KestalWebServiceRequest;
using testing::Contains;
using testing::IsEmpty;

class KestalWebServiceRequestTest : public CloudFixture {
protected:
    /// The one result that `send` reports when the service gives that answer.
    RequestResult ResultOf(const ServerAnswer& answer, const std::function<void(ResultCallback)>& send) {
        Server.On("/", {answer});
        std::vector<RequestResult> results;
        send([&](const RequestResult& result) { results.push_back(result); });
        Settle();
        // Two callbacks for one call fail here; with none, at(0) throws and ends the test instead
        // of reading past an empty vector.
        EXPECT_EQ(results.size(), 1) << answer.Body;
        return results.at(0);
    }

    // checkSession true goes out as allow_new_device "false", and false as "true". bind_front
    // copies User at each call, so a test that edits User first sends the edited value.
    RequestResult Uploaded(const ServerAnswer& answer, bool checkSession = true) {
        return ResultOf(answer, std::bind_front(Client::UpdateUser, User, Save, "phone", checkSession));
    }
    RequestResult Found(const ServerAnswer& answer) { return ResultOf(answer, std::bind_front(Client::GetById, User)); }
    RequestResult Cleared(const ServerAnswer& answer) {
        return ResultOf(answer, std::bind_front(Client::ClearDevUpdate, User, "phone"));
    }
    ServerRequest LastRequest() const { return Server.Requests().back(); }

    UserData User{"id/7", UserData::LoginProvider::Google, "to ken?"};
    const UserDataInfoWeb Save{.IntData = {{"n", 1}}, .BoolData = {{"b", true}}};
};

// Bodies are compared as whole strings, so the order of the fields counts and an extra field
// fails. The 500 answers don't matter, as only what was sent is looked at.
TEST_F(KestalWebServiceRequestTest, SendsExactlyTheAgreedRequests) {
    const std::string rest = R"("social_type":"Google","social_token":"to ken?",)";
    const std::string save =
        R"("user_data":"{\"_id\":null,\"StringData\":{},\"IntData\":{\"n\":1},\"BoolData\":{\"b\":true}}",)";

    Uploaded({500});
    EXPECT_EQ(LastRequest().Path, "/api/v2/update-or-create-user/");
    EXPECT_EQ(LastRequest().Body,
              R"({"id":"id/7",)" + rest + save + R"("current_device_id":"phone","allow_new_device":"false"})");
    EXPECT_EQ(LastRequest().Header("accept"), "application/json");

    Cleared({500});
    EXPECT_EQ(LastRequest().Body,
              R"({"id":"id/7",)" + rest +
                  R"("current_device_id":"phone","allow_new_device":"true","developer_update":null})");

    // This call goes by the status alone: a body that is no JSON still gives a success.
    EXPECT_TRUE(
        ResultOf({.Body = "unread"}, std::bind_front(Client::UpdateFacebookSocialTokenRequest, User)).IsSuccess);
    EXPECT_EQ(LastRequest().Body, R"({"id":"id/7","token":"to ken?"})");

    // An empty UserId leaves the id field out instead of sending it empty.
    User.UserId = "";
    Uploaded({500}, false);
    EXPECT_EQ(LastRequest().Body, "{" + rest + save + R"("current_device_id":"phone","allow_new_device":"true"})");

    Found({500});
    EXPECT_EQ(LastRequest().Method + LastRequest().Path, "GET/api/v2/find-user/to ken?");
    Client::GetTime(nullptr);
    Settle();
    // The posts name their type twice, in two letter cases; of the reads only the time names it.
    const std::string twice = "application/json,application/json";
    const std::map<std::string, std::string> types = {{"update-or-create-user/", twice},
                                                      {"clear-user-developer-info/", twice},
                                                      {"update-user-socials/", twice},
                                                      {"find-user/to ken?", ""},
                                                      {"get-server-time/", "application/json"}};
    // at() throws for a path the table lacks, so a request added above must state its content
    // type.
    for (const ServerRequest& request : Server.Requests()) {
        EXPECT_EQ(request.Header("auth-secret"), TestServer::ServiceSecret);
        EXPECT_EQ(request.Header("content-type"), types.at(std::string(request.PathAfter("/api/v2/").value())))
            << request.Path;
    }

    // A bad provider throws from the call itself, not through the callback. This stays last
    // because User is unusable afterwards.
    User.LoginType = static_cast<UserData::LoginProvider>(9);
    EXPECT_THROW(Client::UpdateUser(User, Save, "phone", true, nullptr), std::out_of_range);
}

TEST_F(KestalWebServiceRequestTest, EveryBadAnswerIsOneFailure) {
    const std::string account = R"({"id":"7","user_data":"{}","current_device_id":"phone"})";
    for (const ServerAnswer& answer : {ServerAnswer{401}, ServerAnswer{500, account}, TestServer::Cut(account)}) {
        // || goes on to the next call only after a failure, so a passing run makes all three
        // requests.
        EXPECT_FALSE(Uploaded(answer).IsSuccess || Found(answer).IsSuccess || Cleared(answer).IsSuccess)
            << answer.Status;
    }
    for (const char* body : {"", "null", "[]", "<html>", R"({"id":"7",)", R"({"id":{},"user_data":"{}"})",
                             R"({"id":"7","user_data":"{}","updated_at":"yesterday"})"}) {
        const ServerAnswer answer{.Body = body};
        EXPECT_FALSE(Uploaded(answer).IsSuccess || Found(answer).IsSuccess || Cleared(answer).IsSuccess) << body;
        // One error for each of the three calls. TakeErrors must also empty the log, or the second
        // body would find six.
        EXPECT_THAT(Logged.TakeErrors(), Contains("Invalid Json parser").Times(3)) << body;
    }
    // These parse as JSON but lack user_data, hold broken JSON inside user_data, or lack any id.
    for (const char* body : {R"({"id":"7"})", R"({"id":"7","user_data":"{"})", R"({"user_data":"{}"})"}) {
        EXPECT_FALSE(Found({.Body = body}).IsSuccess) << body;
        EXPECT_THAT(Logged.TakeErrors(), Not(IsEmpty())) << body;
    }
}

TEST_F(KestalWebServiceRequestTest, MissingAndConflictingAccountsAreSuccesses) {
    for (const int status : {404, 409}) {
        // Neither status counts as an error: 404 sets IsMissingUser, 409 doesn't, and without an
        // account to read LastUpdate is MinDateTime.
        const RequestResult result = Uploaded({status});
        EXPECT_TRUE(result.IsSuccess && result.IsCorrectSession);
        EXPECT_EQ(result.IsMissingUser, status == 404);
        EXPECT_EQ(result.LastUpdate, MinDateTime);
    }
    const RequestResult missing = Found({404});
    EXPECT_TRUE(missing.IsSuccess && missing.IsMissingUser);
}

TEST_F(KestalWebServiceRequestTest, ReadsSparseAccounts) {
    // An empty id counts as absent and social_id goes before mongo_id, hence "s". The time is
    // turned into UTC: 20:05:03.5 at +03:00 is 17:05:03.5.
    const RequestResult found = Found({201, R"({"id":"","social_id":"s","mongo_id":"m","developer_update":"{}",
        "updated_at":"2031-04-09T20:05:03.5+03:00","user_data":"{\"StringData\":null,\"IntData\":{\"n\":1}}"})"});
    EXPECT_EQ(found.ID, "s");
    EXPECT_EQ(ToRoundTripText(found.LastUpdate), "2031-04-09T17:05:03.5000000Z");
    EXPECT_EQ(found.UserDataInfoWeb.value().IntData.at("n"), 1);
    EXPECT_FALSE(found.DeveloperUpdate);

    // Empty user_data is accepted, unlike missing user_data, and a broken developer_update is
    // logged and dropped without failing the result.
    const RequestResult bare = Found({.Body = R"({"mongo_id":"m","user_data":"","developer_update":"{typo"})"});
    EXPECT_TRUE(bare.IsSuccess && bare.ID == "m" && !bare.UserDataInfoWeb && !bare.DeveloperUpdate);
    EXPECT_THAT(Logged.TakeErrors(), Contains("Invalid Json parser"));
}

TEST_F(KestalWebServiceRequestTest, ASocialIdLosesOneQuoteAtEachEnd) {
    // A lone quote gives an empty id, which is still a success; of two quotes at each end the
    // inner ones stay.
    for (const auto& [body, expected] : {std::pair{"\"12\"", "12"}, {"12", "12"}, {"\"", ""}, {"\"\"1\"\"", "\"1\""}}) {
        Server.On(SocialIdPath, {{.Body = body}});
        AccessTokenResult result;
        Client::GetByAccessToken(User, [&](const AccessTokenResult& given) { result = given; });
        Settle();
        EXPECT_TRUE(result.IsSuccess);
        EXPECT_EQ(result.SocialId, expected);
    }
}

TEST_F(KestalWebServiceRequestTest, TheLogShowsNoTokenAndNoSecret) {
    User = {.LoginType = UserData::LoginProvider::Google, .Token = "HUSH mine/+"};
    Client::GetByAccessToken(User, nullptr);
    Settle();
    // Masking that ended at the first quote character would leave the second HUSH, which follows
    // an escaped one.
    Uploaded({.Body = R"({"social_token" : "HUSH\"HUSH", "social_id": "shown"})"});
    Found({500, "No page at /find-user/HUSH%20mine%2F%2B for HUSH mine/+ with " + Client::PublicHeaderSecret()});
    Found({500, R"({"echo":"{\"social_token\":\"HUSH\"}"} {'social_token': 'HUSH'})"});
    // The empty token must not make the masking swallow social_id, and the last token never closes
    // its quote.
    Found({500, R"({"social_token":"","social_id":"visible","social_token":"HUSH cut short\)"});

    EXPECT_EQ(Logged.Count("HUSH"), 0);
    EXPECT_EQ(Logged.Count(TestServer::ServiceSecret), 0);
    // An empty log would pass the counts above, so these prove that the requests and harmless
    // fields were logged.
    for (const char* kept : {"get-social-id/***", "find-user/***", "\"shown\"", "\"visible\""}) {
        EXPECT_GT(Logged.Count(kept), 0) << kept;
    }
}

TEST_F(KestalWebServiceRequestTest, AFailureSaysWhyAndAnAnswerNeitherForgesNorFloodsTheLog) {
    Found({503, "down\n2031-04-09 17:05:03.000 error forged\r\x1B[2J"});
    EXPECT_EQ(Logged.Count("Not 200 response code from server: HTTP status 503"), 1);
    // In a raw string \n is a backslash and a letter: the break is logged as visible text and
    // starts no new line.
    EXPECT_EQ(Logged.Count(R"(down\n2031-04-09 17:05:03.000 error forged\r\x1B[2J)"), 2);
    for (const char* raw : {"\n", "\r", "\x1B"}) {
        EXPECT_EQ(Logged.Count(raw), 0);
    }

    const std::size_t floodBytes = LoggedPeerBytes * 20;
    Found({500, Bytes(floodBytes, 'x')});
    EXPECT_EQ(Logged.Count(std::string(LoggedPeerBytes, 'x') +
                           fmt::format(" ... {} more bytes", floodBytes - LoggedPeerBytes)),
              2);
    EXPECT_EQ(Logged.Count(std::string(LoggedPeerBytes + 1, 'x')), 0);
}

TEST_F(KestalWebServiceRequestTest, AFailureWithoutABodyLeavesNoEmptyLine) {
    Found({503});
    Found({ServerAnswer::Unauthorized});
    EXPECT_EQ(Logged.Count("Not 200 response code from server"), 2);
    // Every line contains the empty text, so Lines("") gives the whole log to search for an empty
    // line.
    EXPECT_THAT(Logged.Lines(""), testing::Not(Contains("")));
}

// Takes the client's real time-out, once for both requests.
TEST_F(KestalWebServiceRequestTest, AServiceThatFallsSilentIsOneFailure) {
    Server.On("/", {Server.Stalled(R"({"id":"7","user_data":"{}","current_device_id":"phone"})")});
    std::vector<bool> successes;
    const auto note = [&](const RequestResult& result) { successes.push_back(result.IsSuccess); };
    Client::GetById(User, note);
    Client::UpdateUser(User, Save, "phone", true, note);
    Settle();
    EXPECT_THAT(successes, testing::ElementsAre(false, false));
}

} // namespace
} // namespace dusk
