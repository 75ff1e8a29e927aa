#include "pack/support/PackFaults.h"

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <set>
#include <thread>

namespace dusk {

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
        work();
        return true;
    } catch (const std::exception& failure) {
        const std::scoped_lock held(_lock);
        _faults.emplace_back(failure.what());
        return false;
    }
}

void PackFaults::TryInParallel(const std::vector<std::function<void()>>& jobs) {
    std::atomic<std::size_t> next = 0;
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (std::size_t job = next++; job < jobs.size(); job = next++) {
                Try(jobs[job]);
            }
        });
    }
}

void PackFaults::ThrowIfAny() const {
    const std::scoped_lock held(_lock);
    if (!_faults.empty()) {
        throw PackError(fmt::to_string(fmt::join(std::set(_faults.begin(), _faults.end()), "\n")));
    }
}

} // namespace dusk
