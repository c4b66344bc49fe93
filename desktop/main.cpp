// Starts the game: the main window, and nothing else until the player acts.
#include "desktop/look/Twips.h"
#include "desktop/system/CommandLine.h"
#include "desktop/system/Sound.h"
#include "desktop/system/Translations.h"
#include "desktop/system/Windowing.h"
#include "desktop/windows/Board.h"

#include <QApplication>
#include <QLocale>

#include <iostream>
#include <memory>

int main(int argc, char *argv[])
{
    if (argc > 1) {
        // Without the window system, so that the options work where there is no display.
        QCoreApplication app(argc, argv);
        installTranslation(QLocale::system(), translationsFolder());
        return answerCommandLine(QCoreApplication::arguments(), std::cout, std::cerr);
    }

    const std::unique_ptr<QApplication> app = openWindowSystem(argc, argv);
    QApplication::setApplicationName(QStringLiteral("ravolo"));
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.ravolopro.RavoloPro"));
    installFontSubstitutions();
    installTranslation(QLocale::system(), translationsFolder());

    int result = 0;
    {
        Board board;
        board.show();
        // The keys go to the game from the start, also where no window manager gives it them.
        board.activateWindow();
        result = QApplication::exec();
    }
    // The sound layer's thread and its server connection end before the application object.
    shutdownSound();
    return result;
}
