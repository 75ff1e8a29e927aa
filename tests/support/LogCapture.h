#pragma once

#include "engine/core/Log.h"

#include <mutex>
#include <string>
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
    /// The size of the longest line of any level.
    std::size_t Longest() const;

private:
    mutable std::mutex _lock;
    std::vector<std::string> _lines;
    std::vector<std::string> _errors;
    Log::Subscription _subscription;
};

} // namespace dusk
