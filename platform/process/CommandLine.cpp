// The command line.
#include "platform/process/CommandLine.h"

namespace platform {

namespace {

// Turns the arguments into an action, a text to print and an exit code, and leaves the printing
// and ending to the caller. The first argument is judged before the number of arguments.
const char* const Help = "Usage: kivora [OPTION]\n"
                         "Kivora, a full-screen game that teaches stock-index futures trading: three minutes,\n"
                         "one million yuan and a random index. Started without options, it opens the game.\n"
                         "\n"
                         "  -h, --help     show this help and exit\n"
                         "      --version  show the version and exit\n";

// The argument is quoted back as typed, and the exit code is 2 for each refusal.
CommandLine refuse(const std::string& what, const std::string& argument) {
    return {CommandLine::Action::Refuse, "kivora: " + what + " '" + argument + "'; try 'kivora --help'\n", 2};
}

} // namespace

CommandLine readCommandLine(const std::vector<std::string>& arguments) {
    // The default result means Play, with no text and exit code 0.
    if (arguments.empty())
        return {};
    const std::string& argument = arguments.front();
    if (!argument.starts_with('-'))
        return refuse("unexpected argument", argument);
    // A lone "-" gets past the check above and is refused here. "--foo bar" is refused for
    // "--foo", while "--help bar" is refused for "bar".
    if (argument != "--help" && argument != "-h" && argument != "--version")
        return refuse("unknown option", argument);
    // One option at a time: anything after it would be silently ignored.
    if (arguments.size() > 1)
        return refuse("unexpected argument", arguments[1]);
    if (argument == "--version")
        return {CommandLine::Action::Version, std::string("Kivora ") + KIVORA_VERSION + "\n", 0};
    return {CommandLine::Action::Help, Help, 0};
}

} // namespace platform
