/*
 * Answers requests by rules that match a part of the path, and records each request. The server
 * calls Answer, which finds the first rule that fits and runs its handler outside the lock. One
 * mutex guards the rules, the record and the resume flag. Resume works once and for good: answers
 * that would wait for it no longer do so afterwards.
 */
#include "support/TestServer.h"

#include "sandbox/servers/Addresses.h"

#include <atomic>

namespace dusk {

// `_server` is the last member, so what Answer uses exists before it and is destroyed after it.
TestServer::TestServer() : _server(_folder.Path(), 0, std::bind_front(&TestServer::Answer, this)) {}

TestServer::~TestServer() {
    // Frees handlers that still wait in AwaitResume, before the members they use are destroyed.
    Resume();
}

Deployment TestServer::Settings() const {
    Deployment settings = AddressesOf(_server);
    settings.Cdn.AccessKey = "made-up-access-key";
    settings.SaveService.Secret = ServiceSecret;
    return settings;
}

int TestServer::Port() const {
    const std::string& host = _server.Host();
    // Takes what follows the last colon: "name:8443" gives 8443.
    return std::stoi(host.substr(host.rfind(':') + 1));
}

void TestServer::On(std::string pathPart, std::vector<ServerAnswer> answers) {
    Handle(std::move(pathPart),
           [answers = std::move(answers), asked = std::make_shared<std::atomic<std::size_t>>()](const ServerRequest&) {
               // With three answers, requests one to four get positions 0, 1, 2 and 2. Answer
               // copies the handler for each request, so the count is shared between copies, and
               // it is atomic because handlers run outside the lock. An empty list makes `at`
               // throw.
               return answers.at(std::min((*asked)++, answers.size() - 1));
           });
}

void TestServer::Handle(std::string pathPart, LoopbackServer::Handler handler) {
    const std::scoped_lock held(_lock);
    // Put at the front, where the search in Answer meets the newest rule first.
    _rules.insert(_rules.begin(), {std::move(pathPart), std::move(handler)});
}

ServerAnswer TestServer::Cut(Bytes body) {
    return {.Body = std::move(body), .Midway = [] { return false; }};
}

ServerAnswer TestServer::Stalled(Bytes body) {
    return {.Body = std::move(body), .Midway = [this] {
                AwaitResume();
                return true;
            }};
}

LoopbackServer::Handler TestServer::Silent(LoopbackServer::Handler then) {
    return [this, then = std::move(then)](const ServerRequest& request) {
        AwaitResume();
        return then(request);
    };
}

void TestServer::AwaitResume() {
    std::unique_lock held(_lock);
    // The condition lets a wait that begins after Resume return at once, and ignores chance
    // wake-ups.
    _resumed.wait(held, [this] { return _isResumed; });
}

void TestServer::Resume() {
    const std::scoped_lock held(_lock);
    _isResumed = true;
    _resumed.notify_all();
}

std::vector<ServerRequest> TestServer::Requests(const std::string& pathPart) const {
    const std::scoped_lock held(_lock);
    std::vector<ServerRequest> found;
    std::ranges::copy_if(_requests, std::back_inserter(found), [&](const ServerRequest& request) {
        return request.Path.find(pathPart) != std::string::npos;
    });
    return found;
}

ServerAnswer TestServer::Answer(const ServerRequest& request) {
    std::unique_lock held(_lock);
    _requests.push_back(request);
    const auto rule = std::ranges::find_if(
        _rules, [&](const Rule& candidate) { return request.Path.find(candidate.PathPart) != std::string::npos; });
    if (rule == _rules.end()) {
        return {request.Path == "/" ? ServerAnswer::Ok : ServerAnswer::NotFound};
    }
    // Copied, because a new rule may move the stored ones while this one runs. The lock must be
    // released first: a handler that waits in AwaitResume takes it itself.
    const LoopbackServer::Handler answer = rule->Answer;
    held.unlock();
    return answer(request);
}

} // namespace dusk
