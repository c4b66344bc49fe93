// The program's two options, answered before any window is made.
#include "desktop/CommandLine.h"

#include <ostream>
#include <string_view>

std::optional<int> answerCommandLine(int argc, const char *const argv[], std::ostream &out,
                                     std::ostream &err)
{
    if (argc < 2)
        return std::nullopt;
    const std::string_view argument = argv[1];
    if (argument == "-h" || argument == "--help") {
        out << "Usage: ravolo [OPTION]\n"
               "Ravolo Pro, a dice game of flaps for one to four players.\n"
               "With no option, the game's window opens.\n"
               "\n"
               "  -h, --help     show this help and exit\n"
               "  -v, --version  show the version and exit\n";
    } else if (argument == "-v" || argument == "--version") {
        out << "ravolo " RAVOLO_VERSION "\n";
    } else {
        err << "ravolo: unknown argument '" << argument << "'; try 'ravolo --help'\n";
        return 2;
    }
    // A full disk or a closed pipe is an error, not a success.
    out.flush();
    return out ? 0 : 1;
}
