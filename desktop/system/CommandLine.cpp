// The program's two options, answered before any window is made.
#include "desktop/system/CommandLine.h"

#include <QCoreApplication>

#include <ostream>

// Checks the command line and turns it into an exit status, writing the answer to whichever stream
// the caller passed. The first argument is judged before the count, so "foo bar" is refused for
// "foo" and "--help bar" for "bar". Refusals return at once with 2, and only an accepted option
// reaches the printing and the final check of the output stream.
int answerCommandLine(const QStringList &arguments, std::ostream &out, std::ostream &err)
{
    // A list holding the program's name alone gives an empty string here, which is refused as
    // unknown: a plain start must not come through this function.
    const QString argument = arguments.value(1);
    const bool isHelp = argument == QLatin1String("-h") || argument == QLatin1String("--help");
    const bool isVersion =
        argument == QLatin1String("-v") || argument == QLatin1String("--version");
    if (!isHelp && !isVersion) {
        err << QCoreApplication::translate("CommandLine",
                                           "ravolo: unknown argument '%1'; try 'ravolo --help'")
                   .arg(argument)
                   .toLocal8Bit()
                   .constData()
            << '\n';
        return 2;
    }
    // The program's name counts too, so a lone option makes a size of 2 and a third entry is the
    // first one too many.
    if (arguments.size() > 2) {
        // One option at most: whatever follows it is refused, not passed over.
        err << QCoreApplication::translate("CommandLine",
                                           "ravolo: unexpected argument '%1'; try 'ravolo --help'")
                   .arg(arguments.at(2))
                   .toLocal8Bit()
                   .constData()
            << '\n';
        return 2;
    }
    if (isHelp) {
        out << QCoreApplication::translate("CommandLine",
                                           "Usage: ravolo [OPTION]\n"
                                           "Ravolo Pro, a dice game of flaps for one to four "
                                           "players.\n"
                                           "With no option, the game's window opens.\n"
                                           "\n"
                                           "  -h, --help     show this help and exit\n"
                                           "  -v, --version  show the version and exit")
                   .toLocal8Bit()
                   .constData()
            << '\n';
    } else {
        out << "ravolo " RAVOLO_VERSION "\n";
    }
    // A full disk or a closed pipe is an error, not a success.
    out.flush();
    // Buffered text may fail only when flushed, so the stream is tested after that.
    return out ? 0 : 1;
}
