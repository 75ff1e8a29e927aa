#pragma once

#include "engine/core/Log.h"

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace dusk {

/// Records the log. An error that the test has not taken by the end fails it.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();

    /// The errors logged since the last call.
    std::vector<std::string> TakeErrors();
    /// How many lines of any level contain the text.
    int Count(std::string_view text) const;
    /// The lines of any level that contain the text, in order.
    std::vector<std::string> Lines(std::string_view text) const;
    /// The size of the longest line of any level.
    std::size_t Longest() const;

    /// A peer's text that would forge a log line of its own and clear the console, also for a reader that splits lines
    /// as Unicode does, were it logged as it is.
    static constexpr std::string_view Forgery = "\n2031-04-09 17:05:03.000 error forged\r\x1B[2J\xC2\x9B\xE2\x80\xA8"
                                                "2031-04-09 17:05:04.000 error forged\xE2\x80\xA9";
    /// How `Forgery` reads once escaped.
    static constexpr std::string_view EscapedForgery =
        R"(\n2031-04-09 17:05:03.000 error forged\r\x1B[2J\u009B\u20282031-04-09 17:05:04.000 error forged\u2029)";
    /// No line holds a raw control of `Forgery`, and none is longer than a peer's text may be with the line's own
    /// words.
    bool HasKeptPeerTextsEscaped() const;

private:
    mutable std::mutex _lock;
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
    Log::Subscription _subscription;
};

} // namespace dusk
