#pragma once

#include "drive/Driver.h"

#include <span>
#include <string>
#include <vector>

namespace dusk {

/// One line of a script as its command sees it.
struct CommandCall {
    Driver& Game;
    /// The rest of the line.
    std::string Argument;
    /// Errors in the log that contain one of these do not fail the script.
    std::vector<std::string>& ExpectedErrors;
    std::string Answer = "ok";
};

struct Command {
    std::string_view Name;
    std::string_view Parameters;
    std::string_view Summary;
    void (*Run)(CommandCall&);
};

std::span<const Command> Commands();

} // namespace dusk
