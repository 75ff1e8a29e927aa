#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace dusk {

/// One of the project's programs, running beside the test and talked to line by line. It is killed with this object.
class ChildProgram {
public:
    /// The stream that `ReadLine` reads. The other one is the test's own.
    enum class Heard { Output, Errors };

    /// `name` is a program in the test's own folder. Throws when it cannot be started.
    ChildProgram(const std::string& name, std::vector<std::string> arguments, Heard heard = Heard::Output);
    ChildProgram(const ChildProgram&) = delete;
    ChildProgram& operator=(const ChildProgram&) = delete;
    ~ChildProgram();

    /// Both throw once the program has ended.
    void WriteLine(std::string line) const;
    std::string ReadLine() const;
    /// Ends its input, and gives all that it says from now on.
    std::string ReadToEnd() const;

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
