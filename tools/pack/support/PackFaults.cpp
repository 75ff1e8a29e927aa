/*
 * Collects failures from many pieces of work and reports them as one sorted message. `Try` splits
 * each failure into lines and stores them under the lock, `TryInParallel` spreads jobs over
 * threads that call `Try`, and `ThrowIfAny` is called once the work is done.
 */
#include "pack/support/PackFaults.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <sstream>
#include <thread>

namespace dusk {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

/// The run of digits at the start of `text`, without its leading zeros.
std::string_view TakeNumber(std::string_view& text) {
    const std::size_t end = std::min(text.find_first_not_of("0123456789"), text.size());
    std::string_view number = text.substr(0, end);
    text.remove_prefix(end);
    // "007" becomes "7", and "000" becomes empty, which sorts before every other number.
    number.remove_prefix(std::min(number.find_first_not_of('0'), number.size()));
    return number;
}

/// Orders runs of digits by their number, so that "one.yaml:9:" comes before "one.yaml:10:", and "chapter-2.yaml"
/// before "chapter-10.yaml".
bool InNaturalOrder(std::string_view a, std::string_view b) {
    while (!a.empty() && !b.empty()) {
        if (IsDigit(a.front()) && IsDigit(b.front())) {
            const std::string_view x = TakeNumber(a);
            const std::string_view y = TakeNumber(b);
            // Without leading zeros the longer run is the larger number, so 9 comes before 10.
            // Runs of equal length compare correctly as text, and no run is too long to compare.
            if (x.size() != y.size()) {
                return x.size() < y.size();
            }
            if (x != y) {
                return x < y;
            }
        } else if (a.front() != b.front()) {
            return a.front() < b.front();
        } else {
            a.remove_prefix(1);
            b.remove_prefix(1);
        }
    }
    return a.size() < b.size();
}

} // namespace

void Blame(const std::string& file, const std::function<void()>& work) {
    try {
        work();
    } catch (const PackError&) {
        throw;
    } catch (const std::exception& failure) {
        throw PackError(fmt::format("{}: {}", file, failure.what()));
    }
}

bool PackFaults::Try(const std::function<void()>& work) {
    try {
        // Runs outside the lock, which is taken only to store a failure, so parallel jobs do not
        // wait for each other here.
        work();
        return true;
    } catch (const std::exception& failure) {
        const std::scoped_lock held(_lock);
        // A message that gathers faults has one a line; each is ordered on its own.
        std::istringstream lines(failure.what());
        for (std::string line; std::getline(lines, line);) {
            _faults.push_back(std::move(line));
        }
        return false;
    }
}

void PackFaults::TryInParallel(const std::vector<std::function<void()>>& jobs) {
    std::atomic<std::size_t> next = 0;
    // `hardware_concurrency` may give 0, hence the minimum of one. Declared after `next`, the
    // threads are joined before the counter they share is destroyed.
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            // Each increment hands out a different index, so no job runs twice.
            for (std::size_t job = next++; job < jobs.size(); job = next++) {
                Try(jobs[job]);
            }
        });
    }
}

void PackFaults::ThrowIfAny() const {
    const std::scoped_lock held(_lock);
    if (_faults.empty()) {
        return;
    }
    std::vector<std::string> ordered = _faults;
    std::ranges::sort(ordered, InNaturalOrder);
    ordered.erase(std::ranges::unique(ordered).begin(), ordered.end());
    throw PackError(fmt::to_string(fmt::join(ordered, "\n")));
}

} // namespace dusk
