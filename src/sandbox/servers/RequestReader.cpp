#include "sandbox/servers/RequestReader.h"

#include <boost/algorithm/string/predicate.hpp>
#include <boost/beast/http/parser.hpp>
#include <boost/beast/http/rfc7230.hpp>
#include <boost/beast/http/string_body.hpp>
#include <httplib.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>
#include <ranges>

namespace dusk {
namespace {

namespace http = boost::beast::http;

using Parser = http::request_parser<http::string_body>;

/// What a line adds to its text: the break, and the separators of a request line or a header.
constexpr std::size_t LineBreak = 2;
constexpr std::size_t Separators = 2;
constexpr std::string_view HttpVersion = "HTTP/1.1";
constexpr std::string_view LeaveToSend = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr int UriTooLong = 414;
constexpr int HeadersTooLarge = 431;

std::string_view Std(boost::beast::string_view text) {
    return {text.data(), text.size()};
}

/// The size of a field's line, its break included.
std::size_t LineSize(const http::fields::value_type& field) {
    return field.name_string().size() + field.value().size() + Separators + LineBreak;
}

bool IsServed(std::string_view method) {
    return method == "GET" || method == "HEAD" || method == "POST" || method == "PUT";
}

/// Whether the body is coded, by `Content-Encoding` or by a transfer coding besides chunked. The game codes none, and
/// a coded body is read as it came or not at all, never inflated.
bool IsCoded(const http::request_header<>& head) {
    if (head.count(http::field::content_encoding) > 0) {
        return true;
    }
    const http::token_list codings(head[http::field::transfer_encoding]);
    return std::ranges::any_of(codings, [](const auto& coding) { return !boost::iequals(Std(coding), "chunked"); });
}

/// A bound that the head breaks, checked before anything else looks at it.
std::optional<ServerAnswer> OutOfBounds(const http::request_header<>& head, std::size_t size) {
    if (!IsServed(Std(head.method_string()))) {
        return ServerAnswer{ServerAnswer::MethodNotAllowed};
    }
    if (size > LargestHead) {
        return ServerAnswer{HeadersTooLarge};
    }
    const std::size_t requestLine =
        head.method_string().size() + head.target().size() + HttpVersion.size() + Separators + LineBreak;
    if (requestLine > LargestLine) {
        return ServerAnswer{UriTooLong};
    }
    std::size_t count = 0;
    for (const auto& field : head) {
        if (LineSize(field) > LargestLine || ++count > MostHeaders) {
            return ServerAnswer{HeadersTooLarge};
        }
    }
    return IsCoded(head) ? std::optional(ServerAnswer{ServerAnswer::UnsupportedMediaType}) : std::nullopt;
}

/// The head as the handlers see it: the request line and the first `fields`, which are the head's.
ServerRequest Translate(const http::request_header<>& head, std::size_t fields) {
    const std::string_view target = Std(head.target());
    ServerRequest request{.Method = std::string(Std(head.method_string())),
                          .Path = httplib::detail::decode_url(std::string(target.substr(0, target.find('?'))), false)};
    for (const auto& field : std::ranges::subrange(head.begin(), std::next(head.begin(), fields))) {
        request.AddHeader(Std(field.name_string()), Std(field.value()));
    }
    return request;
}

class Reader {
public:
    Reader(TlsChannel& client, const Admission& admission, TlsChannel::Clock::time_point start)
        : _client(client), _admission(admission), _start(start) {
        _parser.header_limit(LargestHead);
        // The length is judged with the head, after the method.
        _parser.body_limit(boost::none);
    }

    Reading Run() {
        if (!Feed(_start + _admission.Wait.Head, true)) {
            return std::move(_reading);
        }
        _headFields = static_cast<std::size_t>(std::distance(_parser.get().begin(), _parser.get().end()));
        if (auto refusal = Judge()) {
            return {.Refusal = std::move(refusal)};
        }
        _parser.body_limit(_admission.LargestBody);
        _parser.eager(true);
        if (!_parser.is_done() && boost::iequals(Std(_parser.get()[http::field::expect]), "100-continue")) {
            TlsChannel::Clock::duration budget = _start + _admission.Wait.Request - TlsChannel::Clock::now();
            if (!_client.Write(LeaveToSend, budget)) {
                return {};
            }
        }
        if (!Feed(_start + _admission.Wait.Request, false)) {
            return std::move(_reading);
        }
        if (!IsTrailerInBounds()) {
            return {.Refusal = ServerAnswer{HeadersTooLarge}};
        }
        return {.Request = Whole()};
    }

private:
    /// Parses what comes until the head, or the whole request, is in. False when it is not, with any refusal set.
    bool Feed(TlsChannel::Clock::time_point deadline, bool isHeadEnough) {
        const auto isIn = [&] { return isHeadEnough ? _parser.is_header_done() : _parser.is_done(); };
        for (;;) {
            while (_held > 0 && !isIn()) {
                boost::beast::error_code failure;
                const bool isInHead = !_parser.is_header_done();
                const std::size_t used = _parser.put(boost::asio::buffer(_buffer.data(), _held), failure);
                std::memmove(_buffer.data(), _buffer.data() + used, _held - used);
                _held -= used;
                _headSize += isInHead ? used : 0;
                if (failure && failure != http::error::need_more) {
                    _reading.Refusal = Refusal(failure);
                    return false;
                }
                if (used == 0) {
                    break;
                }
            }
            if (isIn()) {
                return true;
            }
            // The parser takes the head a line at a time, and bounds only each line.
            if (!_parser.is_header_done() && _headSize + _held >= LargestHead) {
                _reading.Refusal = ServerAnswer{HeadersTooLarge};
                return false;
            }
            if (_held == _buffer.size()) {
                // A trailer that does not end in the room of a head, or a line of the body's framing that does not.
                _reading.Refusal = ServerAnswer{IsTrailerHeld() ? HeadersTooLarge : ServerAnswer::BadRequest};
                return false;
            }
            const std::size_t received = _client.Read(std::span(_buffer).subspan(_held), deadline);
            if (received == 0) {
                return false;
            }
            _held += received;
        }
    }

    static ServerAnswer Refusal(boost::beast::error_code failure) {
        if (failure == http::error::header_limit) {
            return {HeadersTooLarge};
        }
        return {failure == http::error::body_limit ? ServerAnswer::PayloadTooLarge : ServerAnswer::BadRequest};
    }

    /// Decided on the head alone: first its bounds, then the length of the body, then the admission's check.
    std::optional<ServerAnswer> Judge() const {
        const http::request_header<>& head = _parser.get();
        if (auto refusal = OutOfBounds(head, _headSize)) {
            return refusal;
        }
        if (_parser.content_length().value_or(0) > _admission.LargestBody) {
            return ServerAnswer{ServerAnswer::PayloadTooLarge};
        }
        return _admission.Check ? _admission.Check(Translate(head, _headFields)) : std::nullopt;
    }

    /// Whether what is held and not parsed is the last chunk with a trailer that has not ended. The parser takes any
    /// other chunk's line as soon as its line break is in, and the chunk's data before it as it comes.
    bool IsTrailerHeld() const {
        std::string_view held(_buffer.data(), _held);
        // What ends the previous chunk's data.
        if (held.starts_with("\r\n")) {
            held.remove_prefix(LineBreak);
        }
        return _parser.chunked() && held.find("\r\n") != std::string_view::npos;
    }

    /// The fields of a chunked body's trailer, which the parser puts after the head's, are held to the bounds of a
    /// head's fields. Its size is bounded by the room it must fit in.
    bool IsTrailerInBounds() const {
        std::size_t count = 0;
        for (auto field = std::next(_parser.get().begin(), _headFields); field != _parser.get().end(); ++field) {
            if (LineSize(*field) > LargestLine || ++count > MostHeaders) {
                return false;
            }
        }
        return true;
    }

    /// Without the trailer, so that the handlers are given the head that was judged and nothing more.
    ServerRequest Whole() {
        ServerRequest request = Translate(_parser.get(), _headFields);
        request.Body = std::move(_parser.get().body());
        return request;
    }

    TlsChannel& _client;
    const Admission& _admission;
    TlsChannel::Clock::time_point _start;
    Parser _parser;
    /// What has come and is not parsed yet. A line of the body's framing, and the last chunk with its trailer, must fit
    /// in it whole.
    std::array<char, LargestHead> _buffer{};
    std::size_t _held = 0;
    /// What the parser has taken of a head that is not over.
    std::size_t _headSize = 0;
    /// How many of the message's fields are the head's.
    std::size_t _headFields = 0;
    Reading _reading;
};

} // namespace

Reading ReadRequest(TlsChannel& client, const Admission& admission, TlsChannel::Clock::time_point start) {
    return Reader(client, admission, start).Run();
}

} // namespace dusk
