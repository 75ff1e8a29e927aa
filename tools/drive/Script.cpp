/*
 * Runs a script against a driver, one command at a time, and treats an unannounced error in the
 * game's log as a failure of the script. A log listener collects errors as they come. After each
 * command, and once more after the game has quit, the collected errors are compared with the
 * expected ones. The first failure ends the run, so later commands are never read.
 */
#include "drive/Script.h"

#include "app/LaunchNotice.h"
#include "drive/Commands.h"
#include "engine/data/RecordJson.h"

#include <boost/algorithm/string/trim.hpp>

#include <algorithm>
#include <istream>
#include <ostream>

namespace dusk {

std::string Script::Help() {
    std::string help = "Commands (a TARGET is an object's name, the end of its path, or a text in double quotes):";
    for (const Command& command : Commands()) {
        help += fmt::format("\n  {:<32}{}", fmt::format("{} {}", command.Name, command.Parameters), command.Summary);
    }
    return help;
}

// The listener may be called from whichever thread logs, hence the lock. `_listening` is the last
// member, so it starts after the lock and the list exist and stops before they are destroyed.
Script::Script(Driver& driver)
    : _driver(driver), _listening(Log::Listen([this](LogLevel level, std::string_view text) {
          if (level == LogLevel::Error) {
              const std::scoped_lock lock(_errorsLock);
              _errors.emplace_back(text);
          }
      })) {}

void Script::Run(std::istream& commands, std::ostream& answers) {
    const std::exception_ptr launchFailure = Launch();
    int number = 0;
    for (std::string line; std::getline(commands, line);) {
        // Counts blank lines and comments too, so that the number in a failure is that of the line
        // in the script.
        ++number;
        boost::trim(line);
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        try {
            answers << Execute(line) << std::endl;
        } catch (const std::exception& failure) {
            answers << DumpJson(_driver.Dump()) << std::endl;
            throw std::runtime_error(fmt::format("line {}: {}: {}", number, line, failure.what()));
        }
    }
    // Quitting comes before the last look at the errors, so that those logged while the game shuts
    // down count as well.
    _driver.Quit();
    ThrowOnUnexpectedError();
    if (launchFailure) {
        std::rethrow_exception(launchFailure);
    }
}

// As the game's window does, the driver shows the player why the game cannot start, and fails once the script ends.
std::exception_ptr Script::Launch() {
    try {
        _driver.Launch();
        return nullptr;
    } catch (const std::exception& failure) {
        // Only a failure with a notice for the player lets the script go on; another one ends the
        // run before its first command.
        if (!IsForThePlayer(failure)) {
            throw;
        }
        _driver.LaunchNotice(LaunchNoticeFor(failure, _driver.Program, _driver.Phone->Language));
        return std::current_exception();
    }
}

std::string Script::Execute(const std::string& line) {
    // Without a space `find` gives `npos`, so the whole line is the name and the argument is
    // empty.
    const std::string name = line.substr(0, line.find(' '));
    const auto command = std::ranges::find(Commands(), name, &Command::Name);
    if (command == Commands().end()) {
        throw std::invalid_argument("there is no such command; see --help");
    }
    CommandCall call{_driver, boost::trim_copy(line.substr(name.size())), _expectedErrors};
    // A command takes an argument exactly when its help names parameters.
    if (call.Argument.empty() != command->Parameters.empty()) {
        throw std::invalid_argument("the arguments do not fit; see --help");
    }
    command->Run(call);
    ThrowOnUnexpectedError();
    return call.Answer;
}

void Script::ThrowOnUnexpectedError() {
    const std::scoped_lock lock(_errorsLock);
    // The exchange empties the list even when the loop throws at its first entry, so no error is
    // reported twice. An expected text needs only to be part of an error, and one text can excuse
    // several.
    for (const std::string& error : std::exchange(_errors, {})) {
        const auto isIn = [&error](const std::string& text) { return error.find(text) != std::string::npos; };
        if (std::ranges::none_of(_expectedErrors, isIn)) {
            throw std::runtime_error("the log has the error: " + error);
        }
    }
}

} // namespace dusk
