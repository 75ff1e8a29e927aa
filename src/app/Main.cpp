#include "app/CommandLine.h"
#include "app/WindowHost.h"
#include "engine/core/Log.h"

#include <CLI/CLI.hpp>

int main(int argumentCount, char** arguments) {
    using namespace dusk;

    CLI::App program("Duskmirror: seven illustrated stories in which you choose the way.", "duskmirror");
    GameArguments options;
    options.AddTo(program);
    return RunProgram(program, argumentCount, arguments, [&] {
        const Log::Subscription console = Log::ToConsole(LogLevel::Warning);
        WindowHost(options).Run();
    });
}
