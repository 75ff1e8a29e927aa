/*
 * Carries one HTTP exchange through curl: the constructor sets up an easy handle from the request
 * and joins it to the multi handle, Receive collects the body as it arrives, and Finish records
 * the status or the error. The handle keeps raw pointers into this object and into the exchange,
 * so both must stay in place until the handle is gone. An option that curl refuses becomes an
 * exception before the transfer has joined.
 */
#include "engine/net/CurlTransfer.h"

#include "engine/io/Files.h"

#include <algorithm>
#include <limits>

namespace dusk {
namespace {

constexpr long MaxRedirects = 5;
/// curl counts in milliseconds of an int.
constexpr int LongestTimeoutSeconds = std::numeric_limits<int>::max() / 1000;

bool IsLoopback(const std::string& url) {
    const std::unique_ptr<CURLU, void (*)(CURLU*)> parsed(Curl().url(), Curl().url_cleanup);
    char* part = nullptr;
    if (Curl().url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        Curl().url_get(parsed.get(), CURLUPART_HOST, &part, 0) != CURLUE_OK) {
        return false;
    }
    const std::string host = part;
    Curl().free(part);
    const bool isNumeric = host.find_first_not_of("0123456789.") == std::string::npos;
    return host == "localhost" || host.ends_with(".localhost") || host == "[::1]" ||
           (isNumeric && host.starts_with("127."));
}

} // namespace

CurlTransfer::CurlTransfer(CURLM* multi, std::shared_ptr<HttpExchange> exchange, const Setup& setup)
    : _multi(multi), _exchange(std::move(exchange)) {
    Set(CURLOPT_ERRORBUFFER, _error.data());
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_USERAGENT, setup.UserAgent.c_str());
    // Otherwise a cancelled transfer waits for its name look-up, holding up the other transfers and the quit.
    Set(CURLOPT_QUICK_EXIT, 1L);
    Set(CURLOPT_TCP_KEEPALIVE, 1L);
    // The request's own time-out bounds its connecting too. Without one, curl gives up on a connection that never
    // opens after 300 s.
    Set(CURLOPT_TIMEOUT, long{std::clamp(_exchange->Request.TimeoutSeconds, 0, LongestTimeoutSeconds)});
    // Stops a body whose announced length is too large; Receive counts for itself, for answers
    // that announce none.
    Set(CURLOPT_MAXFILESIZE_LARGE, curl_off_t{MaxBodyBytes});
    Set(CURLOPT_WRITEFUNCTION, &Receive);
    Set(CURLOPT_WRITEDATA, _exchange.get());
    SetRoute();
    SetHeaders();
    SetBody();
    SetTrust(setup.Certificates);
    // Joining comes last because the destructor, which leaves the multi handle again, does not run
    // when the constructor throws.
    if (const CURLMcode code = Curl().multi_add_handle(_multi, Handle()); code != CURLM_OK) {
        throw std::runtime_error(Curl().multi_strerror(code));
    }
}

// The handle must leave the multi handle before it is cleaned up. It is declared last and so goes
// first, while the headers and the error buffer that it points to still exist.
CurlTransfer::~CurlTransfer() {
    Curl().multi_remove_handle(_multi, Handle());
    if (!_exchange->HasEnded) {
        _exchange->Fail("Cancelled");
    }
}

// Any HTTP status counts as an end, 404 included; only curl's own errors count as failures. The
// error buffer says more than the general text for the code, but may be empty.
void CurlTransfer::Finish(CURLcode result) {
    if (result == CURLE_OK) {
        long status = 0;
        Curl().easy_getinfo(Handle(), CURLINFO_RESPONSE_CODE, &status);
        _exchange->End(static_cast<int>(status));
    } else {
        _exchange->Fail(_error.front() != '\0' ? _error.data() : Curl().easy_strerror(result));
    }
}

// curl's function is variadic and reads the type that the option calls for, so callers must pass
// exactly that: 1L, not 1.
template <class Value>
void CurlTransfer::Set(CURLoption option, Value value) {
    if (const CURLcode code = Curl().easy_setopt(Handle(), option, value); code != CURLE_OK) {
        throw std::runtime_error(Curl().easy_strerror(code));
    }
}

void CurlTransfer::SetRoute() {
    const HttpRequest& request = _exchange->Request;
    Set(CURLOPT_URL, request.Url.c_str());
    Set(CURLOPT_PROTOCOLS_STR, "https");
    // A request with a body or headers of its own is not sent on to another address.
    Set(CURLOPT_FOLLOWLOCATION, long{request.Method == HttpMethod::Get && request.Headers.empty()});
    Set(CURLOPT_MAXREDIRS, MaxRedirects);
    if (IsLoopback(request.Url)) {
        // The "*" bypasses the proxy for this transfer; a proxy would take a loopback name for its
        // own machine.
        Set(CURLOPT_NOPROXY, "*");
    }
}

void CurlTransfer::SetHeaders() {
    // Empty headers stop curl from waiting for leave to send a large body, and from calling every body a form.
    _headers.reset(Curl().slist_append(nullptr, "Expect:"));
    Curl().slist_append(_headers.get(), "Content-Type:");
    for (const auto& [name, value] : _exchange->Request.Headers) {
        // To curl, "Name:" means leaving the header out and "Name;" means sending it empty, hence
        // the semicolon for an empty value.
        const std::string line = name + (value.empty() ? ";" : ": " + value);
        if (line.find_first_of("\r\n") != std::string::npos) {
            throw std::runtime_error("A header holds a line break");
        }
        Curl().slist_append(_headers.get(), line.c_str());
    }
    // curl keeps this pointer without copying the list.
    Set(CURLOPT_HTTPHEADER, _headers.get());
}

void CurlTransfer::SetBody() {
    const HttpRequest& request = _exchange->Request;
    if (request.Method != HttpMethod::Get) {
        // The explicit size lets the body hold zero bytes, where curl would otherwise see its end.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.Body.size()));
        Set(CURLOPT_POSTFIELDS, request.Body.data());
        Set(CURLOPT_CUSTOMREQUEST, request.Method == HttpMethod::Put ? "PUT" : "POST");
    }
}

void CurlTransfer::SetTrust(Bytes certificates) {
    if (certificates.empty()) {
        return;
    }
    // These replace the system's file of certificates. Its folder of them, read only on demand, stays in force.
    const curl_version_info_data* built = Curl().version_info(CURLVERSION_NOW);
    if (!built->capath && built->cainfo) {
        certificates += ReadFile(built->cainfo);
    }
    // The copy lets the local text go when this returns.
    curl_blob blob{certificates.data(), certificates.size(), CURL_BLOB_COPY};
    Set(CURLOPT_CAINFO_BLOB, &blob);
}

std::size_t CurlTransfer::Receive(const char* bytes, std::size_t size, std::size_t count, void* exchange) {
    auto& receiver = *static_cast<HttpExchange*>(exchange);
    Bytes& body = receiver.Response.Body;
    if (body.size() + size * count > MaxBodyBytes) {
        // A return value other than the number of bytes offered makes curl abort the transfer.
        return CURL_WRITEFUNC_ERROR;
    }
    body.append(bytes, size * count);
    receiver.DownloadedBytes = body.size();
    return size * count;
}

} // namespace dusk
