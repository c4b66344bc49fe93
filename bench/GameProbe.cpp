// The game's main window started as the game starts it, for the start-up and idle figures;
// the first argument says what to do after the first paint: startup, main, players, files,
// scores or box.
#include "Probe.h"

#include "desktop/look/Twips.h"
#include "desktop/system/Sound.h"
#include "desktop/table/TableView.h"
#include "desktop/windows/Board.h"

#include <QAction>
#include <QApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ravolo"));
    installFontSubstitutions();
    const QString state = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("startup");

    int result = 0;
    {
        Board board;
        const auto open = [&board](const QString &what) {
            const char *item = nullptr;
            if (what == QLatin1String("players"))
                item = "GameNew";
            else if (what == QLatin1String("files"))
                item = "GameSave";
            else if (what == QLatin1String("scores"))
                item = "GameScoreOn";
            else if (what == QLatin1String("box"))
                item = "Hrules";
            else if (what != QLatin1String("main"))
                std::fprintf(stderr, "unknown state %s\n", qPrintable(what));
            if (item != nullptr)
                board.menuItem(QString::fromLatin1(item))->trigger();
        };
        probe::FirstPaint firstPaint(board.table(), probe::afterPaint(state, open));
        board.show();
        result = QApplication::exec();
    }
    shutdownSound();
    return result;
}
