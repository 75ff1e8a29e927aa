/*
 * Gathers what the log emits through a subscribed callback into two lists, one of every line and
 * one of the errors alone, and answers questions about them. One mutex guards both lists, so lines
 * may arrive on one thread while a test asks on another. Taking the errors empties their list; the
 * destructor takes what is left and expects nothing.
 */
#include "support/LogCapture.h"

#include "engine/core/PeerText.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <iterator>

namespace dusk {

LogCapture::LogCapture()
    : _subscription(Log::Listen([this](LogLevel level, std::string_view text) {
          const std::scoped_lock lock(_lock);
          _lines.emplace_back(text);
          if (level == LogLevel::Error) {
              _errors.emplace_back(text);
          }
      })) {}

LogCapture::~LogCapture() {
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "The log holds errors that the test did not expect";
}

std::vector<std::string> LogCapture::TakeErrors() {
    const std::scoped_lock lock(_lock);
    return std::exchange(_errors, {});
}

int LogCapture::Count(std::string_view text) const {
    const std::scoped_lock lock(_lock);
    return static_cast<int>(
        std::ranges::count_if(_lines, [&](const std::string& line) { return line.find(text) != std::string::npos; }));
}

std::vector<std::string> LogCapture::Lines(std::string_view text) const {
    const std::scoped_lock lock(_lock);
    std::vector<std::string> lines;
    std::ranges::copy_if(_lines, std::back_inserter(lines),
                         [&](const std::string& line) { return line.find(text) != std::string::npos; });
    return lines;
}

std::size_t LogCapture::Longest() const {
    const std::scoped_lock lock(_lock);
    // With no lines this is the end iterator, which must not be dereferenced; the size is then 0.
    const auto longest = std::ranges::max_element(_lines, {}, &std::string::size);
    return longest == _lines.end() ? 0 : longest->size();
}

bool LogCapture::HasKeptPeerTextsEscaped() const {
    constexpr std::size_t LineWords = 100;
    // `Count` and `Longest` each take the lock themselves. Holding it here as well would deadlock,
    // since the mutex is not recursive.
    const bool hasRawControl = std::ranges::any_of(
        std::initializer_list<const char*>{"\n", "\r", "\x1B", "\xC2\x9B", "\xE2\x80\xA8", "\xE2\x80\xA9"},
        [this](const char* raw) { return Count(raw) > 0; });
    return !hasRawControl && Longest() <= LoggedPeerBytes + LineWords;
}

} // namespace dusk
