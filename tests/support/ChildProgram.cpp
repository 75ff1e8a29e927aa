/*
 * Starts a neighbouring program and joins it to the test by one socket, which serves as the
 * child's input and as the output or error stream listened to. Lines go back and forth until the
 * input is ended or a signal is sent; then the process is awaited once and its status returned.
 */
#include "support/ChildProgram.h"

#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <system_error>
#include <utility>

namespace dusk {

ChildProgram::ChildProgram(const std::string& name, std::vector<std::string> arguments, Heard heard) {
    std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
    std::vector<char*> words{program.data()};
    // By reference, because the pointers must stay valid until the spawn; a copy would be gone
    // after its turn.
    for (std::string& argument : arguments) {
        words.push_back(argument.data());
    }
    words.push_back(nullptr);

    int ends[2];
    // Close-on-exec keeps the original ends out of the child, while the copies made by dup2 stay
    // open. If the child held the test's end, it would never see its input end.
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        throw std::system_error(errno, std::generic_category(), "socketpair");
    }
    posix_spawn_file_actions_t redirections;
    posix_spawn_file_actions_init(&redirections);
    posix_spawn_file_actions_adddup2(&redirections, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&redirections, ends[1], heard == Heard::Output ? STDOUT_FILENO : STDERR_FILENO);
    const int failure = posix_spawn(&_process, program.c_str(), &redirections, nullptr, words.data(), environ);
    posix_spawn_file_actions_destroy(&redirections);
    // While this end stayed open here, reading would not stop when the child ends.
    close(ends[1]);
    if (failure != 0) {
        close(ends[0]);
        throw std::system_error(failure, std::generic_category(), program);
    }
    _channel = ends[0];
}

ChildProgram::~ChildProgram() {
    if (_process != 0) {
        Stop(SIGKILL);
    }
    close(_channel);
}

void ChildProgram::WriteLine(std::string line) const {
    line += '\n';
    if (std::cmp_not_equal(send(_channel, line.data(), line.size(), MSG_NOSIGNAL), line.size())) {
        throw std::runtime_error("the program ended before " + line);
    }
}

std::string ChildProgram::ReadLine() const {
    std::string line;
    // One byte at a time, so nothing after the line break is taken from the next read.
    for (char next = 0; read(_channel, &next, 1) == 1; line += next) {
        if (next == '\n') {
            return line;
        }
    }
    throw std::runtime_error("the program ended without an answer");
}

std::string ChildProgram::ReadToEnd() const {
    shutdown(_channel, SHUT_WR);
    std::string text;
    for (char next = 0; read(_channel, &next, 1) == 1;) {
        text += next;
    }
    return text;
}

int ChildProgram::Finish() {
    shutdown(_channel, SHUT_WR);
    return AwaitEnd();
}

int ChildProgram::Stop(int signal) {
    // To kill(2), process 0 is the whole group.
    if (_process != 0) {
        kill(_process, signal);
    }
    return AwaitEnd();
}

int ChildProgram::AwaitEnd() {
    int status = -1;
    if (_process != 0) {
        // Clearing the id first means a second call waits for nothing and returns -1. Otherwise
        // the result is the raw wait status, not the exit code.
        waitpid(std::exchange(_process, 0), &status, 0);
    }
    return status;
}

} // namespace dusk
