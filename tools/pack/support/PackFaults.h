#pragma once

#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace dusk {

/// Something an author has to mend. Each line of the message starts with the file at fault.
class PackError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Runs `work`, and reports any failure that does not yet name a file as a fault of `file`.
void Blame(const std::string& file, const std::function<void()>& work);

/// Gathers faults so that one run reports them all. Any thread may add to it.
class PackFaults {
public:
    /// Runs `work`, and tells whether it succeeded; a failure ends it and is kept.
    bool Try(const std::function<void()>& work);
    /// Tries the jobs on all cores, starting them in order, and waits for them.
    void TryInParallel(const std::vector<std::function<void()>>& jobs);

    /// Throws one `PackError` with a line for each distinct fault, if there are any, in the order of their files and
    /// of the lines in each file.
    void ThrowIfAny() const;

private:
    mutable std::mutex _lock;
    std::vector<std::string> _faults;
};

} // namespace dusk
