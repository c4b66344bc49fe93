// Prints each item of the main window's menus as "Menu > Item", one a line, in the language
// of the locale, for the check that the manual page in that language names them all.
#include "desktop/system/Translations.h"
#include "desktop/windows/Board.h"

#include <QAction>
#include <QApplication>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>

#include <iostream>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    installTranslation(QLocale::system(), QStringLiteral(RAVOLO_TRANSLATIONS_DIR));
    Board board;
    const auto caption = [](const QAction *action) {
        return action->text().remove(QLatin1Char('&')).toStdString();
    };
    for (const QAction *menu : board.menuBar()->actions()) {
        if (menu->menu() == nullptr)
            continue;
        for (const QAction *item : menu->menu()->actions()) {
            if (!item->isSeparator())
                std::cout << caption(menu) << " > " << caption(item) << '\n';
        }
    }
    return std::cout.flush() ? 0 : 1;
}
