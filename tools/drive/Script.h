#pragma once

#include "drive/Driver.h"
#include "engine/core/Log.h"

#include <exception>
#include <iosfwd>
#include <mutex>
#include <string>
#include <vector>

namespace dusk {

/// Drives a game by commands, one a line. Empty lines and lines that begin with "#" are passed over.
class Script {
public:
    /// The commands, a line each.
    static std::string Help();

    explicit Script(Driver& driver);

    /// Launches the game, or the notice of why it cannot start, then runs and answers each command as it arrives. A
    /// command that fails, or an error in the log that was not announced, prints a dump and throws with the line.
    void Run(std::istream& commands, std::ostream& answers);

private:
    /// The failure that the notice tells of, if the game could not start.
    std::exception_ptr Launch();
    std::string Execute(const std::string& line);
    void ThrowOnUnexpectedError();

    Driver& _driver;
    std::vector<std::string> _expectedErrors;
    std::mutex _errorsLock;
    std::vector<std::string> _errors;
    Log::Subscription _listening;
};

} // namespace dusk
