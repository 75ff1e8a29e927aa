/*
 * Runs outside programs in a temporary folder that lives as long as the object. Callers `Put`
 * input files there, `Run` a command with that folder as its working directory, and `Get` the
 * files it leaves.
 */
#include "pack/support/Workbench.h"

#include "engine/io/Files.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <system_error>

namespace dusk {
namespace {

constexpr const char* PrintedFile = "printed.txt";

pid_t Spawn(std::vector<std::string>& command, const std::filesystem::path& folder) {
    // These point into the strings of `command`, which must stay unchanged until the spawn; the
    // list has to end with a null.
    std::vector<char*> arguments;
    for (std::string& argument : command) {
        arguments.push_back(argument.data());
    }
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The actions run in the order they are added. The folder changes first, so `PrintedFile`
    // lands in it, and standard error is joined to standard output only after that is redirected.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, PrintedFile, O_WRONLY | O_CREAT | O_TRUNC, S_IRWXU);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    // The error comes back as the result, not through `errno`.
    const int error = posix_spawnp(&child, arguments.front(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), "cannot run " + command.front());
    }
    return child;
}

} // namespace

Workbench::Workbench() {
    std::string pattern = std::filesystem::temp_directory_path() / "duskmirror-pack-XXXXXX";
    // `mkdtemp` writes the chosen name over the X's, so `pattern` then holds the real path.
    if (!mkdtemp(pattern.data())) {
        throw std::system_error(errno, std::generic_category(), "cannot create " + pattern);
    }
    _folder = pattern;
}

Workbench::~Workbench() {
    // Taking an error code keeps the removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_folder, ignored);
}

void Workbench::Put(const std::string& file, const Bytes& contents) const {
    // The flush is part of the test, so a write that fails only on leaving the buffer is noticed
    // too.
    if (!(std::ofstream(_folder / file, std::ios::binary) << contents << std::flush)) {
        throw std::runtime_error("cannot write " + (_folder / file).string());
    }
}

Bytes Workbench::Get(const std::string& file) const {
    return ReadFile(_folder / file);
}

// Every run overwrites the same `PrintedFile`, so a workbench takes one command at a time.
std::string Workbench::Run(std::vector<std::string> command) const {
    const pid_t child = Spawn(command, _folder);
    int status = 0;
    // Repeats the wait when a signal interrupts it.
    const bool ended = TEMP_FAILURE_RETRY(waitpid(child, &status, 0)) == child;
    std::string printed = Get(PrintedFile);
    // Keeps a failure on one line, since `PackFaults::Try` would split it at line breaks and sort
    // the pieces apart.
    std::ranges::replace(printed, '\n', ' ');
    if (!ended || status != 0) {
        throw std::runtime_error(fmt::format("{} failed: {}", command.front(), printed));
    }
    return printed;
}

} // namespace dusk
