// The command line of a desktop game: --help and --version, and nothing else.
#pragma once

#include <string>
#include <vector>

namespace platform {

struct CommandLine {
    enum class Action { Play, Help, Version, Refuse };
    Action action = Action::Play;
    // What to print before ending: the help or the version on standard output, the refusal (one line) on
    // standard error.
    std::string text;
    // The exit code when the program ends without playing: 0, or 2 for a command line it does not understand.
    int exitCode = 0;
};

// Reads the arguments after the program's name.
CommandLine readCommandLine(const std::vector<std::string>& arguments);

} // namespace platform
