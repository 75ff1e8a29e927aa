#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace dusk {

/// One of the project's programs, running beside the test and talked to line by line. It is killed with this object.
class ChildProgram {
public:
    /// `name` is a program in the test's own folder. Throws when it cannot be started.
    ChildProgram(const std::string& name, std::vector<std::string> arguments);
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;
    ~ChildProgram();

    /// Its standard input and output. Both throw once the program has ended.
    void WriteLine(std::string line) const;
    std::string ReadLine() const;

    /// Ends its input, or sends it a signal, and gives the status that it then ends with.
    int Finish();
    int Stop(int signal);

private:
    int AwaitEnd();

    /// A socket rather than two pipes, so that writing to a program that has ended raises no signal.
    int _channel = -1;
    pid_t _process = 0;
};

} // namespace dusk
