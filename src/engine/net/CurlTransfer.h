#pragma once

#include "engine/net/CurlLibrary.h"
#include "engine/net/HttpExchange.h"

#include <array>
#include <memory>
#include <string>

namespace dusk {

/// An exchange while curl carries it out. Destroying the transfer before it has finished cancels the exchange.
class CurlTransfer {
public:
    static constexpr std::size_t MaxBodyBytes = std::size_t{128} << 20;

    /// What every transfer of a worker shares.
    struct Setup {
        const std::string& UserAgent;
        /// PEM text to trust besides the system's certificates.
        const Bytes& Certificates;
    };

    /// Joins `multi`. Throws for a request that is malformed.
    CurlTransfer(CURLM* multi, std::shared_ptr<HttpExchange> exchange, const Setup& setup);
    CurlTransfer(const CurlTransfer&) = delete;
    CurlTransfer& operator=(const CurlTransfer&) = delete;
    ~CurlTransfer();

    CURL* Handle() const { return _handle.get(); }
    bool IsCancelled() const { return _exchange->IsCancelled; }
    void Finish(CURLcode result);

private:
    template <class Value>
    void Set(CURLoption option, Value value);
    void SetRoute();
    void SetHeaders();
    void SetBody();
    void SetTrust(Bytes certificates);
    static std::size_t Receive(const char* bytes, std::size_t size, std::size_t count, void* exchange);

    CURLM* _multi;
    std::shared_ptr<HttpExchange> _exchange;
    std::array<char, CURL_ERROR_SIZE> _error{};
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> _headers{nullptr, Curl().slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> _handle{Curl().easy_init(), Curl().easy_cleanup};
};

} // namespace dusk
